// The scheduled tasks of a base ("PTA"): automatic exports, the backup and archiving of the
// timetable product's data and of the base itself, the automatic timetable import and the
// export to the identity service. Records that exist once per installation kind of the
// timetable product take `SurParametresClientServeur` (false: single-user, true: client-server)
// and their orders carry it as "CS".
#pragma once

#include "foundation/containers/Type_TachesAuto.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/Duree.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  Integer FrequenceSauvegarde = 0;
  String RepertoireSauvegarde;
  Integer CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde;
  bool operator==(const TypeParametresSauvegarde&) const = default;
};

struct TypeArchivageAutomatiqueTym {
  bool Activation = false;
  TypeOptionsArchivage OptionsArchivage;
  Cardinal HeureArchivage = 0;  // minutes after midnight
  String Repertoire;
  Cardinal NombreMax = 0;
  bool operator==(const TypeArchivageAutomatiqueTym&) const = default;
};

struct TypeParametresArchivageVerdane {
  bool ArchivageActif = false;
  TDateTime HeureArchivage;
  Cardinal NombreArchives = 0;
  String RepertoireArchivage;
  TDateTime DateProchainArchivage;
  bool AvecPhoto = false;
  bool AvecLettreType = false;
  bool AvecDocJoint = false;
  bool operator==(const TypeParametresArchivageVerdane&) const = default;
};

struct TypeParametresExportAuto {
  bool Activer = false;
  TypeModificationsExportAutoVD TypeModif;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  Cardinal HeureExport = 0;  // minutes after midnight
  bool HeureFixe = false;
  TypeDuree PeriodeExport;
};

enum class TypeSocleEntPartenaire : Byte {
  TSEP_Aucun, TSEP_ORVANE, TSEP_VERDANE, TSEP_IntegrateurTest, TSEP_RENNES, TSEP_ZUDARI,
  TSEP_SCOLASTANCE, TSEP_CHARLEMAGNE, TSEP_LIBERSCOL
};
QL_ENUM(TypeSocleEntPartenaire, TSEP_Aucun, TSEP_ORVANE, TSEP_VERDANE, TSEP_IntegrateurTest,
        TSEP_RENNES, TSEP_ZUDARI, TSEP_SCOLASTANCE, TSEP_CHARLEMAGNE, TSEP_LIBERSCOL)

struct TypeParametresExportSocleEnt : TypeParametresExportAuto {
  TypeSocleEntPartenaire SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_Aucun;
};

enum class TypeFrequenceDActivation : Byte { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
QL_ENUM(TypeFrequenceDActivation, FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente)
enum class TypeMessageAlerteImportAutoTym : Byte {
  MessageIA_NbrProf, MessageIA_AnneePrecedente, MessageIA_PremierLundi, MessageIA_JoursOuvres,
  MessageIA_Correspondance, MessageIA_LibellesHeure, MessageIA_ParametresGrille,
  MessageIA_DemiJournee, MessageIA_PasDeDBF, MessageIA_PasDeCours, MessageIA_ChgtClasse,
  MessageIA_PbCahierDeTextes, MessageIA_Autre2, MessageIA_PremierJourSemaine
};
QL_ENUM(TypeMessageAlerteImportAutoTym, MessageIA_NbrProf, MessageIA_AnneePrecedente,
        MessageIA_PremierLundi, MessageIA_JoursOuvres, MessageIA_Correspondance,
        MessageIA_LibellesHeure, MessageIA_ParametresGrille, MessageIA_DemiJournee,
        MessageIA_PasDeDBF, MessageIA_PasDeCours, MessageIA_ChgtClasse,
        MessageIA_PbCahierDeTextes, MessageIA_Autre2, MessageIA_PremierJourSemaine)
using TypeEnsembleMessagesDAlerte = SetOf<TypeMessageAlerteImportAutoTym, 0, 15>;
enum class TypeImportAutomatique : Byte { TI_TYM, TI_ZT };
QL_ENUM(TypeImportAutomatique, TI_TYM, TI_ZT)

struct TypeParametresLectureAutoTym {
  TypeFrequenceDActivation FrequenceDActivation = TypeFrequenceDActivation::FA_Aucune;
  TDateTime HeureImport;
  Cardinal IntervalleDImport = 0;
  String RepertoireDeLecture;
  TDateTime DateGenerationTym[8];
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoTym;
  TypeImportAutomatique ImportAutomatiqueDe = TypeImportAutomatique::TI_TYM;
  bool IgnorerGAEV = false;
};

namespace ParametresKel_TachesAuto {
// The name each generation date travels under in an order: "DAT0" to "DAT7" (the block's name
// of the dates, "DAT", followed by the date's index), the same for the setter and the replay.
String NomDateGeneration(Integer indice);

// The timetable product's own folders come from the program's folder and from that product's
// per-user settings. Both are reached through replaceable readers: the program's folder
// (default: the running program's) and a per-user setting by key and value name (default:
// none, this system has no such settings: an empty text).
using TDossierProgramme = String (*)();
using TLectureReglageUtilisateur = String (*)(const String& cle, const String& nom);
// Nil puts the default back.
void DefinirDossierProgramme(TDossierProgramme lecture);
void DefinirLectureReglageUtilisateur(TLectureReglageUtilisateur lecture);
}  // namespace ParametresKel_TachesAuto

class TParametresTachesAuto : public TParametresBase {
  QL_CLASS(TParametresTachesAuto, TParametresBase)

 public:
  // Both timetable backups and archivings, both exports, the base's archiving and backup
  // (through their setters, with their orders), then the import record.
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  static TypeParametresExportAuto ExportAutoParDefaut();
  static TypeParametresExportSocleEnt ExportSocleEntParDefaut();
  static TypeParametresSauvegarde SauvegardeTymParDefaut();
  static TypeArchivageAutomatiqueTym ArchivageTymParDefaut();
  // The program's folder followed by "SAUVEGARDES" / "ARCHIVES".
  static String RepertoireSauvegardeTymParDefaut();
  static String RepertoireArchivageTymParDefaut();
  // The folder the timetable product of that version and installation kind was installed in
  // (its setting "Chemin executable"), followed by "SAUVEGARDES" / "ARCHIVES"; empty when the
  // setting cannot be read or is empty.
  static String RepertoireSauvegardeTymInstalle(const TypeVersion& version, bool surParametresClientServeur);
  static String RepertoireArchivageTymInstalle(const TypeVersion& version, bool surParametresClientServeur);

  const TypeParametresExportAuto& GetExportationVerdane(bool cs) const { return FExport[cs ? 1 : 0]; }
  const TypeParametresSauvegarde& GetSauvegardeTym(bool cs) const { return FSauvegardeTym[cs ? 1 : 0]; }
  const TypeArchivageAutomatiqueTym& GetArchivageTym(bool cs) const { return FArchivageTym[cs ? 1 : 0]; }
  const TypeParametresArchivageVerdane& GetArchivageVerdane() const { return FArchivage; }
  const TypeParametresSauvegarde& GetSauvegardeVerdane() const { return FSauvegarde; }
  const TypeParametresArchivageVerdane& GetArchivageVerdaneStocke() const { return FArchivageStocke; }
  const TypeParametresSauvegarde& GetSauvegardeVerdaneStockee() const { return FSauvegardeStockee; }
  void SetArchivageVerdaneStocke(const TypeParametresArchivageVerdane& v) { FArchivageStocke = v; }
  void SetSauvegardeVerdaneStockee(const TypeParametresSauvegarde& v) { FSauvegardeStockee = v; }
  const TypeParametresExportSocleEnt& GetExportationSocleEnt(bool cs) const { return FSocle[cs ? 1 : 0]; }
  const TypeParametresLectureAutoTym& GetParametresLectureAutoTym() const { return FLecture; }
  const TypeInfoExportCasIdProduit& GetInfoExportCasIdProduit() const { return FCasId; }

  void SetExportationVerdane(bool cs, const TypeParametresExportAuto& v);         // 0
  void SetSauvegardeTym(bool cs, const TypeParametresSauvegarde& v);              // 1
  void SetSauvegardeCompteur(bool cs, Integer compteur);                          // 3
  void SetArchivageTym(bool cs, const TypeArchivageAutomatiqueTym& v);            // 4
  // 5 and 6: nothing under the developer option "sauvegardeserveur" on a base that follows
  // work sessions; otherwise always recorded (forced, also when local), then the stored copy
  // unless the base follows work sessions.
  void SetArchivageVerdane(const TypeParametresArchivageVerdane& v);
  void SetSauvegardeVerdane(const TypeParametresSauvegarde& v);
  void SetExportationSocleEnt(bool cs, const TypeParametresExportSocleEnt& v);    // 7
  void SetParametresLectureAutoTym(const TypeParametresLectureAutoTym& v);        // 8
  void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& v);            // 9
  // The identity-service record as stored by the block or a replay: no copy, no order.
  void StockerInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& v) { FCasId = v; }

  void InitialiserArchivageVerdane(bool reporter);
  void InitialiserSauvegardeVerdane();
  void InitialiserLectureAutoTym(TypeParametresLectureAutoTym& v) const;

  // The folder of a kind ("ARCHIVAGE", "SAUVEGARDE"): the folder extension's, else the base's.
  String RepertoireParDefaut(const String& genre) const;
  // The folder joined with "Archives_" / "Sauvegardes_" and the base file's name without folder
  // and extension.
  String CheminArchivesBase(const String& dossier) const;
  String CheminSauvegardesBase(const String& dossier) const;

 private:
  String CheminBase() const;
  bool SuiviSession() const;
  void Notifier(void* valeur, const Char* nom) { Publier(valeur, nom); }

  TypeParametresSauvegarde FSauvegardeTym[2];
  TypeArchivageAutomatiqueTym FArchivageTym[2];
  TypeParametresArchivageVerdane FArchivage, FArchivageStocke;
  TypeParametresSauvegarde FSauvegarde, FSauvegardeStockee;
  TypeParametresExportAuto FExport[2];
  TypeParametresExportSocleEnt FSocle[2];
  TypeParametresLectureAutoTym FLecture;
  TypeInfoExportCasIdProduit FCasId;
};

}  // namespace ql
