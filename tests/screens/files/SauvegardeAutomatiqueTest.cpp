// The automatic save on the loop's clock: its intervals, the backup written by a tick, and the
// ticks that must write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "database/services/InstanciateurBaseVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "foundation/core/I_Progression.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/String.h"
#include "screens/files/GestionnaireFichierQuillary.h"
#include "screens/files/VerSauvegardeAutomatique.h"

namespace ql {
namespace SauvegardeAutomatiqueTests {

// No window: the wait windows and messages of the managers go nowhere.
class TIHMMuette : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QL_CLASS(TIHMMuette, TObjetInterfacable)

 public:
  TIHMMuette() : TObjetInterfacable(true) {}
  void CreerProgression(const String&, Byte, IPtr<IProgression>& AProgression) override { AProgression = nullptr; }
  bool TraiterException(const std::exception&) override { return true; }
  void AfficherErreur(const String&, const String&) override {}
  bool DemanderNomNouvelleBase(String&, const String&, const String&) override { return false; }
  bool ConfirmerRemplacement() override { return false; }
  TInfosFichierEnregistrerSous* GetInfosEnregistrerSous(const String&) override { return nullptr; }
};

class SauvegardeAutomatique : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* racine = std::getenv("QL_TEST_TMP");
    Dossier = std::filesystem::path(racine ? racine : ::testing::TempDir()) /
              ("autosave-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    VerSauvegardeAutomatique::Finaliser();
    Precedente = BoucleEvenements::Definir(&Boucle);
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseVer>());
  }
  void TearDown() override {
    VerSauvegardeAutomatique::Finaliser();
    BoucleEvenements::Definir(Precedente);
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    std::filesystem::remove_all(Dossier);
  }
  TNetBase* CreerBase0() {
    TNetBase* base = ListeNetBases::ObtenirNetBase(0);
    TGestionnaireFichierQuillary g(String(), Ihm.get(), base);
    EXPECT_TRUE(g.CreerBase(Utf8ToString((Dossier / "Essai.vqx").string())));
    return base;
  }
  bool Sauvegarde() const { return std::filesystem::exists(Dossier / "Essai.sauv"); }

  std::filesystem::path Dossier;
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  IPtr<IIHMGestionFichier> Ihm{Construire<TIHMMuette>()};
};

TEST_F(SauvegardeAutomatique, IntervallesDesNumeros) {
  TGestionSauvegardeAuto::GetTimer();
  EXPECT_EQ(Boucle.Intervalles(), (std::vector<Cardinal>{VerSauvegardeAutomatique::IntervalleCreation}));
  // No preference file: every 15 minutes.
  TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique();
  EXPECT_TRUE(TGestionSauvegardeAuto::SauvegardeAutomatiqueActive());
  EXPECT_EQ(TGestionSauvegardeAuto::GetTimer().Intervalle(), 900000u);
  struct Cas {
    Word Numero;
    Cardinal Intervalle;
  };
  for (const Cas& c : std::vector<Cas>{{0, 300000}, {2, 900000}, {11, 3600000}, {12, 3600000}, {65535, 3600000}}) {
    SCOPED_TRACE(c.Numero);
    TGestionSauvegardeAuto::SetNumeroDelaiSauvegarde(c.Numero);
    TGestionSauvegardeAuto::AppliquerReglages();
    EXPECT_EQ(TGestionSauvegardeAuto::GetTimer().Intervalle(), c.Intervalle);
  }
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
  TGestionSauvegardeAuto::AppliquerReglages();
  EXPECT_FALSE(TGestionSauvegardeAuto::GetTimer().Active());
}

TEST_F(SauvegardeAutomatique, LeTopEcritLaCopieDeLaBase0) {
  CreerBase0();
  // The backup of base 0 as the tick writes it, with a manager that shows no window.
  VerSauvegardeAutomatique::DefinirEcritureSauvegarde([this] {
    TGestionnaireFichierQuillary g(String(), Ihm.get(), ListeNetBases::ObtenirNetBase(0));
    g.EnregistrerFichierSauvegarde(false, true);
  });
  TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique();
  Boucle.Avancer(899999);
  EXPECT_FALSE(Sauvegarde());
  Boucle.Avancer(1);
  EXPECT_TRUE(Sauvegarde());
  EXPECT_FALSE(std::filesystem::exists(Dossier / "Essai.$$$"));
}

TEST_F(SauvegardeAutomatique, TopsQuiNEcriventRien) {
  int ecritures = 0;
  VerSauvegardeAutomatique::DefinirEcritureSauvegarde([&] { ++ecritures; });
  // No base loaded.
  TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique();
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 0);
  CreerBase0();
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 1);
  // Flag off: the timer still fires and writes nothing.
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
  EXPECT_TRUE(TGestionSauvegardeAuto::GetTimer().Active());
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 1);
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(true);
  // An entry in progress.
  bool saisie = true;
  VerSauvegardeAutomatique::DefinirSaisieEnCours([&] { return saisie; });
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 1);
  saisie = false;
  // A tick that comes while the backup of the previous one runs.
  VerSauvegardeAutomatique::DefinirEcritureSauvegarde([&] {
    ++ecritures;
    TGestionSauvegardeAuto::Tick();
  });
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 2);
}

TEST_F(SauvegardeAutomatique, PasDeTopPendantUneLecture) {
  int ecritures = 0;
  VerSauvegardeAutomatique::DefinirEcritureSauvegarde([&] { ++ecritures; });
  TNetBase* base = CreerBase0();
  TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique();
  // A tick while the base is being read (a progress window lets the loop turn).
  base->AjouterEtat(0);  // Lecture
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 0);
  base->RetirerEtat(0);
  Boucle.Avancer(900000);
  EXPECT_EQ(ecritures, 1);
}

}  // namespace SauvegardeAutomatiqueTests
}  // namespace ql
