#include "database/services/ServiceKel_Photos.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServicePhotos> GetServicePhotos(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServicePhotos>(ARegistre);
}

IPtr<IServicePhotosServeur> GetServicePhotosServeur(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServicePhotosServeur>(ARegistre);
}

}  // namespace ql
