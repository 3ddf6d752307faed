// Links of timetable courses to the services of the national import.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCours;
class TXiServiceGEP;

struct TypeRelationCoursServiceGEP {
  Cardinal Ident = 0;
  Cardinal NumeroCoursTym = 0;
  Cardinal NumeroServiceGEP = 0;
};
QL_RECORD(TypeRelationCoursServiceGEP, Ident, NumeroCoursTym, NumeroServiceGEP)

class TXiRelationCoursServiceGEP_Base : public TXiClientServeur<TypeRelationCoursServiceGEP> {
  QL_CLASS(TXiRelationCoursServiceGEP_Base, TXiClientServeur<TypeRelationCoursServiceGEP>)

 public:
  TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServicesGEP);
  void DeclarerReferences() override;

 protected:
  TXiCours* FCours;
  TXiServiceGEP* FServicesGEP;
  TIndexComparaison<TypeRelationCoursServiceGEP>* IndexCoursService;  // U (NumeroCoursTym, NumeroServiceGEP)
  TIndexComparaison<TypeRelationCoursServiceGEP>* IndexServiceCours;  // N (NumeroServiceGEP, NumeroCoursTym)
};

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
  QL_CLASS(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base)

 public:
  using TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base;

  std::vector<Cardinal> ListeParCoursTym(Cardinal ACours);
  std::vector<Cardinal> ListeParServiceGEP(Cardinal AService);
};

}  // namespace ql
