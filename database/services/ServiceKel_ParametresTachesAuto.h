// The service of the automatic tasks of a base: exports, backups and archivings, and the export
// to the identity service. No operation opens a transaction.
#pragma once

#include "database/parameters/ParametresKel_TachesAuto.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

// Operations on a record that exists once per installation kind of the timetable product take
// ASurParametresClientServeur (false: single-user, true: client-server).
struct IServiceParametresTachesAuto : virtual IInterface {
  QL_INTERFACE(IServiceParametresTachesAuto, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}")
  virtual void ModifierExportationVerdane(bool ASurParametresClientServeur, bool AActiver,
                                          const TypeModificationsExportAutoVD& ATypeModif, bool AExportOnSave,
                                          bool AExportPourTousEtabs, Cardinal AHeureExport, bool AHeureFixe,
                                          Double APeriodeExport) = 0;
  virtual void ModifierSauvegardeTym(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                     Integer AFrequenceSauvegarde, const String& ARepertoireSauvegarde,
                                     Integer ACompteurDerniereSauvegarde, TDateTime ADateDerniereSauvegarde) = 0;
  // Nothing while the developer option "sauvegardeserveur" is on.
  virtual void ModifierSauvegardeVerdane(bool ASauvegardeActive, Integer AFrequenceSauvegarde,
                                         const String& ARepertoireSauvegarde, Integer ACompteurDerniereSauvegarde,
                                         TDateTime ADateDerniereSauvegarde) = 0;
  virtual void ModifierSauvegardeCompteur(bool ASurParametresClientServeur, Integer ACompteurDerniereSauvegarde) = 0;
  virtual void ModifierArchivageTym(bool ASurParametresClientServeur, bool AActivation,
                                    const TypeOptionsArchivage& AOptionsArchivage, Cardinal AHeureArchivage,
                                    const String& ARepertoire, Cardinal ANombreMax) = 0;
  // Nothing while the developer option "sauvegardeserveur" is on.
  virtual void ModifierArchivageVerdane(bool AArchivageActif, TDateTime AHeureArchivage, Cardinal ANombreArchives,
                                        const String& ARepertoireArchivage, TDateTime ADateProchainArchivage,
                                        bool AAvecPhoto, bool AAvecLettreType, bool AAvecDocJoint) = 0;
  virtual void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                           const TypeModificationsExportAutoVD& ATypeModif, bool AExportOnSave,
                                           bool AExportPourTousEtabs, Cardinal AHeureExport, bool AHeureFixe,
                                           Double APeriodeExport, TypeSocleEntPartenaire ASocleEntPartenaire) = 0;
  // Checked first (Exception with the reason, nothing stored).
  virtual void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) = 0;
};

namespace ServiceKel_ParametresTachesAuto {
inline constexpr StringView RS_DestinataireAbsent =
    u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.";
inline constexpr StringView RS_NumeroEtablissementVide = u"Le numéro de l'établissement ne doit pas être vide.";
inline constexpr StringView RS_CodeRapprochementVide = u"Le code de rapprochement ne doit pas être vide.";
inline constexpr StringView RS_UrlExportVide =
    u"L'URL de destination ne doit pas être vide si l'export automatique est activé.";
}  // namespace ServiceKel_ParametresTachesAuto

const TDescriptionInterface& DescriptionInterface(const IServiceParametresTachesAuto*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
