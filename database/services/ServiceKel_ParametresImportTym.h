// The service of the automatic timetable import's settings. No operation opens a transaction.
#pragma once

#include "database/parameters/ParametresKel_TachesAuto.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

// Each operation changes one field of the import record and stores the whole record.
struct IServiceParametresImportTym : virtual IInterface {
  QL_INTERFACE(IServiceParametresImportTym, "{C0953CBE-118A-446D-A6FF-6DCFC737D853}")
  virtual void ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) = 0;
  virtual void ModifierHeureImport(TDateTime AHeureImport) = 0;
  virtual void ModifierIntervalleDImport(Cardinal AIntervalleDImport) = 0;
  virtual void ModifierRepertoireDeLecture(const String& ARepertoireDeLecture) = 0;
  // AIndice 0 to 7; above, ERangeError "Valeur hors limites" and nothing changes.
  virtual void ModifierDateGenerationTym(TDateTime ADateGenerationTym, Cardinal AIndice) = 0;
  virtual void ModifierDateTimeProchainImportAutoTym(TDateTime ADateTimeProchainImportAutoTym) = 0;
  virtual void AjouterMessageDAlerteImportAutoTym(TypeMessageAlerteImportAutoTym AMessageAlerteImportAutoTym) = 0;
  virtual void ViderMessagesDAlerteImportAutoTym() = 0;
  virtual void ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) = 0;
  virtual void ModifierIgnorerGAEV(bool AIgnorerGAEV) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceParametresImportTym*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresImportTym> GetServiceParametresImportTym(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
