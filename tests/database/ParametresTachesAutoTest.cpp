// The automatic tasks set and its block.
#include <gtest/gtest.h>

#include <cmath>

#include "database/NetParametresKel_TachesAuto.h"
#include "database/OptionsKelvra.h"
#include "database/ParametresKel_TachesAuto.h"
#include "platform/rtl/DateTime.h"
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
