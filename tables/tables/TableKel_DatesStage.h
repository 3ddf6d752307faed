// The date ranges of an internship.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiStage;

struct TypeDatesStage {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
QL_RECORD(TypeDatesStage, Ident, NumeroStage, DateDebut, DateFin)

class TXiDatesStage_Base : public TXiClientServeur<TypeDatesStage> {
  QL_CLASS(TXiDatesStage_Base, TXiClientServeur<TypeDatesStage>)

 public:
  explicit TXiDatesStage_Base(TXiStage* AStages);
  void DeclarerReferences() override;

 protected:
  TXiStage* FStages;
  TIndexComparaison<TypeDatesStage>* IndexStageDebut;  // N (NumeroStage, DateDebut)
};

class TXiDatesStage : public TXiDatesStage_Base {
  QL_CLASS(TXiDatesStage, TXiDatesStage_Base)

 public:
  using TXiDatesStage_Base::TXiDatesStage_Base;

  // By start date.
  std::vector<Cardinal> ListeParStage(Cardinal AStage);
};

}  // namespace ql
