// The getters of the photos and photo files (server side) services. The interfaces carry their GUID
// here; their operations come with the services that implement them.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServicePhotos : virtual IInterface {
  QL_INTERFACE(IServicePhotos, "{DA27A609-A769-443B-B223-45C460A2FBDE}")
};
// The service registered in the registry (see GetService).
IPtr<IServicePhotos> GetServicePhotos(const TListeProxiesServicesInvocables* ARegistre);

struct IServicePhotosServeur : virtual IInterface {
  QL_INTERFACE(IServicePhotosServeur, "{A4D39E23-AD3A-46A9-8BC2-BF6F5A6B0DC4}")
};
// The service registered in the registry (see GetService).
IPtr<IServicePhotosServeur> GetServicePhotosServeur(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
