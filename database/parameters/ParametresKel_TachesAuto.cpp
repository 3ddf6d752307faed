#include "database/parameters/ParametresKel_TachesAuto.h"

#include <cmath>

#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/OutilsParametres.h"
#include "engine/base/ConfigurationFichierExterneVer.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

using OutilsParametres::TValeursOrdre;
using ModifsExport = TMethodesModificationsExportAutoVD;
using OptionsArch = TMethodesOptionsArchivage;

namespace ParametresKel_TachesAuto {
String NomDateGeneration(Integer indice) { return u"DAT" + IntToStr(indice); }

namespace {
// Minutes after midnight.
constexpr Cardinal Huit = 8 * 60;
constexpr Cardinal Treize = 13 * 60;
std::size_t I(bool cs) { return cs ? 1 : 0; }
bool MemesDurees(const TypeDuree& a, const TypeDuree& b) { return a.Comparer(b) == 0; }

// The values of an export record that differ, in the order's order.
void ComparerExport(TValeursOrdre& v, const TypeParametresExportAuto& a,
                    const TypeParametresExportAuto& n) {
  v.SiDifferent(a.Activer, n.Activer, u"AC");
  v.SiDifferent(a.TypeModif, n.TypeModif, ModifsExport::EnsembleEnCardinal(n.TypeModif), u"MO");
  v.SiDifferent(a.ExportOnSave, n.ExportOnSave, u"ON");
  v.SiDifferent(a.ExportPourTousEtabs, n.ExportPourTousEtabs, u"TE");
  v.SiDifferent(a.HeureExport, n.HeureExport, u"HE");
  v.SiDifferent(a.HeureFixe, n.HeureFixe, u"HF");
  if (!MemesDurees(a.PeriodeExport, n.PeriodeExport)) v.Toujours(n.PeriodeExport.Valeur(), u"PE");
}

void LireExport(const TDictionnaireParametres& p, TypeParametresExportAuto& e) {
  Cardinal c = 0;
  Double d = 0;
  p.TryGetBoolean(u"AC", e.Activer);
  if (p.TryGetCardinal(u"MO", c)) e.TypeModif = ModifsExport::CardinalEnEnsemble(c);
  p.TryGetBoolean(u"ON", e.ExportOnSave);
  p.TryGetBoolean(u"TE", e.ExportPourTousEtabs);
  p.TryGetCardinal(u"HE", e.HeureExport);
  p.TryGetBoolean(u"HF", e.HeureFixe);
  if (p.TryGetReal(u"PE", d)) e.PeriodeExport = TypeDuree::CreerDepuisValeur(d);
}

void ComparerSauvegarde(TValeursOrdre& v, const TypeParametresSauvegarde& a,
                        const TypeParametresSauvegarde& n, const Char* const noms[5]) {
  v.SiDifferent(a.SauvegardeActive, n.SauvegardeActive, noms[0]);
  v.SiDifferent(a.FrequenceSauvegarde, n.FrequenceSauvegarde, noms[1]);
  v.SiDifferent(a.RepertoireSauvegarde, n.RepertoireSauvegarde, noms[2]);
  v.SiDifferent(a.CompteurDerniereSauvegarde, n.CompteurDerniereSauvegarde, noms[3]);
  v.SiDifferent(a.DateDerniereSauvegarde, n.DateDerniereSauvegarde, noms[4]);
}

void LireSauvegarde(const TDictionnaireParametres& p, TypeParametresSauvegarde& s,
                    const Char* const noms[5]) {
  p.TryGetBoolean(noms[0], s.SauvegardeActive);
  p.TryGetInteger(noms[1], s.FrequenceSauvegarde);
  p.TryGetChaine(noms[2], s.RepertoireSauvegarde);
  p.TryGetInteger(noms[3], s.CompteurDerniereSauvegarde);
  p.TryGetDateTime(noms[4], s.DateDerniereSauvegarde);
}

const Char* const NomsSauvegardeTym[5] = {u"AC", u"FR", u"RE", u"CD", u"DD"};
const Char* const NomsSauvegardeVerdane[5] = {u"SAC", u"SF", u"SR", u"SDC", u"SDDS"};
}  // namespace
namespace {
String DossierProgrammeCourant() { return ExtractFilePath(Systeme::FichierProgramme()); }
String AucunReglage(const String&, const String&) { return {}; }
TDossierProgramme LectureDossierProgramme = &DossierProgrammeCourant;
TLectureReglageUtilisateur LectureReglage = &AucunReglage;

String DossierInstalle(const TypeVersion& version, bool cs, const Char* sousDossier) {
  if (version.Numeros.empty()) return {};
  const String cle = String(u"Software\\Orvalis\\") + (cs ? u"TYM Serveur\\" : u"TYM\\") +
                     IntToStr(Integer(version.Numeros[0])) + u".0\\Session";
  const String dossier = LectureReglage(cle, u"Chemin executable");
  if (dossier.empty()) return {};
  return IncludeTrailingPathDelimiter(dossier) + sousDossier;
}
}  // namespace

void DefinirDossierProgramme(TDossierProgramme lecture) {
  LectureDossierProgramme = lecture ? lecture : &DossierProgrammeCourant;
}
void DefinirLectureReglageUtilisateur(TLectureReglageUtilisateur lecture) {
  LectureReglage = lecture ? lecture : &AucunReglage;
}
}  // namespace ParametresKel_TachesAuto

using namespace ParametresKel_TachesAuto;

String TParametresTachesAuto::RepertoireSauvegardeTymParDefaut() {
  return IncludeTrailingPathDelimiter(LectureDossierProgramme()) + u"SAUVEGARDES";
}

String TParametresTachesAuto::RepertoireArchivageTymParDefaut() {
  return IncludeTrailingPathDelimiter(LectureDossierProgramme()) + u"ARCHIVES";
}

String TParametresTachesAuto::RepertoireSauvegardeTymInstalle(const TypeVersion& version, bool cs) {
  return DossierInstalle(version, cs, u"SAUVEGARDES");
}

String TParametresTachesAuto::RepertoireArchivageTymInstalle(const TypeVersion& version, bool cs) {
  return DossierInstalle(version, cs, u"ARCHIVES");
}

TypeParametresExportAuto TParametresTachesAuto::ExportAutoParDefaut() {
  TypeParametresExportAuto e;
  e.TypeModif = ModifsExport::CardinalEnEnsemble(0x07);
  e.HeureExport = Huit;
  e.HeureFixe = true;
  e.PeriodeExport = TypeDuree::CreerDepuisValeur(1.0);
  return e;
}

TypeParametresExportSocleEnt TParametresTachesAuto::ExportSocleEntParDefaut() {
  TypeParametresExportSocleEnt e;
  static_cast<TypeParametresExportAuto&>(e) = ExportAutoParDefaut();
  return e;
}

TypeParametresSauvegarde TParametresTachesAuto::SauvegardeTymParDefaut() {
  TypeParametresSauvegarde s;
  s.FrequenceSauvegarde = 24;
  return s;
}

TypeArchivageAutomatiqueTym TParametresTachesAuto::ArchivageTymParDefaut() {
  TypeArchivageAutomatiqueTym a;
  a.OptionsArchivage.Include(TypeOptionArchivage::oaQuotidien);
  a.HeureArchivage = Treize;
  a.NombreMax = 15;
  return a;
}

String TParametresTachesAuto::CheminBase() const {
  return FPersistance ? FPersistance->GetCheminBase() : String();
}

bool TParametresTachesAuto::SuiviSession() const {
  return FPersistance && FPersistance->SuiviSessionDeTravail();
}

String TParametresTachesAuto::RepertoireParDefaut(const String& genre) const {
  if (const auto extension = TSingletonDictionnaireExtensions::Extension<IRepertoireRacineParCle>()) {
    const String dossier = extension->GetRepertoireRacine(genre);
    if (!dossier.empty()) return dossier;
  }
  return ExtractFilePath(CheminBase());
}

String TParametresTachesAuto::CheminArchivesBase(const String& dossier) const {
  return IncludeTrailingPathDelimiter(dossier) + u"Archives_" +
         ChangeFileExt(ExtractFileName(CheminBase()), u"");
}

String TParametresTachesAuto::CheminSauvegardesBase(const String& dossier) const {
  return IncludeTrailingPathDelimiter(dossier) + u"Sauvegardes_" +
         ChangeFileExt(ExtractFileName(CheminBase()), u"");
}

void TParametresTachesAuto::InitialiserArchivageVerdane(bool reporter) {
  TypeParametresArchivageVerdane a;
  a.ArchivageActif = true;
  a.HeureArchivage = EncodeTime(8, 0, 0, 0);
  a.NombreArchives = 15;
  a.RepertoireArchivage = CheminArchivesBase(RepertoireParDefaut(u"ARCHIVAGE"));
  const TDateTime maintenant = Now();
  const TDateTime aujourdhui(std::floor(maintenant.Valeur));
  a.DateProchainArchivage = TDateTime(aujourdhui.Valeur + a.HeureArchivage.Valeur);
  if (reporter && maintenant.Valeur > a.DateProchainArchivage.Valeur)
    a.DateProchainArchivage = TDateTime(a.DateProchainArchivage.Valeur + 1.0);
  SetArchivageVerdane(a);
}

void TParametresTachesAuto::InitialiserSauvegardeVerdane() {
  TypeParametresSauvegarde s;
  s.SauvegardeActive = true;
  s.FrequenceSauvegarde = 24;
  s.RepertoireSauvegarde = CheminSauvegardesBase(RepertoireParDefaut(u"SAUVEGARDE"));
  SetSauvegardeVerdane(s);
}

void TParametresTachesAuto::InitialiserLectureAutoTym(TypeParametresLectureAutoTym& v) const {
  v = TypeParametresLectureAutoTym{};
  v.IntervalleDImport = 2;
  v.RepertoireDeLecture = ExtractFilePath(CheminBase());
}

void TParametresTachesAuto::InitialiserParDefaut() {
  for (Integer cs = 0; cs < 2; ++cs) {
    FSauvegardeTym[cs] = SauvegardeTymParDefaut();
    FArchivageTym[cs] = ArchivageTymParDefaut();
    FExport[cs] = ExportAutoParDefaut();
    FSocle[cs] = ExportSocleEntParDefaut();
  }
  InitialiserArchivageVerdane(false);
  InitialiserSauvegardeVerdane();
  InitialiserLectureAutoTym(FLecture);
}

void TParametresTachesAuto::SetExportationVerdane(bool cs, const TypeParametresExportAuto& v) {
  TValeursOrdre valeurs;
  valeurs.Cle(cs, u"CS");
  ComparerExport(valeurs, FExport[I(cs)], v);
  if (OutilsParametres::Modifier(*this, 0, valeurs, [&] { FExport[I(cs)] = v; })) {
    bool drapeau = cs;
    Notifier(&drapeau, u"PEXPORTVD");
  }
}

void TParametresTachesAuto::SetSauvegardeTym(bool cs, const TypeParametresSauvegarde& v) {
  TValeursOrdre valeurs;
  valeurs.Cle(cs, u"CS");
  ComparerSauvegarde(valeurs, FSauvegardeTym[I(cs)], v, NomsSauvegardeTym);
  if (OutilsParametres::Modifier(*this, 1, valeurs, [&] { FSauvegardeTym[I(cs)] = v; })) {
    bool drapeau = cs;
    Notifier(&drapeau, u"PSAUVEGARDETYM");
  }
}

void TParametresTachesAuto::SetSauvegardeCompteur(bool cs, Integer compteur) {
  TValeursOrdre valeurs;
  valeurs.Cle(cs, u"CS");
  valeurs.SiDifferent(FSauvegardeTym[I(cs)].CompteurDerniereSauvegarde, compteur, u"CD");
  if (OutilsParametres::Modifier(*this, 3, valeurs,
                                 [&] { FSauvegardeTym[I(cs)].CompteurDerniereSauvegarde = compteur; })) {
    bool drapeau = cs;
    Notifier(&drapeau, u"PCPTRSAUVEGARDETYM");
  }
}

void TParametresTachesAuto::SetArchivageTym(bool cs, const TypeArchivageAutomatiqueTym& v) {
  const TypeArchivageAutomatiqueTym& a = FArchivageTym[I(cs)];
  TValeursOrdre valeurs;
  valeurs.Cle(cs, u"CS");
  valeurs.SiDifferent(a.Activation, v.Activation, u"AC");
  valeurs.SiDifferent(a.OptionsArchivage, v.OptionsArchivage,
                      OptionsArch::EnsembleEnCardinal(v.OptionsArchivage), u"OA");
  valeurs.SiDifferent(a.HeureArchivage, v.HeureArchivage, u"HA");
  valeurs.SiDifferent(a.Repertoire, v.Repertoire, u"RE");
  valeurs.SiDifferent(a.NombreMax, v.NombreMax, u"MX");
  if (OutilsParametres::Modifier(*this, 4, valeurs, [&] { FArchivageTym[I(cs)] = v; })) {
    bool drapeau = cs;
    Notifier(&drapeau, u"PARCHIVAGETYM");
  }
}

void TParametresTachesAuto::SetArchivageVerdane(const TypeParametresArchivageVerdane& v) {
  if (OptionsKelvra::Options().sauvegardeserveur != 0 && SuiviSession()) return;
  const TypeParametresArchivageVerdane& a = FArchivage;
  TValeursOrdre valeurs;
  valeurs.SiDifferent(a.ArchivageActif, v.ArchivageActif, u"AAC");
  valeurs.SiDifferent(a.HeureArchivage, v.HeureArchivage, u"AH");
  valeurs.SiDifferent(a.NombreArchives, v.NombreArchives, u"AN");
  valeurs.SiDifferent(a.RepertoireArchivage, v.RepertoireArchivage, u"AR");
  valeurs.SiDifferent(a.DateProchainArchivage, v.DateProchainArchivage, u"ADP");
  valeurs.SiDifferent(a.AvecPhoto, v.AvecPhoto, u"AP");
  valeurs.SiDifferent(a.AvecLettreType, v.AvecLettreType, u"ALT");
  valeurs.SiDifferent(a.AvecDocJoint, v.AvecDocJoint, u"ADJ");
  if (!valeurs.Change()) return;
  DebuterModification();
  FArchivage = v;
  // Recorded in any case: the order file keeps the tasks' settings of the server's bases.
  EnregistrementInutile();
  EnregistrerModification(5, valeurs.Parametres(), Integer(valeurs.Parametres().size()), true);
  Notifier(&FArchivage, u"PARCHIVAGEVD");
  if (!SuiviSession()) FArchivageStocke = FArchivage;
}

void TParametresTachesAuto::SetSauvegardeVerdane(const TypeParametresSauvegarde& v) {
  if (OptionsKelvra::Options().sauvegardeserveur != 0 && SuiviSession()) return;
  TValeursOrdre valeurs;
  ComparerSauvegarde(valeurs, FSauvegarde, v, NomsSauvegardeVerdane);
  if (!valeurs.Change()) return;
  DebuterModification();
  FSauvegarde = v;
  EnregistrementInutile();
  EnregistrerModification(6, valeurs.Parametres(), Integer(valeurs.Parametres().size()), true);
  Notifier(&FSauvegarde, u"PSAUVEGARDEVD");
  if (!SuiviSession()) FSauvegardeStockee = FSauvegarde;
}

void TParametresTachesAuto::SetExportationSocleEnt(bool cs, const TypeParametresExportSocleEnt& v) {
  TValeursOrdre valeurs;
  valeurs.Cle(cs, u"CS");
  ComparerExport(valeurs, FSocle[I(cs)], v);
  valeurs.SiDifferent(FSocle[I(cs)].SocleEntPartenaire, v.SocleEntPartenaire,
                      Cardinal(v.SocleEntPartenaire), u"VD");
  if (OutilsParametres::Modifier(*this, 7, valeurs, [&] { FSocle[I(cs)] = v; })) {
    bool drapeau = cs;
    Notifier(&drapeau, u"PSEEXPORT");
  }
}

void TParametresTachesAuto::SetParametresLectureAutoTym(const TypeParametresLectureAutoTym& v) {
  const TypeParametresLectureAutoTym& a = FLecture;
  TValeursOrdre valeurs;
  valeurs.SiDifferent(a.FrequenceDActivation, v.FrequenceDActivation,
                      Cardinal(v.FrequenceDActivation), u"FQA");
  valeurs.SiDifferent(a.HeureImport, v.HeureImport, u"HIM");
  valeurs.SiDifferent(a.IntervalleDImport, v.IntervalleDImport, u"INT");
  valeurs.SiDifferent(a.RepertoireDeLecture, v.RepertoireDeLecture, u"REP");
  for (Integer i = 0; i < 8; ++i)
    valeurs.SiDifferent(a.DateGenerationTym[i], v.DateGenerationTym[i], NomDateGeneration(i));
  valeurs.SiDifferent(a.MessagesDAlerte, v.MessagesDAlerte,
                      OutilsParametres::EnsembleEnCardinal(v.MessagesDAlerte), u"ALT");
  valeurs.SiDifferent(a.DateTimeProchainImportAutoTym, v.DateTimeProchainImportAutoTym, u"DPI");
  valeurs.SiDifferent(a.ImportAutomatiqueDe, v.ImportAutomatiqueDe,
                      Cardinal(v.ImportAutomatiqueDe), u"IMP");
  valeurs.SiDifferent(a.IgnorerGAEV, v.IgnorerGAEV, u"GAEV");
  OutilsParametres::Modifier(*this, 8, valeurs, [&] { FLecture = v; });
}

void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& v) {
  const TypeInfoExportCasIdProduit& a = FCasId;
  TValeursOrdre valeurs;
  valeurs.SiDifferent(bool(a.RechercheParIdProduit), bool(v.RechercheParIdProduit), u"IDPR");
  valeurs.SiDifferent(a.Destinataire, v.Destinataire, Cardinal(v.Destinataire), u"IDPD");
  valeurs.SiDifferent(a.CodeRapprochement, v.CodeRapprochement, u"IDPCR");
  valeurs.SiDifferent(a.UrlExport, v.UrlExport, u"IDPURL");
  valeurs.SiDifferent(bool(a.ExportAutoActif), bool(v.ExportAutoActif), u"IDPAUT");
  OutilsParametres::Modifier(*this, 9, valeurs, [&] { FCasId = v; });
}

void TParametresTachesAuto::AppliquerParametre(Integer identifiant,
                                               const TDictionnaireParametres& p) {
  using OutilsParametres::EnumDepuisCardinal;
  switch (identifiant) {
    case 0: {
      const bool cs = p.GetBoolean(u"CS");
      TypeParametresExportAuto e = FExport[I(cs)];
      LireExport(p, e);
      SetExportationVerdane(cs, e);
      break;
    }
    case 7: {
      const bool cs = p.GetBoolean(u"CS");
      TypeParametresExportSocleEnt e = FSocle[I(cs)];
      LireExport(p, e);
      Cardinal partenaire = 0;
      if (p.TryGetCardinal(u"VD", partenaire))
        e.SocleEntPartenaire = EnumDepuisCardinal<TypeSocleEntPartenaire>(partenaire);
      SetExportationSocleEnt(cs, e);
      break;
    }
    case 1: {
      const bool cs = p.GetBoolean(u"CS");
      TypeParametresSauvegarde s = FSauvegardeTym[I(cs)];
      LireSauvegarde(p, s, NomsSauvegardeTym);
      SetSauvegardeTym(cs, s);
      break;
    }
    case 3: {
      const Integer compteur = p.GetInteger(u"CD");
      SetSauvegardeCompteur(p.GetBoolean(u"CS"), compteur);
      break;
    }
    case 4: {
      const bool cs = p.GetBoolean(u"CS");
      TypeArchivageAutomatiqueTym a = FArchivageTym[I(cs)];
      Cardinal options = 0;
      p.TryGetBoolean(u"AC", a.Activation);
      if (p.TryGetCardinal(u"OA", options)) a.OptionsArchivage = OptionsArch::CardinalEnEnsemble(options);
      p.TryGetCardinal(u"HA", a.HeureArchivage);
      p.TryGetChaine(u"RE", a.Repertoire);
      p.TryGetCardinal(u"MX", a.NombreMax);
      SetArchivageTym(cs, a);
      break;
    }
    case 5: {
      TypeParametresArchivageVerdane a = FArchivage;
      p.TryGetBoolean(u"AAC", a.ArchivageActif);
      p.TryGetDateTime(u"AH", a.HeureArchivage);
      p.TryGetCardinal(u"AN", a.NombreArchives);
      p.TryGetChaine(u"AR", a.RepertoireArchivage);
      p.TryGetDateTime(u"ADP", a.DateProchainArchivage);
      p.TryGetBoolean(u"AP", a.AvecPhoto);
      p.TryGetBoolean(u"ALT", a.AvecLettreType);
      p.TryGetBoolean(u"ADJ", a.AvecDocJoint);
      SetArchivageVerdane(a);
      break;
    }
    case 6: {
      TypeParametresSauvegarde s = FSauvegarde;
      LireSauvegarde(p, s, NomsSauvegardeVerdane);
      SetSauvegardeVerdane(s);
      break;
    }
    case 8: {
      TypeParametresLectureAutoTym l = FLecture;
      Cardinal c = 0;
      if (p.TryGetCardinal(u"FQA", c)) l.FrequenceDActivation = EnumDepuisCardinal<TypeFrequenceDActivation>(c);
      p.TryGetDateTime(u"HIM", l.HeureImport);
      p.TryGetCardinal(u"INT", l.IntervalleDImport);
      p.TryGetChaine(u"REP", l.RepertoireDeLecture);
      for (Integer i = 0; i < 8; ++i) p.TryGetDateTime(NomDateGeneration(i), l.DateGenerationTym[i]);
      if (p.TryGetCardinal(u"ALT", c))
        l.MessagesDAlerte = OutilsParametres::CardinalEnEnsemble<TypeEnsembleMessagesDAlerte>(c & 0xFFFF);
      p.TryGetDateTime(u"DPI", l.DateTimeProchainImportAutoTym);
      if (p.TryGetCardinal(u"IMP", c)) l.ImportAutomatiqueDe = EnumDepuisCardinal<TypeImportAutomatique>(c);
      p.TryGetBoolean(u"GAEV", l.IgnorerGAEV);
      SetParametresLectureAutoTym(l);
      break;
    }
    case 9: {
      TypeInfoExportCasIdProduit x = FCasId;
      bool b = false;
      Cardinal c = 0;
      if (p.TryGetBoolean(u"IDPR", b)) x.RechercheParIdProduit = b;
      if (p.TryGetCardinal(u"IDPD", c)) x.Destinataire = EnumDepuisCardinal<TypeDestExportCasIdProduit>(c);
      p.TryGetChaine(u"IDPCR", x.CodeRapprochement);
      p.TryGetChaine(u"IDPURL", x.UrlExport);
      if (p.TryGetBoolean(u"IDPAUT", b)) x.ExportAutoActif = b;
      StockerInfoExportCasIdProduit(x);
      break;
    }
    default: break;
  }
}

}  // namespace ql
