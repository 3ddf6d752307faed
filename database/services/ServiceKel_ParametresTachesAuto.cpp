#include "database/services/ServiceKel_ParametresTachesAuto.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresTachesAuto,
    QL_METHODE(ModifierExportationVerdane, u"ASurParametresClientServeur", u"AActiver", u"ATypeModif",
               u"AExportOnSave", u"AExportPourTousEtabs", u"AHeureExport", u"AHeureFixe", u"APeriodeExport"),
    QL_METHODE(ModifierSauvegardeTym, u"ASurParametresClientServeur", u"ASauvegardeActive", u"AFrequenceSauvegarde",
               u"ARepertoireSauvegarde", u"ACompteurDerniereSauvegarde", u"ADateDerniereSauvegarde"),
    QL_METHODE(ModifierSauvegardeVerdane, u"ASauvegardeActive", u"AFrequenceSauvegarde", u"ARepertoireSauvegarde",
               u"ACompteurDerniereSauvegarde", u"ADateDerniereSauvegarde"),
    QL_METHODE(ModifierSauvegardeCompteur, u"ASurParametresClientServeur", u"ACompteurDerniereSauvegarde"),
    QL_METHODE(ModifierArchivageTym, u"ASurParametresClientServeur", u"AActivation", u"AOptionsArchivage",
               u"AHeureArchivage", u"ARepertoire", u"ANombreMax"),
    QL_METHODE(ModifierArchivageVerdane, u"AArchivageActif", u"AHeureArchivage", u"ANombreArchives",
               u"ARepertoireArchivage", u"ADateProchainArchivage", u"AAvecPhoto", u"AAvecLettreType", u"AAvecDocJoint"),
    QL_METHODE(ModifierExportationSocleEnt, u"ASurParametresClientServeur", u"AActiver", u"ATypeModif",
               u"AExportOnSave", u"AExportPourTousEtabs", u"AHeureExport", u"AHeureFixe", u"APeriodeExport",
               u"ASocleEntPartenaire"),
    QL_METHODE(ModifierInfoExportCasIdProduit, u"AInfo"))

IPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresTachesAuto>(ARegistre);
}

}  // namespace ql
