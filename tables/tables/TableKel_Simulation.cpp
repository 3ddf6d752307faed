#include "tables/tables/TableKel_Simulation.h"

#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TSimul = TypeSimulation;

TXiSimulation_Base::TXiSimulation_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  IndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"Libelle"});
}

void TXiSimulation_Base::DeclarerReferences() {
  TXiClientServeur<TSimul>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

void TXiSimulation::InitialiserArticle(TSimul& AContenu) {
  TXiSimulation_Base::InitialiserArticle(AContenu);
  AContenu.NumeroProfesseur = 0;
}

std::vector<Cardinal> TXiSimulation::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurLibelle, &TSimul::NumeroProfesseur, AProfesseur);
}

}  // namespace ql
