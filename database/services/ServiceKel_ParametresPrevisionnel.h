// The write service of the forecast parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_PreferencesPrev.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresPrevisionnel : virtual IInterface {
  QL_INTERFACE(IServiceParametresPrevisionnel, "{0A05031C-6129-436D-A8FF-C2120B5E3B20}")
  virtual void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) = 0;
  virtual void ModifierColsMasqueesDesPreferences(const TypeOptionsColService& AColsMasquees) = 0;
  virtual void ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) = 0;
  virtual void ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) = 0;
  virtual void ModifierTotalDGH(Double AValeurTotalDGH) = 0;
  virtual void ModifierTotalHS(Double AValeurTotalHS) = 0;
  virtual void ModifierNombreElevesParClasseParDefaut(Cardinal ANombreElevesParClasseParDefaut) = 0;
  virtual void ModifierNombreElevesParGroupeParDefaut(Cardinal ANombreElevesParGroupeParDefaut) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresPrevisionnel*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresPrevisionnel> GetServiceParametresPrevisionnel(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
