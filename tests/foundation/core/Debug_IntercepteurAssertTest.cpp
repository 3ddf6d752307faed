#include "foundation/core/Debug_IntercepteurAssert.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "foundation/core/OptionsLibrairies.h"
#include "platform/rtl/Assert.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"

using namespace ql;
using namespace ql::Debug_IntercepteurAssert;

namespace Debug_IntercepteurAssertTests {
namespace {

class IntercepteurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sauvegarde = OptionsLibrairies::Options;
    avant = Assert::ProcedureCourante();
    precedente = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
      demandes.push_back(d);
      if (reponses.empty()) return MessageBox::BoutonParDefaut(d.Options);
      const Integer r = reponses.front();
      reponses.pop_front();
      return r;
    });
    InstallerIntercepteurAssert();
  }
  void TearDown() override {
    DesinstallerIntercepteurAssert();
    MessageBox::DefinirProcedure(std::move(precedente));
    OptionsLibrairies::Options = sauvegarde;
  }
  void Option(TypeOptionAssert o) { OptionsLibrairies::Options.assertions.asm_int_3 = o; }

  TypeOptionsLibrairies sauvegarde;
  TAssertErrorProc avant = nullptr;
  TProcedureMessageBox precedente;
  std::deque<Integer> reponses;
  std::vector<TMessageBoxDemande> demandes;
};

// One assertion site, failed as often as asked.
void SiteUnique() { QL_ASSERT(false, u"site unique"); }
void AutreSite() { QL_ASSERT(false, u"autre site"); }

}  // namespace

TEST_F(IntercepteurTest, StandardModeRaisesThroughTheRememberedProcedure) {
  Option(TypeOptionAssert::cAssertStd);
  EXPECT_EQ(Assert::ProcedureCourante(), &IntercepteurAssert);
  try {
    IntercepteurAssert(u"m", u"f.cpp", 12, nullptr);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), u"m (f.cpp, ligne 12)");
  }
  EXPECT_THROW(SiteUnique(), EAssertionFailed);
  EXPECT_TRUE(demandes.empty());
}

TEST_F(IntercepteurTest, BreakpointModeGoesOnWithoutADebugger) {
  if (Debogueur::Present()) GTEST_SKIP() << "a debugger is attached";
  Option(TypeOptionAssert::cAssertAsmInt3);
  EXPECT_NO_THROW(SiteUnique());
  EXPECT_TRUE(demandes.empty());
}

TEST_F(IntercepteurTest, DialogTextsFollowTheMessage) {
  Option(TypeOptionAssert::cAssertDialogue);
  reponses = {IDNO, IDNO, IDNO};
  IntercepteurAssert(u"x > 0", u"/src/moteur/Unite.cpp", 42, nullptr);
  IntercepteurAssert(u"  ", u"C:\\src\\Unite.pas", 7, nullptr);
  IntercepteurAssert(u"Echec de l'assertion", u"Unite.cpp", 3, nullptr);
  ASSERT_EQ(demandes.size(), 3u);
  EXPECT_EQ(demandes[0].Titre, u"Assertion non valide : x > 0");
  EXPECT_EQ(demandes[0].Texte, u"Unite.cpp (ligne 42)\r\n\r\nx > 0");
  EXPECT_EQ(demandes[1].Titre, u"Assertion non valide : Unite.pas (ligne 7)");
  EXPECT_EQ(demandes[1].Texte, u"Unite.pas (ligne 7)\r\n\r\n(Aucun message)");
  EXPECT_EQ(demandes[2].Titre, u"Echec de l'assertion");
}

TEST_F(IntercepteurTest, ConfirmationNamesTheFullFileAndLine) {
  Option(TypeOptionAssert::cAssertDialogue);
  reponses = {IDCANCEL, IDNO, IDNO};
  IntercepteurAssert(u"m", u"/src/moteur/Unite.cpp", 42, nullptr);
  ASSERT_EQ(demandes.size(), 3u);
  EXPECT_EQ(demandes[1].Texte,
            u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n"
            u"/src/moteur/Unite.cpp\r\nLigne : 42\r\n\r\n"
            u"(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
}

TEST_F(IntercepteurTest, AlwaysIgnoreSilencesOneSiteUntilUninstalled) {
  Option(TypeOptionAssert::cAssertDialogue);
  reponses = {IDCANCEL, IDYES};
  SiteUnique();
  EXPECT_EQ(demandes.size(), 2u);
  SiteUnique();
  SiteUnique();
  EXPECT_EQ(demandes.size(), 2u);
  // Another site still asks.
  reponses = {IDNO};
  AutreSite();
  EXPECT_EQ(demandes.size(), 3u);

  DesinstallerIntercepteurAssert();
  InstallerIntercepteurAssert();
  reponses = {IDNO};
  SiteUnique();
  EXPECT_EQ(demandes.size(), 4u);
}

TEST_F(IntercepteurTest, ContinueKeepsTheSiteActive) {
  Option(TypeOptionAssert::cAssertDialogue);
  reponses = {IDNO, IDNO};
  SiteUnique();
  SiteUnique();
  EXPECT_EQ(demandes.size(), 2u);
}

TEST_F(IntercepteurTest, UninstallPutsThePreviousProcedureBackOnce) {
  InstallerIntercepteurAssert();  // a second installation must not remember itself
  DesinstallerIntercepteurAssert();
  EXPECT_EQ(Assert::ProcedureCourante(), avant);
  // Not the current procedure any more: a further uninstall leaves the current one alone.
  Assert::DefinirProcedure(nullptr);
  DesinstallerIntercepteurAssert();
  EXPECT_EQ(Assert::ProcedureCourante(), &Assert::ProcedureParDefaut);
  InstallerIntercepteurAssert();
}

}  // namespace Debug_IntercepteurAssertTests
