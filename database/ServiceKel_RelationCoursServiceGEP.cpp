#include "database/ServiceKel_RelationCoursServiceGEP.h"

#include "database/ServiceInvocable.h"

namespace ql {

IPtr<IServiceRelationCoursServiceGEP> GetServiceRelationCoursServiceGEP(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationCoursServiceGEP>(ARegistre);
}

}  // namespace ql
