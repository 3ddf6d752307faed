#include "tables/tables/TableKel_RelationProfAHE.h"

#include "tables/tables/TableKel_AHE.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRPAHE = TypeRelationProfAHE;

TXiRelationProfAHE_Base::TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs)
    : FAHE(AAHE), FProfesseurs(AProfesseurs) {
  IndexProfesseurAHE = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroAHE"});
  IndexAHE = DeclarerIndex(false, {u"NumeroAHE"});
}

void TXiRelationProfAHE_Base::DeclarerReferences() {
  TXiClientServeur<TRPAHE>::DeclarerReferences();
  DeclarerReference(u"NumeroAHE", FAHE, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

void TXiRelationProfAHE_Base::ApresChargement() {
  TXiClientServeur<TRPAHE>::ApresChargement();
  if (const Cardinal vide = FProfesseurs->NumeroProfesseurVide()) InterdireValeur(u"NumeroProfesseur", vide);
}

std::vector<Cardinal> TXiRelationProfAHE::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurAHE, &TRPAHE::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRelationProfAHE::ListeParAHE(Cardinal AAHE) {
  return ListePar(IndexAHE, &TRPAHE::NumeroAHE, AAHE);
}

}  // namespace ql
