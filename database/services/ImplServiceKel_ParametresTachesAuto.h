// The service of the automatic tasks of a base: each operation builds one task's record from its
// arguments and hands it to the set; the identity-service export is checked first.
#pragma once

#include "database/services/ServiceKel_ParametresTachesAuto.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

namespace ImplServiceKel_ParametresTachesAuto {
// The establishment's number as text, read from the base. Default: the national number of the
// principal establishment of the base; tests put another reader in its place (nil: the default).
using TLectureNumeroEtablissement = String (*)(TBaseXiKel& ABase);
void DefinirLectureNumeroEtablissement(TLectureNumeroEtablissement ALecture);
String NumeroEtablissement(TBaseXiKel& ABase);
}  // namespace ImplServiceKel_ParametresTachesAuto

class TServiceParametresTachesAuto : public TServiceKelvra, public virtual IServiceParametresTachesAuto {
  QL_CLASS(TServiceParametresTachesAuto, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierExportationVerdane(bool ASurParametresClientServeur, bool AActiver,
                                  const TypeModificationsExportAutoVD& ATypeModif, bool AExportOnSave,
                                  bool AExportPourTousEtabs, Cardinal AHeureExport, bool AHeureFixe,
                                  Double APeriodeExport) override;
  void ModifierSauvegardeTym(bool ASurParametresClientServeur, bool ASauvegardeActive, Integer AFrequenceSauvegarde,
                             const String& ARepertoireSauvegarde, Integer ACompteurDerniereSauvegarde,
                             TDateTime ADateDerniereSauvegarde) override;
  void ModifierSauvegardeVerdane(bool ASauvegardeActive, Integer AFrequenceSauvegarde,
                                 const String& ARepertoireSauvegarde, Integer ACompteurDerniereSauvegarde,
                                 TDateTime ADateDerniereSauvegarde) override;
  void ModifierSauvegardeCompteur(bool ASurParametresClientServeur, Integer ACompteurDerniereSauvegarde) override;
  void ModifierArchivageTym(bool ASurParametresClientServeur, bool AActivation,
                            const TypeOptionsArchivage& AOptionsArchivage, Cardinal AHeureArchivage,
                            const String& ARepertoire, Cardinal ANombreMax) override;
  void ModifierArchivageVerdane(bool AArchivageActif, TDateTime AHeureArchivage, Cardinal ANombreArchives,
                                const String& ARepertoireArchivage, TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                bool AAvecLettreType, bool AAvecDocJoint) override;
  void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                   const TypeModificationsExportAutoVD& ATypeModif, bool AExportOnSave,
                                   bool AExportPourTousEtabs, Cardinal AHeureExport, bool AHeureFixe,
                                   Double APeriodeExport, TypeSocleEntPartenaire ASocleEntPartenaire) override;
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TParametresTachesAuto& Parametres() const;
};

}  // namespace ql
