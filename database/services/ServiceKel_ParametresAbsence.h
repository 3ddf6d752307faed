// The write service of the pupils' absence parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresAbsence : virtual IInterface {
  QL_INTERFACE(IServiceParametresAbsence, "{513FFA7E-934B-4AFF-8236-E5FD3BFA25DD}")
  virtual void ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) = 0;
  virtual void ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) = 0;
  virtual void ModifierLettreTypeAbsenceDeMotifInconnu(Cardinal ANumeroLettreType) = 0;
  virtual void ModifierLettreTypeRetardDeMotifInconnu(Cardinal ANumeroLettreType) = 0;
  virtual void ModifierSMSTypeAbsenceDeMotifInconnu(Cardinal ANumeroSMSType) = 0;
  virtual void ModifierSMSTypeRetardDeMotifInconnu(Cardinal ANumeroSMSType) = 0;
  virtual void ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) = 0;
  virtual void ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) = 0;
  virtual void ModifierDureeRetardDefaut(Cardinal ADureeRetardDefaut) = 0;
  virtual void ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) = 0;
  virtual void ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) = 0;
  virtual void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresAbsence*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresAbsence> GetServiceParametresAbsence(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
