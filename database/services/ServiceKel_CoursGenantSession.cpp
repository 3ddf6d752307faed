#include "database/services/ServiceKel_CoursGenantSession.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceCoursGenantSession> GetServiceCoursGenantSession(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceCoursGenantSession>(ARegistre);
}

}  // namespace ql
