// The national formations (MEF) a forecast class follows, with how many pupils.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiClassePrev;
class TXiMEF;

struct TypeRelationClassePrevMEF {
  Cardinal Ident = 0;
  Cardinal NumeroClassePrev = 0;
  Cardinal NumeroMEF = 0;
  Cardinal Effectif = 0;
};
QL_RECORD(TypeRelationClassePrevMEF, Ident, NumeroClassePrev, NumeroMEF, Effectif)

class TXiRelationClassePrevMEF_Base : public TXiClientServeur<TypeRelationClassePrevMEF> {
  QL_CLASS(TXiRelationClassePrevMEF_Base, TXiClientServeur<TypeRelationClassePrevMEF>)

 public:
  TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEF);
  void DeclarerReferences() override;

 protected:
  TXiClassePrev* FClassesPrev;
  TXiMEF* FMEF;
  TIndexComparaison<TypeRelationClassePrevMEF>* IndexClassePrevMEF;  // U (NumeroClassePrev, NumeroMEF)
  TIndexComparaison<TypeRelationClassePrevMEF>* IndexMEFClassePrev;  // N (NumeroMEF, NumeroClassePrev)
};

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
  QL_CLASS(TXiRelationClassePrevMEF, TXiRelationClassePrevMEF_Base)

 public:
  using TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base;

  std::vector<Cardinal> ListeParClassePrev(Cardinal AClassePrev);
  std::vector<Cardinal> ListeParMEF(Cardinal AMEF);
  Cardinal LireParClassePrevMEF(Cardinal AClassePrev, Cardinal AMEF);
  // The MEFs of the forecast class / the forecast classes of the MEF (not the link numbers).
  std::vector<Cardinal> ArticlesParClassePrev(Cardinal AClassePrev);
  std::vector<Cardinal> ArticlesParMEF(Cardinal AMEF);
  // 0 when the class does not follow the MEF.
  Cardinal EffectifClassePrevMEF(Cardinal AClassePrev, Cardinal AMEF);
  Cardinal EffectifTotalClassePrev(Cardinal AClassePrev);
};

}  // namespace ql
