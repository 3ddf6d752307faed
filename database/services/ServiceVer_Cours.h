// What the year service uses of the product's course service (the service itself comes with its own subsystem).
#pragma once

#include "foundation/values/Domaine.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceCoursVer : virtual IInterface {
  QL_INTERFACE(IServiceCoursVer, "{3FC2FF42-FCCA-4FBB-B425-8D3DAC7973EC}")
  // Every course moved by that many weeks and kept within the year's weeks.
  virtual void DecalerTousCoursPourAnneeScolaire(Integer ANombreSemaines, const TypeDomaine& ADomaineAnnee) = 0;
};

}  // namespace ql
