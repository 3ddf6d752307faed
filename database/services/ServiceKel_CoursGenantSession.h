// The getter of the courses in the way of a session service. The interface carries its GUID
// here; its operations come with the service that implements it.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceCoursGenantSession : virtual IInterface {
  QL_INTERFACE(IServiceCoursGenantSession, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")
};
// The service registered in the registry (see GetService).
IPtr<IServiceCoursGenantSession> GetServiceCoursGenantSession(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
