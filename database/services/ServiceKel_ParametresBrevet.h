// The write service of the national diploma parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "database/parameters/ParametresKel_Brevet.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresBrevet : virtual IInterface {
  QL_INTERFACE(IServiceParametresBrevet, "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}")
  virtual void ModifierArrondiGeneral(TypeArrondi AArrondiGeneral) = 0;
  virtual void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil) = 0;
  virtual void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresBrevet*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresBrevet> GetServiceParametresBrevet(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
