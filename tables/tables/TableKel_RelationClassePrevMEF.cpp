#include "tables/tables/TableKel_RelationClassePrevMEF.h"

#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_MEF.h"

namespace ql {
using namespace OutilsTables;
using TRCPM = TypeRelationClassePrevMEF;

TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEF)
    : FClassesPrev(AClassesPrev), FMEF(AMEF) {
  IndexClassePrevMEF = DeclarerIndex(true, {u"NumeroClassePrev", u"NumeroMEF"});
  IndexMEFClassePrev = DeclarerIndex(false, {u"NumeroMEF", u"NumeroClassePrev"});
}

void TXiRelationClassePrevMEF_Base::DeclarerReferences() {
  TXiClientServeur<TRCPM>::DeclarerReferences();
  DeclarerReference(u"NumeroClassePrev", FClassesPrev, false);
  DeclarerReference(u"NumeroMEF", FMEF, false);
}

std::vector<Cardinal> TXiRelationClassePrevMEF::ListeParClassePrev(Cardinal AClassePrev) {
  return ListePar(IndexClassePrevMEF, &TRCPM::NumeroClassePrev, AClassePrev);
}

std::vector<Cardinal> TXiRelationClassePrevMEF::ListeParMEF(Cardinal AMEF) {
  return ListePar(IndexMEFClassePrev, &TRCPM::NumeroMEF, AMEF);
}

Cardinal TXiRelationClassePrevMEF::LireParClassePrevMEF(Cardinal AClassePrev, Cardinal AMEF) {
  return ChercherPar(IndexClassePrevMEF, &TRCPM::NumeroClassePrev, AClassePrev, &TRCPM::NumeroMEF, AMEF);
}

std::vector<Cardinal> TXiRelationClassePrevMEF::ArticlesParClassePrev(Cardinal AClassePrev) {
  std::vector<Cardinal> mef;
  for (Cardinal n : ListeParClassePrev(AClassePrev)) mef.push_back(Champ(*this, n, &TRCPM::NumeroMEF));
  return mef;
}

std::vector<Cardinal> TXiRelationClassePrevMEF::ArticlesParMEF(Cardinal AMEF) {
  std::vector<Cardinal> classes;
  for (Cardinal n : ListeParMEF(AMEF)) classes.push_back(Champ(*this, n, &TRCPM::NumeroClassePrev));
  return classes;
}

Cardinal TXiRelationClassePrevMEF::EffectifClassePrevMEF(Cardinal AClassePrev, Cardinal AMEF) {
  return Champ(*this, LireParClassePrevMEF(AClassePrev, AMEF), &TRCPM::Effectif);
}

Cardinal TXiRelationClassePrevMEF::EffectifTotalClassePrev(Cardinal AClassePrev) {
  Cardinal total = 0;
  for (Cardinal mef : ArticlesParClassePrev(AClassePrev)) total += EffectifClassePrevMEF(AClassePrev, mef);
  return total;
}

}  // namespace ql
