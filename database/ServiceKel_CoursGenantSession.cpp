#include "database/ServiceKel_CoursGenantSession.h"

#include "database/ServiceInvocable.h"

namespace ql {

IPtr<IServiceCoursGenantSession> GetServiceCoursGenantSession(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceCoursGenantSession>(ARegistre);
}

}  // namespace ql
