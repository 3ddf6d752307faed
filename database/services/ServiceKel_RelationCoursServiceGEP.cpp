#include "database/services/ServiceKel_RelationCoursServiceGEP.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceRelationCoursServiceGEP> GetServiceRelationCoursServiceGEP(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationCoursServiceGEP>(ARegistre);
}

}  // namespace ql
