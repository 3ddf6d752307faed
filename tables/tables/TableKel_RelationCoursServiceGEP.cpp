#include "tables/tables/TableKel_RelationCoursServiceGEP.h"

#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_ServiceGEP.h"

namespace ql {
using namespace OutilsTables;
using TRCSG = TypeRelationCoursServiceGEP;

TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServicesGEP)
    : FCours(ACours), FServicesGEP(AServicesGEP) {
  IndexCoursService = DeclarerIndex(true, {u"NumeroCoursTym", u"NumeroServiceGEP"});
  IndexServiceCours = DeclarerIndex(false, {u"NumeroServiceGEP", u"NumeroCoursTym"});
}

void TXiRelationCoursServiceGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRCSG>::DeclarerReferences();
  DeclarerReference(u"NumeroCoursTym", FCours, false);
  DeclarerReference(u"NumeroServiceGEP", FServicesGEP, false);
}

std::vector<Cardinal> TXiRelationCoursServiceGEP::ListeParCoursTym(Cardinal ACours) {
  return ListePar(IndexCoursService, &TRCSG::NumeroCoursTym, ACours);
}

std::vector<Cardinal> TXiRelationCoursServiceGEP::ListeParServiceGEP(Cardinal AService) {
  return ListePar(IndexServiceCours, &TRCSG::NumeroServiceGEP, AService);
}

}  // namespace ql
