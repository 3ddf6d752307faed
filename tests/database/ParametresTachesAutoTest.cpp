// The automatic tasks set and its block.
#include <gtest/gtest.h>

#include <cmath>

#include "database/blocks/NetParametresKel_TachesAuto.h"
#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "platform/rtl/DateTime.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresTachesAutoTests {
using namespace ql::essai_jeux;
using J = TParametresTachesAuto;
using Banc = BancJeu<J, TNetParametresTachesAuto>;

TEST(ParametresTachesAuto, SettersOrdersReplayBlockAndRollback) {
  VerifierJeu<J, TNetParametresTachesAuto>({
      {"client-server export period",
       [](J& j) {
         TypeParametresExportAuto e = j.GetExportationVerdane(true);
         e.PeriodeExport = TypeDuree::CreerDepuisValeur(0.5);
         j.SetExportationVerdane(true, e);
       },
       0, {u"CS", u"PE"}},
      {"single-user timetable backup",
       [](J& j) {
         TypeParametresSauvegarde s = j.GetSauvegardeTym(false);
         s.SauvegardeActive = true;
         s.RepertoireSauvegarde = u"/srv/tym";
         j.SetSauvegardeTym(false, s);
       },
       1, {u"CS", u"AC", u"RE"}},
      {"counter", [](J& j) { j.SetSauvegardeCompteur(true, 9); }, 3, {u"CS", u"CD"}},
      {"archiving options",
       [](J& j) {
         TypeArchivageAutomatiqueTym a = j.GetArchivageTym(true);
         a.OptionsArchivage.Include(TypeOptionArchivage::oaAChaqueOuverture);
         a.NombreMax = 4;
         j.SetArchivageTym(true, a);
       },
       4, {u"CS", u"OA", u"MX"}},
      {"base archiving",
       [](J& j) {
         TypeParametresArchivageVerdane a = j.GetArchivageVerdane();
         a.AvecPhoto = true;
         j.SetArchivageVerdane(a);
       },
       5, {u"AP"}},
      {"base backup",
       [](J& j) {
         TypeParametresSauvegarde s = j.GetSauvegardeVerdane();
         s.FrequenceSauvegarde = 12;
         j.SetSauvegardeVerdane(s);
       },
       6, {u"SF"}},
      {"platform partner",
       [](J& j) {
         TypeParametresExportSocleEnt e = j.GetExportationSocleEnt(false);
         e.SocleEntPartenaire = TypeSocleEntPartenaire::TSEP_LIBERSCOL;
         j.SetExportationSocleEnt(false, e);
       },
       7, {u"CS", u"VD"}},
      {"import dates",
       [](J& j) {
         TypeParametresLectureAutoTym l = j.GetParametresLectureAutoTym();
         l.DateGenerationTym[7] = TDateTime(45500);
         l.MessagesDAlerte.Include(TypeMessageAlerteImportAutoTym::MessageIA_PremierJourSemaine);
         l.IgnorerGAEV = true;
         j.SetParametresLectureAutoTym(l);
       },
       8, {u"DAT7", u"ALT", u"GAEV"}},
      {"identity service",
       [](J& j) {
         TypeInfoExportCasIdProduit x = j.GetInfoExportCasIdProduit();
         x.UrlExport = u"https://exemple.invalid";
         j.SetInfoExportCasIdProduit(x);
       },
       9, {u"IDPURL"}},
  });
}

TEST(ParametresTachesAuto, VariantsForcedOrdersStoredCopiesAndFolders) {
  BancJeu<J, TNetParametresTachesAuto> b;
  // The client-server record equal: nothing, whatever the single-user one holds.
  TypeParametresExportAuto unique = b.Jeu->GetExportationVerdane(false);
  unique.Activer = true;
  b.Jeu->SetExportationVerdane(false, unique);
  const std::size_t ordres = b.P->Ordres.size();
  b.Jeu->SetExportationVerdane(true, b.Jeu->GetExportationVerdane(true));
  EXPECT_EQ(b.P->Ordres.size(), ordres);
  // The base's backup is forced, also when local; a base following sessions keeps its stored copy.
  b.P->Locale = true;
  b.P->Suivi = true;
  const TypeParametresSauvegarde stockee = b.Jeu->GetSauvegardeVerdaneStockee();
  TypeParametresSauvegarde s = b.Jeu->GetSauvegardeVerdane();
  s.CompteurDerniereSauvegarde = 3;
  b.Jeu->SetSauvegardeVerdane(s);
  ASSERT_EQ(b.P->Ordres.size(), ordres + 1);
  EXPECT_TRUE(b.P->Ordres.back().Forcer);
  EXPECT_EQ(b.Jeu->GetSauvegardeVerdane().CompteurDerniereSauvegarde, 3);
  EXPECT_EQ(b.Jeu->GetSauvegardeVerdaneStockee(), stockee);
  // Identifier 9 replayed: stored without copy or order.
  const Integer debuts = b.P->Debuts;
  TDictionnaireParametres d;
  d.AddOrSetValue(u"IDPCR", TParametresBase::CreerParametreString(u"R1", u"IDPCR").get());
  b.Jeu->AppliquerParametre(9, d);
  EXPECT_EQ(b.Jeu->GetInfoExportCasIdProduit().CodeRapprochement, u"R1");
  EXPECT_EQ(b.P->Debuts, debuts);
  // Without "CS" the variant records cannot be replayed.
  EXPECT_ANY_THROW(b.Jeu->AppliquerParametre(0, TDictionnaireParametres()));
  // Default folders beside the base without a folder extension.
  b.P->Chemin = u"/ecole/bases/college.ver";
  EXPECT_EQ(b.Jeu->CheminArchivesBase(b.Jeu->RepertoireParDefaut(u"ARCHIVAGE")),
            u"/ecole/bases/Archives_college");
  EXPECT_EQ(b.Jeu->CheminSauvegardesBase(b.Jeu->RepertoireParDefaut(u"SAUVEGARDE")),
            u"/ecole/bases/Sauvegardes_college");
  // Postponed: never in the past.
  b.Jeu->InitialiserArchivageVerdane(true);
  const double aujourdhui8 = std::floor(Now().Valeur) + 8.0 / 24.0;
  const double prochain = b.Jeu->GetArchivageVerdane().DateProchainArchivage.Valeur;
  EXPECT_TRUE(std::abs(prochain - aujourdhui8) < 1e-6 || std::abs(prochain - aujourdhui8 - 1) < 1e-6);
  EXPECT_GE(prochain, Now().Valeur - 1e-6);
}

TEST(ParametresTachesAuto, ServerBackupOptionLeavesAFollowedBaseAsItIs) {
  EXPECT_EXIT(
      {
        Banc b;
        OptionsKelvra::Options().sauvegardeserveur = 1;
        b.P->Suivi = true;
        TypeParametresArchivageVerdane a = b.Jeu->GetArchivageVerdane();
        a.NombreArchives = 99;
        b.Jeu->SetArchivageVerdane(a);
        std::exit(b.Jeu->GetArchivageVerdane().NombreArchives != 99 && b.P->Ordres.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace ParametresTachesAutoTests

namespace ParametresTachesAutoTests {

// The program's folder and the timetable product's per-user settings as a test fixes them.
struct DossiersFixes {
  DossiersFixes() {
    ParametresKel_TachesAuto::DefinirDossierProgramme([] { return String(u"/opt/quillary/"); });
    ParametresKel_TachesAuto::DefinirLectureReglageUtilisateur([](const String& cle, const String& nom) {
      if (nom != u"Chemin executable") return String();
      if (cle == u"Software\\Orvalis\\TYM\\15.0\\Session") return String(u"/opt/tym15");
      if (cle == u"Software\\Orvalis\\TYM Serveur\\15.0\\Session") return String(u"/srv/tym15/");
      return String();
    });
  }
  ~DossiersFixes() {
    ParametresKel_TachesAuto::DefinirDossierProgramme(nullptr);
    ParametresKel_TachesAuto::DefinirLectureReglageUtilisateur(nullptr);
  }
};

TEST(ParametresTachesAuto, InstalledAndDefaultFolders) {
  DossiersFixes fixes;
  const TypeVersion v15 = Type_Version::FabriqueVersion({15, 2}, u"");
  EXPECT_EQ(J::RepertoireSauvegardeTymParDefaut(), u"/opt/quillary/SAUVEGARDES");
  EXPECT_EQ(J::RepertoireArchivageTymParDefaut(), u"/opt/quillary/ARCHIVES");
  EXPECT_EQ(J::RepertoireSauvegardeTymInstalle(v15, false), u"/opt/tym15/SAUVEGARDES");
  EXPECT_EQ(J::RepertoireArchivageTymInstalle(v15, true), u"/srv/tym15/ARCHIVES");
  // No setting for that version, or no version: no folder.
  EXPECT_EQ(J::RepertoireSauvegardeTymInstalle(Type_Version::FabriqueVersion({16}, u""), false), u"");
  EXPECT_EQ(J::RepertoireArchivageTymInstalle(TypeVersion(), false), u"");
}

Octets Sauvegarde(bool active, std::int32_t frequence, const std::string& dossier) {
  return Bool(active) + U32(std::uint32_t(frequence)) + Chaine(dossier) + U32(3) + Reel(45000.5);
}

TEST(ParametresTachesAuto, BaseBefore16) {
  DossiersFixes fixes;
  Banc b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{15, 2}));
  Possede<TNetParametresTachesAuto> net(Construire<TNetParametresTachesAuto>(base.get(), b.Jeu.get()));
  // Exports as 24-byte records: active, kinds {1}, on save, all establishments, 600, fixed, 2.5.
  Octets exportBrut = Octets{'\1', '\2', '\1', '\0'} + U32(600) + Octets{'\0'} + Octets(7, '\0') + Reel(2.5);
  Octets octets = Chaine("PTA") + exportBrut + Canary + exportBrut + Canary;
  // Backups: the installed default (any case) becomes today's default; another folder is dropped.
  octets += Sauvegarde(true, 12, "/OPT/TYM15/sauvegardes") + Canary + Sauvegarde(false, 6, "/ailleurs") + Canary;
  // Archivings: options as one byte; an active single-user archiving keeps its folder.
  octets += Bool(true) + Octets{'\4'} + U32(600) + Chaine("/ailleurs") + U32(9) + Canary;
  octets += Bool(true) + Octets{'\4'} + U32(600) + Chaine("/ailleurs") + U32(9) + Canary;
  LireBloc(*net, octets);
  const J& j = *b.Jeu;
  for (bool cs : {false, true}) {
    const TypeParametresExportAuto& e = j.GetExportationVerdane(cs);
    EXPECT_TRUE(e.Activer);
    EXPECT_EQ(TMethodesModificationsExportAutoVD::EnsembleEnCardinal(e.TypeModif), 2u);
    EXPECT_EQ(e.HeureExport, 600u);
    EXPECT_FALSE(e.HeureFixe);
    EXPECT_DOUBLE_EQ(e.PeriodeExport.Valeur(), 2.5);
  }
  EXPECT_EQ(j.GetSauvegardeTym(false).RepertoireSauvegarde, u"/opt/quillary/SAUVEGARDES");
  EXPECT_EQ(j.GetSauvegardeTym(false).FrequenceSauvegarde, 12);
  EXPECT_EQ(j.GetSauvegardeTym(true).RepertoireSauvegarde, u"");
  EXPECT_EQ(j.GetArchivageTym(false).Repertoire, u"/ailleurs");
  EXPECT_EQ(j.GetArchivageTym(true).Repertoire, u"");
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(j.GetArchivageTym(true).OptionsArchivage), 4u);
  EXPECT_EQ(j.GetArchivageTym(true).NombreMax, 9u);
  // The platform exports keep their defaults.
  EXPECT_EQ(j.GetExportationSocleEnt(true).HeureExport, J::ExportSocleEntParDefaut().HeureExport);
  EXPECT_EQ(j.GetExportationSocleEnt(true).SocleEntPartenaire, TypeSocleEntPartenaire::TSEP_Aucun);
}

TEST(ParametresTachesAuto, BaseBefore16CutInsideARecordKeepsTheFieldsNotRead) {
  Banc b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{15}));
  Possede<TNetParametresTachesAuto> net(Construire<TNetParametresTachesAuto>(base.get(), b.Jeu.get()));
  const Octets exportBrut(24, '\0');
  // The first backup ends after its frequency: what was read applies, the rest keeps the
  // defaults, then the block stops at the missing mark.
  const Octets octets = Chaine("PTA") + exportBrut + Canary + exportBrut + Canary + Bool(true) + U32(48) + U32(7);
  EXPECT_ANY_THROW(LireBloc(*net, octets));
  const TypeParametresSauvegarde& s = b.Jeu->GetSauvegardeTym(false);
  EXPECT_TRUE(s.SauvegardeActive);
  EXPECT_EQ(s.FrequenceSauvegarde, 48);
  EXPECT_EQ(s.RepertoireSauvegarde, u"");
  EXPECT_EQ(s.CompteurDerniereSauvegarde, 0);
}

// The platform exports are in the block from 16.0.2 on, written here by hand around that version.
TEST(ParametresTachesAuto, PlatformExportsFrom1602) {
  const Octets exporte = Bool(true) + U32(2) + Bool(false) + Bool(true) + U32(600) + Bool(false) + Reel(1.5);
  Octets debut = Chaine("PTA");
  for (int i = 0; i < 2; ++i) debut += exporte + Canary;
  for (int i = 0; i < 2; ++i) debut += Bool(false) + U32(24) + Chaine("") + U32(0) + Reel(0) + Canary;
  for (int i = 0; i < 2; ++i) debut += Bool(false) + U32(0) + U32(600) + Chaine("") + U32(5) + Canary;
  Octets plateformes;
  for (int i = 0; i < 2; ++i) plateformes += exporte + U32(2) + Canary;
  struct Cas {
    std::vector<Byte> Version;
    Octets Bloc;
    TypeSocleEntPartenaire Partenaire;
    Cardinal Heure;
  };
  for (const Cas& c : {Cas{{16, 0, 1}, debut, TypeSocleEntPartenaire::TSEP_Aucun, J::ExportSocleEntParDefaut().HeureExport},
                       Cas{{16, 0, 2}, debut + plateformes, TypeSocleEntPartenaire::TSEP_VERDANE, 600u},
                       Cas{{17}, debut + plateformes, TypeSocleEntPartenaire::TSEP_VERDANE, 600u}}) {
    SCOPED_TRACE(int(c.Version.back()));
    Banc b;
    Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, c.Version));
    Possede<TNetParametresTachesAuto> net(Construire<TNetParametresTachesAuto>(base.get(), b.Jeu.get()));
    LireBloc(*net, c.Bloc);
    for (bool cs : {false, true}) {
      EXPECT_EQ(b.Jeu->GetExportationSocleEnt(cs).SocleEntPartenaire, c.Partenaire);
      EXPECT_EQ(b.Jeu->GetExportationSocleEnt(cs).HeureExport, c.Heure);
    }
  }
}

// The base's archiving read without a folder is inactive (it has nowhere to write); with one it
// stays as it was written.
TEST(ParametresTachesAuto, BaseArchivingWithoutFolderIsReadInactive) {
  for (const char16_t* dossier : {u"/archives", u"", u"   "}) {
    SCOPED_TRACE(StringToUtf8(dossier));
    Banc modele;
    TypeParametresArchivageVerdane av = modele.Jeu->GetArchivageVerdane();
    av.ArchivageActif = true;
    av.RepertoireArchivage = dossier;
    modele.Jeu->SetArchivageVerdane(av);
    modele.Jeu->SetArchivageVerdaneStocke(av);
    const Octets bloc = modele.Bloc();
    Banc b;
    LireBloc(*b.Net, bloc);
    EXPECT_EQ(bool(b.Jeu->GetArchivageVerdane().ArchivageActif), String(dossier) == u"/archives");
  }
}

TEST(ParametresTachesAuto, BaseOf205HoldsSevenGenerationDates) {
  Banc b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{20, 5}));
  Possede<TNetParametresTachesAuto> net(Construire<TNetParametresTachesAuto>(base.get(), b.Jeu.get()));
  // Written by hand: rows 1 to 7 as the set writes them, then the import of a 20.x base.
  BancJeu<J, TNetParametresTachesAuto> modele;
  Octets debut = modele.Bloc();
  const std::size_t finLigne7 = debut.find(Canary + Canary + U32(0));  // row 8 opens with a mark
  ASSERT_NE(finLigne7, Octets::npos);
  Octets bloc = debut.substr(0, finLigne7 + 4) + Canary + U32(2) + Reel(0.25) + U32(5) + Chaine("/imp");
  for (int i = 0; i < 7; ++i) bloc += Reel(100 + i);
  bloc += U32(3) + Reel(200) + U32(1) + Canary + Canary;
  LireBloc(*net, bloc);
  const TypeParametresLectureAutoTym& l = b.Jeu->GetParametresLectureAutoTym();
  EXPECT_EQ(l.FrequenceDActivation, TypeFrequenceDActivation::FA_NHeure);
  EXPECT_EQ(l.RepertoireDeLecture, u"/imp");
  EXPECT_EQ(l.DateGenerationTym[6], TDateTime(106));
  EXPECT_EQ(l.DateGenerationTym[7], TDateTime());
  EXPECT_EQ(l.ImportAutomatiqueDe, TypeImportAutomatique::TI_ZT);
}

}  // namespace ParametresTachesAutoTests
