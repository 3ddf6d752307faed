#include "tables/tables/TableKel_RelationViolationCours.h"

#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Violation.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationViolationCours_Base::TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations)
    : FCours(ACours), FViolations(AViolations) {
  IndexViolation = DeclarerIndex(false, {u"FNumeroViolation"});
  IndexViolationCours =
      DeclarerIndex(true, {u"FNumeroViolation", u"FNumeroCours", u"FContribution.FNumeroCompliceEsclave"});
  IndexCours = DeclarerIndex(false, {u"FNumeroCours", u"FNumeroViolation"});
  IndexComplice = DeclarerIndex(false, {u"FContribution.FNumeroCompliceEsclave", u"FNumeroViolation"});
  IndexCoursPere = DeclarerIndex(false, {u"FNumeroCoursPere", u"FNumeroViolation"});
  IndexPereDeComplice = DeclarerIndex(false, {u"FContribution.FNumeroPereDeCompliceEsclave", u"FNumeroViolation"});
}

void TXiRelationViolationCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationViolationCours>::DeclarerReferences();
  DeclarerReference(u"FContribution.FNumeroCompliceEsclave", FCours, true);
  DeclarerReference(u"FContribution.FNumeroPereDeCompliceEsclave", FCours, true);
  DeclarerReference(u"FNumeroCours", FCours, false);
  DeclarerReference(u"FNumeroCoursPere", FCours, false);
  DeclarerReference(u"FNumeroViolation", FViolations, false);
}

std::vector<Cardinal> TXiRelationViolationCours::ListeParFNumeroViolation(Cardinal AViolation) {
  return ListePar(IndexViolationCours, &TypeRelationViolationCours::FNumeroViolation, AViolation);
}
std::vector<Cardinal> TXiRelationViolationCours::ListeParFNumeroCours(Cardinal ACours) {
  return ListePar(IndexCours, &TypeRelationViolationCours::FNumeroCours, ACours);
}
std::vector<Cardinal> TXiRelationViolationCours::ListeParFContributionFNumeroCompliceEsclave(Cardinal ACours) {
  return ListeParChampImbrique(IndexComplice, &TypeRelationViolationCours::FContribution,
                               &TypeContributionViolation::FNumeroCompliceEsclave, ACours);
}

}  // namespace ql
