// The getter of the course and national-import service links service. The interface carries its GUID
// here; its operations come with the service that implements it.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceRelationCoursServiceGEP : virtual IInterface {
  QL_INTERFACE(IServiceRelationCoursServiceGEP, "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}")
};
// The service registered in the registry (see GetService).
IPtr<IServiceRelationCoursServiceGEP> GetServiceRelationCoursServiceGEP(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
