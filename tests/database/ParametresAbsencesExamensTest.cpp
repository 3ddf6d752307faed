// The absence, diploma, statistics-export, national-export and national-import parameter sets
// and their blocks.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_AbsenceEleve.h"
#include "database/blocks/NetParametresKel_Brevet.h"
#include "database/blocks/NetParametresKel_DEP.h"
#include "database/blocks/NetParametresKel_ExportNotanet.h"
#include "database/blocks/NetParametresKel_GEP.h"
#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "database/parameters/ParametresKel_GEP.h"
#include "platform/rtl/Exception.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresAbsencesExamensTests {
using namespace ql::essai_jeux;

TEST(ParametresAbsenceEleve, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresAbsenceEleve;
  VerifierJeu<J, TNetParametresAbsenceEleve>({
      {"brute", [](J& j) { j.SetDemiJourneeBruteBulletin(true); }, 0, {u""}},
      {"auto", [](J& j) { j.SetReglementAbsenceAuto(true); }, 1, {u""}},
      {"lateness SMS only", [](J& j) { j.SetModeleMotifInconnu(0, 0, 0, 9); }, 2, {u"STR"}},
      {"letters", [](J& j) { j.SetModeleMotifInconnu(4, 5, 0, 9); }, 2, {u"LTA", u"LTR"}},
      {"courses", [](J& j) { j.SetPriseEnCompteCoursCalculDansDJ(true); }, 3, {u""}},
      {"open entry", [](J& j) { j.SetSaisieAbsOuverteAutorisee(true); }, 4, {u""}},
      {"lateness", [](J& j) { j.SetDureeRetardDefaut(12); }, 5, {u""}},
      {"teacher deletes", [](J& j) { j.SetAutorisationProfASupprimerAbsenceVS(true); }, 6, {u""}},
      {"internship entry", [](J& j) { j.SetSaisieAbsDElevesEnStageAutorise(true); }, 7, {u""}},
      {"internship count",
       [](J& j) { j.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true); }, 8, {u""}},
  });
}

TEST(ParametresAbsenceEleve, DefaultsAndTheInternshipDeveloperOption) {
  BancJeu<TParametresAbsenceEleve, TNetParametresAbsenceEleve> b;
  EXPECT_EQ(b.Jeu->GetDureeRetardDefaut(), 5u);
  EXPECT_EQ(b.Jeu->GetDemiJourneeBruteBulletin(),
            OptionsKelvra::DefautsInstallation().GestionFilieresEtDemiJourneeBrute);
  EXPECT_FALSE(b.Jeu->GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
  EXPECT_TRUE(b.Jeu->PriseEnCompteAbsSaisieDElevesEnStageEffective());
  EXPECT_EXIT(
      {
        OptionsKelvra::Options().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
        const bool avant = b.Jeu->PriseEnCompteAbsSaisieDElevesEnStageEffective();
        b.Jeu->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
        std::exit(!avant && b.Jeu->PriseEnCompteAbsSaisieDElevesEnStageEffective() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // A local change stores without order.
  b.P->Locale = true;
  b.Jeu->SetDureeRetardDefaut(7);
  EXPECT_EQ(b.Jeu->GetDureeRetardDefaut(), 7u);
  EXPECT_EQ(b.P->Debuts, 1);
  EXPECT_TRUE(b.P->Ordres.empty());
}

TEST(ParametresBrevet, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresBrevet;
  VerifierJeu<J, TNetParametresBrevet>({
      {"rounding", [](J& j) { j.SetArrondiGeneral(TypeArrondi::PointLePlusProche); }, 0, {u""}},
      {"mastery",
       [](J& j) { j.SetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_MaitriseA2, 12u << 8); },
       1, {u"GSAM", u"SAM"}},
      {"opinion",
       [](J& j) { j.SetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_Avis, 100u << 8); },
       1, {u"GSAM", u"SAM"}},
      {"arts", [](J& j) { j.SetMasquerMatiereHistoireDesArts(true); }, 2, {u""}},
  });
}

TEST(ParametresBrevet, BlockBytesAndRefusedValues) {
  BancJeu<TParametresBrevet, TNetParametresBrevet> b;
  EXPECT_EQ(b.Bloc(), Chaine("BRE") + U32(1) + Canary + U32(0x0A00) + U32(0x6E00) + Canary +
                          Bool(false));
  // A replayed kind or rounding mode out of range is refused; nothing changes.
  TDictionnaireParametres d;
  d.AddOrSetValue(u"GSAM", TParametresBase::CreerParametreCardinal(2, u"GSAM").get());
  d.AddOrSetValue(u"SAM", TParametresBase::CreerParametreCardinal(5, u"SAM").get());
  EXPECT_THROW(b.Jeu->AppliquerParametre(1, d), ERangeError);
  TDictionnaireParametres arrondi;
  arrondi.AddOrSetValue(u"", TParametresBase::CreerParametreCardinal(7, u"").get());
  EXPECT_THROW(b.Jeu->AppliquerParametre(0, arrondi), ERangeError);
  EXPECT_EQ(b.Jeu->GetArrondiGeneral(), TypeArrondi::DemiPointSuperieur);
  EXPECT_TRUE(b.P->Ordres.empty());
  // A missing value is the dictionary's missing-parameter error; an unknown id is ignored.
  EXPECT_ANY_THROW(b.Jeu->AppliquerParametre(2, TDictionnaireParametres()));
  EXPECT_NO_THROW(b.Jeu->AppliquerParametre(9, TDictionnaireParametres()));
}

TEST(ParametresDEP, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresDEP;
  VerifierJeu<J, TNetParametresDEP>({
      {"threshold", [](J& j) { j.SetSeuilDEP(0.5); }, 1, {u""}},
      // No equality test: the same date again is an order again.
      {"closing day",
       [](J& j) { j.SetJourFermeture(TypeDemiJournee::ApresMidi, true, TDateTime(45000)); }, 2,
       {u"DJ", u"JO", u"OA"}, true},
      {"open half-days", [](J& j) { j.SetNbDemiJourneesOuvrees(300); }, 3, {u""}},
  });
}

TEST(ParametresDEP, ResetKeepsTheClosingDays) {
  BancJeu<TParametresDEP, TNetParametresDEP> b;
  EXPECT_DOUBLE_EQ(b.Jeu->GetSeuilDEP(), 2.0 / 24.0);
  b.Jeu->SetJourFermeture(TypeDemiJournee::Matin, true, TDateTime(45001));
  b.Jeu->SetSeuilDEP(1);
  b.Jeu->InitialiserParDefaut();
  EXPECT_DOUBLE_EQ(b.Jeu->GetSeuilDEP(), 2.0 / 24.0);
  EXPECT_EQ(b.Jeu->GetJoursFermeture().Dates(TypeDemiJournee::Matin).Count(), 1);
}

TEST(ParametresExportNotanet, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresExportNotanet;
  VerifierJeu<J, TNetParametresExportNotanet>({
      {"uncomputed",
       [](J& j) { j.SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees::ExportSouple); },
       0, {u""}},
      {"optional", [](J& j) { j.SetOptionExportMMFacultative(true); }, 1, {u""}},
  });
}

TEST(ParametresGEP, SettersOrdersReplayBlockAndRollback) {
  using J = TParametresGEP;
  VerifierJeu<J, TNetParametresGEP>({
      {"conformity", [](J& j) { j.SetConformiteMEFSDepuisGEP(true); }, 0, {u""}},
      {"service", [](J& j) { j.SetNumeroServiceGEPAGenerer(41); }, 1, {u""}},
      {"origin", [](J& j) { j.SetBaseCreeeAPartirDePROECO(true); }, 2, {u""}},
      {"version", [](J& j) { j.SetVersionImportGEP(TypeVersionImportGEP::GEP8NGM); }, 3, {u""}},
  });
  BancJeu<TParametresGEP, TNetParametresGEP> b;
  EXPECT_EQ(b.Jeu->GetVersionImportGEP(), TypeVersionImportGEP::GEP13);
  EXPECT_EQ(b.Bloc(), Chaine("PGEP") + Bool(false) + U32(0) + Bool(false) + U32(7));
}

}  // namespace ParametresAbsencesExamensTests
