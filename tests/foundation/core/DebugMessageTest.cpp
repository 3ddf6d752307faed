#include "foundation/core/DebugMessage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <vector>

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace DebugMessageTests {
namespace {

// Answers the boxes from a script and records them.
class BoitesScriptees {
 public:
  explicit BoitesScriptees(std::deque<Integer> reponses) : FReponses(std::move(reponses)) {
    FPrecedente = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
      Demandes.push_back(d);
      if (FReponses.empty()) return MessageBox::BoutonParDefaut(d.Options);
      const Integer r = FReponses.front();
      FReponses.pop_front();
      return r;
    });
  }
  ~BoitesScriptees() { MessageBox::DefinirProcedure(std::move(FPrecedente)); }
  std::vector<TMessageBoxDemande> Demandes;

 private:
  std::deque<Integer> FReponses;
  TProcedureMessageBox FPrecedente;
};

}  // namespace

TEST(DebugMessage, BoxWithNamedButtonsReachesTheProcedureTaskModal) {
  BoitesScriptees boites({IDRETRY});
  TypeNomsBoutons noms;
  noms.Nom[IDRETRY - 1] = u"Encore";
  EXPECT_EQ(DebugMessage::MessageBoxBoutons(u"T", u"texte", MB_RETRYCANCEL | MB_ICONWARNING, noms),
            IDRETRY);
  ASSERT_EQ(boites.Demandes.size(), 1u);
  const auto& d = boites.Demandes[0];
  EXPECT_EQ(d.Titre, u"T");
  EXPECT_EQ(d.Texte, u"texte");
  EXPECT_EQ(d.Options, MB_RETRYCANCEL | MB_ICONWARNING | MB_TASKMODAL);
  EXPECT_EQ(d.NomsBoutons[IDRETRY - 1], u"Encore");
  EXPECT_EQ(d.NomsBoutons[IDCANCEL - 1], u"");

  EXPECT_EQ(DebugMessage::MessageBoxDebug(u"U", u"v", MB_YESNO), IDYES);
  for (const auto& n : boites.Demandes[1].NomsBoutons) EXPECT_EQ(n, u"");
}

TEST(DebugMessage, BoiteDebugShowsItsButtonsAndContinues) {
  BoitesScriptees boites({IDNO});
  EXPECT_EQ(DebugMessage::BoiteDebug(u"titre", u"texte", u"conf"), 0);
  ASSERT_EQ(boites.Demandes.size(), 1u);
  const auto& d = boites.Demandes[0];
  EXPECT_EQ(d.Options & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_EQ(d.Options & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(d.NomsBoutons[IDYES - 1], u"Arrêter (INT3)");
  EXPECT_EQ(d.NomsBoutons[IDNO - 1], u"Continuer");
  EXPECT_EQ(d.NomsBoutons[IDCANCEL - 1], u"Tjs ignorer");
  // Nobody there: the default answer goes on.
  EXPECT_EQ(MessageBox::BoutonParDefaut(d.Options), IDNO);
}

TEST(DebugMessage, AlwaysIgnoreNeedsAConfirmation) {
  BoitesScriptees boites({IDCANCEL, IDNO, IDCANCEL, IDYES});
  EXPECT_EQ(DebugMessage::BoiteDebug(u"titre", u"texte", u"Sûr ?"), 2);
  ASSERT_EQ(boites.Demandes.size(), 4u);
  const auto& c = boites.Demandes[1];
  EXPECT_EQ(c.Titre, u"Confirmation");
  EXPECT_EQ(c.Texte, u"Sûr ?\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
  EXPECT_EQ(c.Options & (MB_TYPEMASK | MB_ICONMASK), MB_YESNO | MB_ICONQUESTION);
  // "No" on the confirmation shows the first box again.
  EXPECT_EQ(boites.Demandes[2].Titre, u"titre");
}

TEST(DebugMessage, StopWithoutDebuggerExplainsAndAsksAgain) {
  if (Debogueur::Present()) GTEST_SKIP() << "a debugger is attached";
  BoitesScriptees boites({IDYES, IDOK, IDNO});
  EXPECT_EQ(DebugMessage::BoiteDebug(u"titre", u"texte", u"conf"), 0);
  ASSERT_EQ(boites.Demandes.size(), 3u);
  const auto& d = boites.Demandes[1];
  EXPECT_EQ(d.Titre, u"Opération impossible");
  EXPECT_EQ(d.Options & MB_ICONMASK, MB_ICONERROR);
  const String debut =
      u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus "
      u"actuel.\r\n\r\n";
  EXPECT_EQ(d.Texte.substr(0, debut.size()), debut);
  const String fin = u" (" + IntToStr(::getpid()) + u")";
  ASSERT_GT(d.Texte.size(), debut.size() + fin.size());
  EXPECT_EQ(d.Texte.substr(d.Texte.size() - fin.size()), fin);
}

TEST(DebugMessage, HeadlessDefaultNeverWaits) {
  auto precedente = MessageBox::DefinirProcedure(nullptr);
  EXPECT_EQ(DebugMessage::BoiteDebug(u"titre", u"texte", u"conf"), 0);
  MessageBox::DefinirProcedure(std::move(precedente));
}

}  // namespace DebugMessageTests
