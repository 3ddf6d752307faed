#include "tables/tables/TableKel_PoleDisciplinaire.h"

#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TPD = TypePoleDisciplinaire;

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexCoordinateur = DeclarerIndex(false, {u"NumeroCoordinateur"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TPD&)>(this, &TXiPoleDisciplinaire_Base::FiltreOrigineCreation));
}

void TXiPoleDisciplinaire_Base::DeclarerReferences() {
  TXiClientServeur<TPD>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordinateur", FProfesseurs, true);
}

void TXiPoleDisciplinaire::InitialiserArticle(TPD& AContenu) {
  TXiPoleDisciplinaire_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationPoleDisciplinaire::OCPD_Utilisateur;
}

TypeModeIndexation TXiPoleDisciplinaire::FiltreOrigineCreation(const TPD& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 4);
}

std::vector<Cardinal> TXiPoleDisciplinaire::ListeParCoordinateur(Cardinal AProf) {
  return ListePar(IndexCoordinateur, &TPD::NumeroCoordinateur, AProf);
}

Cardinal TXiPoleDisciplinaire::ChercherParOrigineCreation(TypeOrigineCreationPoleDisciplinaire AOrigine) {
  return ChercherPar(IndexOrigine, &TPD::OrigineCreation, AOrigine);
}

Cardinal TXiPoleDisciplinaire::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TPD::Libelle, ALibelle);
}

}  // namespace ql
