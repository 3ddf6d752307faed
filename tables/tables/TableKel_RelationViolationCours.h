// The courses involved in a violation and what each contributes to it. One record per
// (violation, course, accomplice course).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_IdentiteViolation.h"

namespace ql {

class TXiCours;
class TXiViolation;

struct TypeRelationViolationCours {
  Cardinal Ident = 0;
  Cardinal FNumeroCours = 0;
  Cardinal FNumeroViolation = 0;
  Cardinal FNumeroCoursPere = 0;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeContributionViolation FContribution;
};
QL_RECORD(TypeRelationViolationCours, Ident, FNumeroCours, FNumeroViolation, FNumeroCoursPere,
          FDomaineVioleSiCoursAbsent, FContribution)

class TXiRelationViolationCours_Base : public TXiClientServeur<TypeRelationViolationCours> {
  QL_CLASS(TXiRelationViolationCours_Base, TXiClientServeur<TypeRelationViolationCours>)

 public:
  TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations);
  void DeclarerReferences() override;

  TXiCours* FCours;
  TXiViolation* FViolations;

 protected:
  using TIndex = TIndexComparaison<TypeRelationViolationCours>;
  TIndex* IndexViolation;           // N (FNumeroViolation)
  TIndex* IndexViolationCours;      // U (FNumeroViolation, FNumeroCours, FContribution.FNumeroCompliceEsclave)
  TIndex* IndexCours;               // N (FNumeroCours, FNumeroViolation)
  TIndex* IndexComplice;            // N (FContribution.FNumeroCompliceEsclave, FNumeroViolation)
  TIndex* IndexCoursPere;           // N (FNumeroCoursPere, FNumeroViolation)
  TIndex* IndexPereDeComplice;      // N (FContribution.FNumeroPereDeCompliceEsclave, FNumeroViolation)
};

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
  QL_CLASS(TXiRelationViolationCours, TXiRelationViolationCours_Base)

 public:
  using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

  std::vector<Cardinal> ListeParFNumeroViolation(Cardinal AViolation);
  std::vector<Cardinal> ListeParFNumeroCours(Cardinal ACours);
  std::vector<Cardinal> ListeParFContributionFNumeroCompliceEsclave(Cardinal ACours);
};

}  // namespace ql
