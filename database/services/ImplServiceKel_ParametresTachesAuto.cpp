#include "database/services/ImplServiceKel_ParametresTachesAuto.h"

#include "database/parameters/OptionsKelvra.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"

namespace ql {

namespace ImplServiceKel_ParametresTachesAuto {

String NumeroEtablissementPrincipal(TBaseXiKel& ABase) {
  auto* etablissementsBase = ABase.GetTable<TXiEtablissementBase>();
  auto* etablissements = ABase.GetTable<TXiEtablissement>();
  if (!etablissementsBase || !etablissements) return {};
  TypeEtablissementBase base;
  if (!etablissementsBase->Lire(etablissementsBase->ChercherParRang(TypeRangEtablissement::Et_Principal), base))
    return {};
  TypeEtablissement etablissement;
  return etablissements->Lire(base.NumeroEtablissement, etablissement) ? etablissement.NumeroRNE : String();
}

TLectureNumeroEtablissement& Lecture() {
  static TLectureNumeroEtablissement lecture = nullptr;
  return lecture;
}

void DefinirLectureNumeroEtablissement(TLectureNumeroEtablissement ALecture) { Lecture() = ALecture; }

String NumeroEtablissement(TBaseXiKel& ABase) {
  return Lecture() ? Lecture()(ABase) : NumeroEtablissementPrincipal(ABase);
}

bool SauvegardeServeur() { return OptionsKelvra::Options().sauvegardeserveur != 0; }

TypeParametresExportAuto ExportAuto(bool AActiver, const TypeModificationsExportAutoVD& ATypeModif,
                                    bool AExportOnSave, bool AExportPourTousEtabs, Cardinal AHeureExport,
                                    bool AHeureFixe, Double APeriodeExport) {
  TypeParametresExportAuto r;
  r.Activer = AActiver;
  r.TypeModif = ATypeModif;
  r.ExportOnSave = AExportOnSave;
  r.ExportPourTousEtabs = AExportPourTousEtabs;
  r.HeureExport = AHeureExport;
  r.HeureFixe = AHeureFixe;
  r.PeriodeExport = TypeDuree::CreerDepuisValeur(APeriodeExport);
  return r;
}

}  // namespace ImplServiceKel_ParametresTachesAuto

using namespace ImplServiceKel_ParametresTachesAuto;

void TServiceParametresTachesAuto::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresTachesAuto::IID,
                   TProxyAutoServiceInvocable::Creer<IServiceParametresTachesAuto>(), TypeDeClient::Ordinaire);
}

TParametresTachesAuto& TServiceParametresTachesAuto::Parametres() const {
  return TServiceKelvra::Parametres(GetBaseKel()->ParametresTachesAuto);
}

void TServiceParametresTachesAuto::ModifierExportationVerdane(bool ASurParametresClientServeur, bool AActiver,
                                                              const TypeModificationsExportAutoVD& ATypeModif,
                                                              bool AExportOnSave, bool AExportPourTousEtabs,
                                                              Cardinal AHeureExport, bool AHeureFixe,
                                                              Double APeriodeExport) {
  Parametres().SetExportationVerdane(ASurParametresClientServeur,
                                     ExportAuto(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                                                AHeureExport, AHeureFixe, APeriodeExport));
}

void TServiceParametresTachesAuto::ModifierSauvegardeTym(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                                         Integer AFrequenceSauvegarde,
                                                         const String& ARepertoireSauvegarde,
                                                         Integer ACompteurDerniereSauvegarde,
                                                         TDateTime ADateDerniereSauvegarde) {
  Parametres().SetSauvegardeTym(ASurParametresClientServeur,
                                TypeParametresSauvegarde{ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde,
                                                         ACompteurDerniereSauvegarde, ADateDerniereSauvegarde});
}

void TServiceParametresTachesAuto::ModifierSauvegardeVerdane(bool ASauvegardeActive, Integer AFrequenceSauvegarde,
                                                             const String& ARepertoireSauvegarde,
                                                             Integer ACompteurDerniereSauvegarde,
                                                             TDateTime ADateDerniereSauvegarde) {
  if (SauvegardeServeur()) return;
  TypeParametresSauvegarde sauvegarde = Parametres().GetSauvegardeVerdane();
  sauvegarde.SauvegardeActive = ASauvegardeActive;
  sauvegarde.FrequenceSauvegarde = AFrequenceSauvegarde;
  sauvegarde.RepertoireSauvegarde = ARepertoireSauvegarde;
  sauvegarde.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  sauvegarde.DateDerniereSauvegarde = ADateDerniereSauvegarde;
  Parametres().SetSauvegardeVerdane(sauvegarde);
}

void TServiceParametresTachesAuto::ModifierSauvegardeCompteur(bool ASurParametresClientServeur,
                                                              Integer ACompteurDerniereSauvegarde) {
  Parametres().SetSauvegardeCompteur(ASurParametresClientServeur, ACompteurDerniereSauvegarde);
}

void TServiceParametresTachesAuto::ModifierArchivageTym(bool ASurParametresClientServeur, bool AActivation,
                                                        const TypeOptionsArchivage& AOptionsArchivage,
                                                        Cardinal AHeureArchivage, const String& ARepertoire,
                                                        Cardinal ANombreMax) {
  Parametres().SetArchivageTym(ASurParametresClientServeur, TypeArchivageAutomatiqueTym{AActivation, AOptionsArchivage,
                                                                                        AHeureArchivage, ARepertoire,
                                                                                        ANombreMax});
}

void TServiceParametresTachesAuto::ModifierArchivageVerdane(bool AArchivageActif, TDateTime AHeureArchivage,
                                                            Cardinal ANombreArchives,
                                                            const String& ARepertoireArchivage,
                                                            TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                                            bool AAvecLettreType, bool AAvecDocJoint) {
  if (SauvegardeServeur()) return;
  TypeParametresArchivageVerdane archivage = Parametres().GetArchivageVerdane();
  archivage.ArchivageActif = AArchivageActif;
  archivage.HeureArchivage = AHeureArchivage;
  archivage.NombreArchives = ANombreArchives;
  archivage.RepertoireArchivage = ARepertoireArchivage;
  archivage.DateProchainArchivage = ADateProchainArchivage;
  archivage.AvecPhoto = AAvecPhoto;
  archivage.AvecLettreType = AAvecLettreType;
  archivage.AvecDocJoint = AAvecDocJoint;
  Parametres().SetArchivageVerdane(archivage);
}

void TServiceParametresTachesAuto::ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                                               const TypeModificationsExportAutoVD& ATypeModif,
                                                               bool AExportOnSave, bool AExportPourTousEtabs,
                                                               Cardinal AHeureExport, bool AHeureFixe,
                                                               Double APeriodeExport,
                                                               TypeSocleEntPartenaire ASocleEntPartenaire) {
  TypeParametresExportSocleEnt socle;
  static_cast<TypeParametresExportAuto&>(socle) = ExportAuto(AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                                                             AHeureExport, AHeureFixe, APeriodeExport);
  socle.SocleEntPartenaire = ASocleEntPartenaire;
  Parametres().SetExportationSocleEnt(ASurParametresClientServeur, socle);
}

void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) {
  namespace M = ServiceKel_ParametresTachesAuto;
  if (AInfo.RechercheParIdProduit) {
    if (AInfo.Destinataire == TypeDestExportCasIdProduit::DEIP_Aucun) throw Exception(String(M::RS_DestinataireAbsent));
    if (NumeroEtablissement(*GetBaseKel()).empty()) throw Exception(String(M::RS_NumeroEtablissementVide));
    if (AInfo.CodeRapprochement.empty()) throw Exception(String(M::RS_CodeRapprochementVide));
    if (AInfo.ExportAutoActif && AInfo.UrlExport.empty()) throw Exception(String(M::RS_UrlExportVide));
  }
  Parametres().SetInfoExportCasIdProduit(AInfo);
}

}  // namespace ql
