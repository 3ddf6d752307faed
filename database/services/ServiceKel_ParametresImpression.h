// The write service of the printing parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "database/parameters/Type_ConfigurationImpressionServiceBulletin.h"
#include "database/parameters/Type_ConfigurationImpressionServiceReleve.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresImpression : virtual IInterface {
  QL_INTERFACE(IServiceParametresImpression, "{727B437A-A58C-48AF-BBF2-71E47DC552C1}")
  virtual void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) = 0;
  virtual void ModifierImpressionAlarmeSurNombrePages(bool AAlarme) = 0;
  virtual void ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal ASeuilAlarme) = 0;
  virtual void ModifierParamImpServicesReleve(bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService, const TypeOptionsImpressionServiceReleve& AOptionsSousService) = 0;
  virtual void ModifierParamImpBulletin(bool AImprimerAnnotation, const TypeOptionsImpressionServiceBulletin& AOptionsService, const TypeOptionsImpressionServiceBulletin& AOptionsSousService) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresImpression*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresImpression> GetServiceParametresImpression(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
