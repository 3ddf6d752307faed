#include "tables/tables/TableKel_RelationClasseMEF.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_MEF.h"

namespace ql {
using namespace OutilsTables;
using TRCM = TypeRelationClasseMEF;

TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base(TXiClasse* AClasses, TXiMEF* AMEF)
    : FClasses(AClasses), FMEF(AMEF) {
  IndexClasseMEF = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMEF"});
  IndexMEFClasse = DeclarerIndex(false, {u"NumeroMEF", u"NumeroClasse"});
}

void TXiRelationClasseMEF_Base::DeclarerReferences() {
  TXiClientServeur<TRCM>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroMEF", FMEF, false);
}

void TXiRelationClasseMEF_Base::ApresChargement() {
  TXiClientServeur<TRCM>::ApresChargement();
  if (const Cardinal vide = FClasses->NumeroClasseVide()) InterdireValeur(u"NumeroClasse", vide);
}

Cardinal TXiRelationClasseMEF::ChercherParClasseMEF(Cardinal AClasse, Cardinal AMEF) {
  return ChercherPar(IndexClasseMEF, &TRCM::NumeroClasse, AClasse, &TRCM::NumeroMEF, AMEF);
}

std::vector<Cardinal> TXiRelationClasseMEF::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseMEF, &TRCM::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiRelationClasseMEF::ListeParMEF(Cardinal AMEF) {
  return ListePar(IndexMEFClasse, &TRCM::NumeroMEF, AMEF);
}

}  // namespace ql
