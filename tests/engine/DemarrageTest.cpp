#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Demarrage.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "engine/tables/XiCourant.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/core/ListeMetaInfo.h"
#include "platform/rtl/Units.h"

using namespace ql;

namespace DemarrageTests {
namespace {

// The engine units whose start-up step prepares something.
const char* const UnitesDemarrees[] = {
    "XiObj",
    "XiCourant",
    "FSFichierCommandes",
    "FSModeReponse",
    "NotificationsReseau",
    "TraceSimple",
    "NetResultat",
    "DisqueVolumeInformations",
    "Stockage",
    "CommandeModificationArticle",
    "VerOldFichier",
    "VerFormattersQuillary",
};

bool MetaInfo(const char16_t* nom) {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoParNom(nom) != nullptr;
}

// What the engine's start-up leaves in place, all or nothing.
struct EtatMoteur {
  bool TexteDisque, StatutNul;
  static EtatMoteur Actuel() {
    return {!DisqueVolumeInformations::MessageStatut(EDiskStatus::DS_UnKnown).empty(),
            XiCourant::ResultatDernierAcces() == 0};
  }
};

std::vector<std::string>* gJournal = nullptr;
void Noter(const char* quoi, bool vrai) {
  gJournal->push_back(std::string(quoi) + (vrai ? "=oui" : "=non"));
}

}  // namespace

TEST(DemarrageMoteur, EveryEngineStepHasRun) {
  for (const char* nom : UnitesDemarrees) EXPECT_TRUE(UniteDemarree(nom)) << nom;
  EXPECT_EQ(DisqueVolumeInformations::MessageStatut(EDiskStatus::DS_UnKnown),
            u"Le disque est dans un état indéterminé.");
  EXPECT_FALSE(VerOldFichier::FichierAncienRefuse());
  for (const char16_t* nom :
       {u"TFSFichierCommandes", u"TFSFichierCommandesPlusFormat",
        u"TFSFichierCommandesAvantArticleNetXiSerialise", u"TFSModeReponse",
        u"TNotificationsReseau", u"TResultatBaseArticleInexistant",
        u"TResultatBaseSuppressionImpossible", u"TResultatBaseCreationImpossible",
        u"TResultatBaseModificationImpossible", u"TResultatBaseArticleParDefaut",
        u"TCommandeModificationArticle"})
    EXPECT_TRUE(MetaInfo(nom)) << StringToUtf8(nom);
}

namespace {

// Stops every unit, starts them again between two probes, stops them again; the exit code
// tells whether the probes saw what they should.
[[noreturn]] void CycleArretRedemarrage() {
  std::vector<std::string> journal;
  gJournal = &journal;
  ArreterUnites();
  Noter("arret:texte", EtatMoteur::Actuel().TexteDisque);
  XiCourant::FixerResultatDernierAcces(-3);
  DeclarerUnite({"SondeAvant", [] { Noter("avant:init:texte", EtatMoteur::Actuel().TexteDisque); },
                 [] { Noter("avant:fin:texte", EtatMoteur::Actuel().TexteDisque); }});
  engine::DeclarerUnites();
  DeclarerUnite({"SondeApres",
                 [] {
                   const EtatMoteur etat = EtatMoteur::Actuel();
                   Noter("apres:init:tout", etat.TexteDisque && etat.StatutNul);
                 },
                 [] { Noter("apres:fin:texte", EtatMoteur::Actuel().TexteDisque); }});
  DemarrerUnites();
  ArreterUnites();
  const std::vector<std::string> attendu{"arret:texte=non", "avant:init:texte=non",
                                         "apres:init:tout=oui", "apres:fin:texte=oui",
                                         "avant:fin:texte=non"};
  std::string texte;
  for (const std::string& s : journal) texte += s + " ";
  std::fprintf(stderr, "%s\n", texte.c_str());
  std::fflush(stderr);
  // Nothing else of the process may run once its units have stopped.
  std::_Exit(journal == attendu ? 0 : 1);
}

}  // namespace

// The engine's shut-down undoes its start-up in reverse: a unit declared after the engine's
// finishes while their state is still there, one declared before finishes after it is gone.
// Run in a child process: the shut-down is process-wide.
TEST(DemarrageMoteurDeathTest, ShutDownReleasesInReverse) {
  EXPECT_EXIT(CycleArretRedemarrage(), ::testing::ExitedWithCode(0),
              "apres:init:tout=oui apres:fin:texte=oui avant:fin:texte=non");
}

}  // namespace DemarrageTests
