// The service of the automatic timetable import's settings: each operation copies the set's
// import record, changes one field and stores the whole record.
#pragma once

#include "database/services/ServiceKel_ParametresImportTym.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceParametresImportTym : public TServiceKelvra, public virtual IServiceParametresImportTym {
  QL_CLASS(TServiceParametresImportTym, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) override;
  void ModifierHeureImport(TDateTime AHeureImport) override;
  void ModifierIntervalleDImport(Cardinal AIntervalleDImport) override;
  void ModifierRepertoireDeLecture(const String& ARepertoireDeLecture) override;
  void ModifierDateGenerationTym(TDateTime ADateGenerationTym, Cardinal AIndice) override;
  void ModifierDateTimeProchainImportAutoTym(TDateTime ADateTimeProchainImportAutoTym) override;
  void AjouterMessageDAlerteImportAutoTym(TypeMessageAlerteImportAutoTym AMessageAlerteImportAutoTym) override;
  void ViderMessagesDAlerteImportAutoTym() override;
  void ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) override;
  void ModifierIgnorerGAEV(bool AIgnorerGAEV) override;

 protected:
  void EnregistrerProxies() override;

 private:
  // The set's record changed by AChangement, then stored whole.
  template <typename F>
  void Changer(F&& AChangement);
};

}  // namespace ql
