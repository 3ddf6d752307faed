#include "database/ServiceKel_Photos.h"

#include "database/ServiceInvocable.h"

namespace ql {

IPtr<IServicePhotos> GetServicePhotos(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServicePhotos>(ARegistre);
}

IPtr<IServicePhotosServeur> GetServicePhotosServeur(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServicePhotosServeur>(ARegistre);
}

}  // namespace ql
