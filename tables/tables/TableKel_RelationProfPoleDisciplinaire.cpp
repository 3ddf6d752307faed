#include "tables/tables/TableKel_RelationProfPoleDisciplinaire.h"

#include "tables/tables/TableKel_PoleDisciplinaire.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRPPD = TypeRelationProfPoleDisciplinaire;

TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles,
                                                                             TXiProfesseur* AProfesseurs)
    : FPoles(APoles), FProfesseurs(AProfesseurs) {
  IndexPoleProf = DeclarerIndex(true, {u"NumeroPole", u"NumeroProf"});
  IndexProfPole = DeclarerIndex(false, {u"NumeroProf", u"NumeroPole"});
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerReferences() {
  TXiClientServeur<TRPPD>::DeclarerReferences();
  DeclarerReference(u"NumeroPole", FPoles, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfPoleDisciplinaire_Base::ApresChargement() {
  TXiClientServeur<TRPPD>::ApresChargement();
  if (const Cardinal vide = FProfesseurs->NumeroProfesseurVide()) InterdireValeur(u"NumeroProf", vide);
}

std::vector<Cardinal> TXiRelationProfPoleDisciplinaire::ListeParPole(Cardinal APole) {
  return ListePar(IndexPoleProf, &TRPPD::NumeroPole, APole);
}

std::vector<Cardinal> TXiRelationProfPoleDisciplinaire::ListeParProf(Cardinal AProf) {
  return ListePar(IndexProfPole, &TRPPD::NumeroProf, AProf);
}

}  // namespace ql
