#include "database/blocks/NetParametresKel_TachesAuto.h"

#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/String.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

using namespace OutilsParametres;
using ModifsExport = TMethodesModificationsExportAutoVD;
using OptionsArch = TMethodesOptionsArchivage;

namespace NetParametresKel_TachesAuto {
namespace {
void Canary(IFormatter* f) { NetParametresBase::EcrireMarqueSection(f); }
void VerifierCanary(IFormatter* f) { NetParametresBase::LireMarqueSection(f); }

void EcrireExport(IFormatter* f, const TypeParametresExportAuto& e) {
  EcrireBooleen(f, e.Activer);
  f->EcrireCardinal(ModifsExport::EnsembleEnCardinal(e.TypeModif));
  EcrireBooleen(f, e.ExportOnSave);
  EcrireBooleen(f, e.ExportPourTousEtabs);
  f->EcrireCardinal(e.HeureExport);
  EcrireBooleen(f, e.HeureFixe);
  f->EcrireDouble(e.PeriodeExport.Valeur());
}
void LireExport(IFormatter* f, TypeParametresExportAuto& e) {
  e.Activer = LireBooleen(f);
  e.TypeModif = ModifsExport::CardinalEnEnsemble(LireCardinal(f));
  e.ExportOnSave = LireBooleen(f);
  e.ExportPourTousEtabs = LireBooleen(f);
  e.HeureExport = LireCardinal(f);
  e.HeureFixe = LireBooleen(f);
  e.PeriodeExport = TypeDuree::CreerDepuisValeur(LireDouble(f));
}
void EcrireSauvegarde(IFormatter* f, const TypeParametresSauvegarde& s, bool rogner) {
  EcrireBooleen(f, s.SauvegardeActive);
  f->EcrireInteger(s.FrequenceSauvegarde);
  f->EcrireString(rogner ? Trim(s.RepertoireSauvegarde) : s.RepertoireSauvegarde);
  f->EcrireInteger(s.CompteurDerniereSauvegarde);
  f->EcrireDouble(s.DateDerniereSauvegarde.Valeur);
}
TypeParametresSauvegarde LireSauvegarde(IFormatter* f, bool rogner) {
  TypeParametresSauvegarde s;
  s.SauvegardeActive = LireBooleen(f);
  s.FrequenceSauvegarde = LireInteger(f);
  s.RepertoireSauvegarde = LireChaine(f);
  if (rogner) s.RepertoireSauvegarde = Trim(s.RepertoireSauvegarde);
  s.CompteurDerniereSauvegarde = LireInteger(f);
  s.DateDerniereSauvegarde = TDateTime(LireDouble(f));
  return s;
}
void EcrireArchivageTym(IFormatter* f, const TypeArchivageAutomatiqueTym& a) {
  EcrireBooleen(f, a.Activation);
  f->EcrireCardinal(OptionsArch::EnsembleEnCardinal(a.OptionsArchivage));
  f->EcrireCardinal(a.HeureArchivage);
  f->EcrireString(a.Repertoire);
  f->EcrireCardinal(a.NombreMax);
}
TypeArchivageAutomatiqueTym LireArchivageTym(IFormatter* f) {
  TypeArchivageAutomatiqueTym a;
  a.Activation = LireBooleen(f);
  a.OptionsArchivage = OptionsArch::CardinalEnEnsemble(LireCardinal(f));
  a.HeureArchivage = LireCardinal(f);
  a.Repertoire = LireChaine(f);
  a.NombreMax = LireCardinal(f);
  return a;
}

// Before 16: the export as its 24-byte record.
void LireExportBrut(IFormatter* f, TypeParametresExportAuto& e) {
  Byte r[24];
  NetParametresBase::LireOctets(f, r, 24);
  e.Activer = r[0] != 0;
  e.TypeModif = ModifsExport::CardinalEnEnsemble(r[1]);
  e.ExportOnSave = r[2] != 0;
  e.ExportPourTousEtabs = r[3] != 0;
  e.HeureExport = PrendreLE<Cardinal>(r + 4);
  e.HeureFixe = r[8] != 0;
  e.PeriodeExport = TypeDuree::CreerDepuisValeur(PrendreLE<Double>(r + 16));
}

// Before 16 records were read field by field up to the first one the block does not hold: the
// fields after it keep what they hold.
template <typename... L>
void LireJusquaManque(L&&... lectures) {
  try {
    (lectures(), ...);
  } catch (const EReadError&) {
  }
}

TypeParametresSauvegarde LireSauvegardeAncienne(IFormatter* f) {
  TypeParametresSauvegarde s = TParametresTachesAuto::SauvegardeTymParDefaut();
  LireJusquaManque([&] { s.SauvegardeActive = LireBooleen(f); }, [&] { s.FrequenceSauvegarde = LireInteger(f); },
                   [&] { s.RepertoireSauvegarde = LireChaine(f); },
                   [&] { s.CompteurDerniereSauvegarde = LireInteger(f); },
                   [&] { s.DateDerniereSauvegarde = TDateTime(LireDouble(f)); });
  return s;
}

TypeArchivageAutomatiqueTym LireArchivageTymAncien(IFormatter* f) {
  TypeArchivageAutomatiqueTym a = TParametresTachesAuto::ArchivageTymParDefaut();
  LireJusquaManque([&] { a.Activation = LireBooleen(f); },
                   [&] { a.OptionsArchivage = OptionsArch::CardinalEnEnsemble(NetParametresBase::LireOctet(f)); },
                   [&] { a.HeureArchivage = LireCardinal(f); }, [&] { a.Repertoire = LireChaine(f); },
                   [&] { a.NombreMax = LireCardinal(f); });
  return a;
}

// Before 22 a folder that was the timetable product's installed default becomes today's
// default; before 16 any other folder is dropped unless `garder`.
String DossierTym(const String& lu, const String& installe, const String& defaut, bool avant16, bool garder) {
  if (!installe.empty() && SameText(lu, installe)) return defaut;
  return avant16 && !garder ? String() : lu;
}
}  // namespace
}  // namespace NetParametresKel_TachesAuto

using namespace NetParametresKel_TachesAuto;

TNetParametresTachesAuto::TNetParametresTachesAuto(TNetBase* base,
                                                   TParametresTachesAuto* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresTachesAuto::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresTachesAuto& j = *FJeu;
  for (bool cs : {false, true}) {
    EcrireExport(f, j.GetExportationVerdane(cs));
    Canary(f);
  }
  for (bool cs : {false, true}) {
    EcrireSauvegarde(f, j.GetSauvegardeTym(cs), false);
    Canary(f);
  }
  for (bool cs : {false, true}) {
    EcrireArchivageTym(f, j.GetArchivageTym(cs));
    Canary(f);
  }
  // Under the developer option the server's own records stay as they were stored.
  const bool stockes = OptionsKelvra::Options().sauvegardeserveur != 0;
  EcrireSauvegarde(f, stockes ? j.GetSauvegardeVerdaneStockee() : j.GetSauvegardeVerdane(), true);
  Canary(f);
  const TypeParametresArchivageVerdane& av =
      stockes ? j.GetArchivageVerdaneStocke() : j.GetArchivageVerdane();
  EcrireBooleen(f, av.ArchivageActif);
  f->EcrireDateTime(av.HeureArchivage);
  f->EcrireCardinal(av.NombreArchives);
  f->EcrireString(Trim(av.RepertoireArchivage));
  f->EcrireDateTime(av.DateProchainArchivage);
  EcrireBooleen(f, av.AvecPhoto);
  EcrireBooleen(f, av.AvecLettreType);
  EcrireBooleen(f, av.AvecDocJoint);
  Canary(f);
  for (bool cs : {false, true}) {
    const TypeParametresExportSocleEnt& e = j.GetExportationSocleEnt(cs);
    EcrireExport(f, e);
    f->EcrireCardinal(Cardinal(e.SocleEntPartenaire));
    Canary(f);
  }
  Canary(f);
  const TypeParametresLectureAutoTym& l = j.GetParametresLectureAutoTym();
  f->EcrireCardinal(Cardinal(l.FrequenceDActivation));
  f->EcrireDateTime(l.HeureImport);
  f->EcrireCardinal(l.IntervalleDImport);
  f->EcrireString(l.RepertoireDeLecture);
  for (const TDateTime& d : l.DateGenerationTym) f->EcrireDouble(d.Valeur);
  f->EcrireCardinal(EnsembleEnCardinal(l.MessagesDAlerte));
  f->EcrireDateTime(l.DateTimeProchainImportAutoTym);
  f->EcrireCardinal(Cardinal(l.ImportAutomatiqueDe));
  EcrireBooleen(f, l.IgnorerGAEV);
  Canary(f);
  Canary(f);
  const TypeInfoExportCasIdProduit& x = j.GetInfoExportCasIdProduit();
  EcrireBooleen(f, bool(x.RechercheParIdProduit));
  f->EcrireByte(Byte(x.Destinataire));
  f->EcrireString(x.CodeRapprochement);
  f->EcrireString(x.UrlExport);
  EcrireBooleen(f, bool(x.ExportAutoActif));
  Canary(f);
}

TypeParametresArchivageVerdane TNetParametresTachesAuto::LireArchivageVerdane(IFormatter* f) {
  TypeParametresArchivageVerdane av;
  av.ArchivageActif = LireBooleen(f);
  av.HeureArchivage = LireDateHeure(f);
  av.NombreArchives = LireCardinal(f);
  av.RepertoireArchivage = Trim(LireChaine(f));
  av.DateProchainArchivage = LireDateHeure(f);
  av.AvecPhoto = LireBooleen(f);
  av.AvecLettreType = LireBooleen(f);
  av.AvecDocJoint = LireBooleen(f);
  // Without a folder the task has nowhere to write.
  if (av.RepertoireArchivage.empty()) av.ArchivageActif = false;
  return av;
}

TypeParametresSauvegarde TNetParametresTachesAuto::LireSauvegardeVerdane(IFormatter* f) {
  return LireSauvegarde(f, true);
}

void TNetParametresTachesAuto::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresTachesAuto& j = *FJeu;
  const TypeVersion version = GetVersionBase();
  const bool avant16 = VersionAvant(version, 16);
  const bool avant22 = VersionAvant(version, 22);
  for (bool cs : {false, true}) {
    TypeParametresExportAuto e = j.GetExportationVerdane(cs);
    if (avant16) LireExportBrut(f, e);
    else LireExport(f, e);
    j.SetExportationVerdane(cs, e);
    VerifierCanary(f);
  }
  for (bool cs : {false, true}) {
    TypeParametresSauvegarde s = avant16 ? LireSauvegardeAncienne(f) : LireSauvegarde(f, false);
    if (avant22)
      s.RepertoireSauvegarde =
          DossierTym(s.RepertoireSauvegarde, TParametresTachesAuto::RepertoireSauvegardeTymInstalle(version, cs),
                     TParametresTachesAuto::RepertoireSauvegardeTymParDefaut(), avant16, false);
    j.SetSauvegardeTym(cs, s);
    VerifierCanary(f);
  }
  for (bool cs : {false, true}) {
    TypeArchivageAutomatiqueTym a = avant16 ? LireArchivageTymAncien(f) : LireArchivageTym(f);
    if (avant22)
      a.Repertoire = DossierTym(a.Repertoire, TParametresTachesAuto::RepertoireArchivageTymInstalle(version, cs),
                                TParametresTachesAuto::RepertoireArchivageTymParDefaut(), avant16,
                                !cs && a.Activation);
    j.SetArchivageTym(cs, a);
    VerifierCanary(f);
  }
  if (!VersionAvant(version, 20)) {
    const TypeParametresSauvegarde s = LireSauvegardeVerdane(f);
    j.SetSauvegardeVerdane(s);
    j.SetSauvegardeVerdaneStockee(s);
    VerifierCanary(f);
    const TypeParametresArchivageVerdane av = LireArchivageVerdane(f);
    j.SetArchivageVerdane(av);
    j.SetArchivageVerdaneStocke(av);
    VerifierCanary(f);
  }
  if (!VersionAvant(version, {16, 0, 2})) {
    for (bool cs : {false, true}) {
      TypeParametresExportSocleEnt e = j.GetExportationSocleEnt(cs);
      LireExport(f, e);
      e.SocleEntPartenaire = EnumDepuisCardinal<TypeSocleEntPartenaire>(LireCardinal(f));
      j.SetExportationSocleEnt(cs, e);
      VerifierCanary(f);
    }
  } else {
    for (bool cs : {false, true}) j.SetExportationSocleEnt(cs, TParametresTachesAuto::ExportSocleEntParDefaut());
  }
  if (!VersionAvant(version, 20)) {
    VerifierCanary(f);
    const bool avant21 = VersionAvant(version, 21);
    TypeParametresLectureAutoTym l = j.GetParametresLectureAutoTym();
    l.FrequenceDActivation = EnumDepuisCardinal<TypeFrequenceDActivation>(LireCardinal(f));
    l.HeureImport = LireDateHeure(f);
    l.IntervalleDImport = LireCardinal(f);
    l.RepertoireDeLecture = LireChaine(f);
    for (Integer i = 0; i < (avant21 ? 7 : 8); ++i) l.DateGenerationTym[i] = TDateTime(LireDouble(f));
    l.MessagesDAlerte = CardinalEnEnsemble<TypeEnsembleMessagesDAlerte>(LireCardinal(f) & 0xFFFF);
    l.DateTimeProchainImportAutoTym = LireDateHeure(f);
    l.ImportAutomatiqueDe = EnumDepuisCardinal<TypeImportAutomatique>(LireCardinal(f));
    if (!avant21) l.IgnorerGAEV = LireBooleen(f);
    j.SetParametresLectureAutoTym(l);
    VerifierCanary(f);
    VerifierCanary(f);
  }
  if (VersionAvant(version, 21)) return;
  TypeInfoExportCasIdProduit x;
  x.RechercheParIdProduit = LireBooleen(f);
  x.Destinataire = EnumDepuisCardinal<TypeDestExportCasIdProduit>(NetParametresBase::LireOctet(f));
  x.CodeRapprochement = LireChaine(f);
  x.UrlExport = LireChaine(f);
  x.ExportAutoActif = LireBooleen(f);
  j.StockerInfoExportCasIdProduit(x);
  VerifierCanary(f);
}

}  // namespace ql
