#include "database/NetParametresKel_TachesAuto.h"

#include "database/OptionsKelvra.h"
#include "database/OutilsParametres.h"
#include "database/ParametresKel_TachesAuto.h"
#include "platform/rtl/String.h"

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

void TNetParametresTachesAuto::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  TParametresTachesAuto& j = *FJeu;
  const TypeVersion version = GetVersionBase();
  for (bool cs : {false, true}) {
    TypeParametresExportAuto e = j.GetExportationVerdane(cs);
    LireExport(f, e);
    j.SetExportationVerdane(cs, e);
    VerifierCanary(f);
  }
  for (bool cs : {false, true}) {
    j.SetSauvegardeTym(cs, LireSauvegarde(f, false));
    VerifierCanary(f);
  }
  for (bool cs : {false, true}) {
    j.SetArchivageTym(cs, LireArchivageTym(f));
    VerifierCanary(f);
  }
  if (!VersionAvant(version, 20)) {
    const TypeParametresSauvegarde s = LireSauvegarde(f, true);
    j.SetSauvegardeVerdane(s);
    j.SetSauvegardeVerdaneStockee(s);
    VerifierCanary(f);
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
