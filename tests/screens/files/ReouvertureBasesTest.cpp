// The reopen list of the File menu over the tests' own settings: the entries shown and their
// captions, the stored list compacted, the items made again, a click reaching its position.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/frame/ObjRegistre.h"
#include "foundation/core/Type_Version.h"
#include "platform/rtl/SysUtils.h"
#include "screens/files/OvReouvertureBases.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/controls/OvMenuItem.h"

namespace ql {
namespace ReouvertureBasesTests {

namespace fs = std::filesystem;
using namespace OvReouvertureBases;

class ReouvertureBases : public ::testing::Test {
 protected:
  void SetUp() override {
    ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
    const char* racine = std::getenv("QL_TEST_TMP");
    Dossier = fs::path(racine ? racine : ::testing::TempDir()) / "reouverture";
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    VerGestionnaireFichier::ReinitialiserSeams();
    VerGestionnaireFichier::Seams().EstSurDisqueAmovible = [this](const String& n) { return n == Amovible; };
    Racine = Possede<TOvMenuItem>(Construire<TOvMenuItem>());
    Items.fill(nullptr);
  }
  void TearDown() override {
    Racine.reset();
    for (Integer n = 1; n <= 20; ++n) ObjRegistre::EcrireValeurSession(u"Base " + IntToStr(n), u"");
    ObjRegistre::EcrireValeurSession(u"NombreBasesMemorisees", u"");
    ObjRegistre::LibererRegistre();
    VerGestionnaireFichier::ReinitialiserSeams();
    fs::remove_all(Dossier);
  }
  String Fichier(const char* nom) {
    std::ofstream(Dossier / nom) << "x";
    return Utf8ToString((Dossier / nom).string());
  }
  void Stocker(Integer N, const std::vector<String>& noms) {
    ObjRegistre::EcrireValeurSession(u"NombreBasesMemorisees", IntToStr(N));
    ObjRegistre::LireNombreBasesMemorisees(10);
    for (std::size_t i = 0; i < 20; ++i)
      ObjRegistre::EcrireValeurSession(u"Base " + IntToStr(Integer(i + 1)), i < noms.size() ? noms[i] : String());
  }
  std::vector<String> Montres() const {
    std::vector<String> r;
    for (TMenuItem* i : Items)
      if (i && i->Visible && i->Caption != u"-" && i->Caption != u"Paramétrage...") r.push_back(i->Caption);
    return r;
  }

  fs::path Dossier;
  String Amovible;
  Possede<TOvMenuItem> Racine;
  TItemsRouvrir Items;
};

TEST_F(ReouvertureBases, EntreesMontreesEtListeCompactee) {
  const String a = Fichier("a.vqx"), b = Fichier("b.vqx"), usb = Fichier("usb.vqx");
  Amovible = usb;
  const String reseau = u"\\\\serveur\\notes\\c.vqx";
  Stocker(12, {a, Utf8ToString((Dossier / "efface.vqx").string()), usb, b, reseau, u" "});
  std::vector<Integer> clics;
  CreerMenuRouvrir(Items, Racine.get(), [&clics](Integer p) { clics.push_back(p); }, nullptr);
  // Twelve hidden entries, a separator, the settings item (no dialog here: disabled).
  ASSERT_EQ(Racine->Count(), 14);
  EXPECT_FALSE(Racine->Items(0)->Visible);
  EXPECT_EQ(Racine->Items(12)->Caption, u"-");
  EXPECT_EQ(Racine->Items(13)->Caption, u"Paramétrage...");
  EXPECT_FALSE(Racine->Items(13)->Enabled);

  MettreAJourMenuRouvrir(Items, false);
  // A file gone and a file on a removable drive are left out; a network name is not looked at;
  // with twelve places the first nine numbers take a leading space.
  EXPECT_EQ(Montres(), (std::vector<String>{u" 1:  " + a, u" 2:  " + b, u" 3:  " + reseau}));
  const std::vector<String> attendus = {a, b, reseau, u" ", u" ", u" "};
  for (std::size_t i = 0; i < attendus.size(); ++i)
    EXPECT_EQ(ObjRegistre::LireBaseMemorisee(Integer(i + 1)), attendus[i]) << i;
  Items[1]->Click();
  EXPECT_EQ(clics, std::vector<Integer>{2});

  // With nine places no space; with dates, the file's date first.
  Stocker(9, {a, b});
  CreerMenuRouvrir(Items, Racine.get(), nullptr, nullptr);
  ASSERT_EQ(Racine->Count(), 11);
  MettreAJourMenuRouvrir(Items, false);
  EXPECT_EQ(Montres(), (std::vector<String>{u"1:  " + a, u"2:  " + b}));
  MettreAJourMenuRouvrir(Items, true);
  const String date = FormatDateTime(TFormatSettings::Courant().ShortDateFormat, DateFichierBase(a));
  EXPECT_EQ(Montres()[0], date + u" - " + a);
}

TEST_F(ReouvertureBases, FichierSupprimeDisparaitALaMiseAJourSuivante) {
  const String a = Fichier("a.vqx"), b = Fichier("b.vqx"), c = Fichier("c.vqx");
  Stocker(5, {a, b, c});
  CreerMenuRouvrir(Items, Racine.get(), nullptr, nullptr);
  MettreAJourMenuRouvrir(Items, true);
  EXPECT_EQ(Montres().size(), 3u);
  fs::remove(Dossier / "b.vqx");
  MettreAJourMenuRouvrir(Items, true);
  ASSERT_EQ(Montres().size(), 2u);
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(1), a);
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(2), c);
  EXPECT_EQ(ObjRegistre::LireBaseMemorisee(3), u" ");
  // No place at all: only the settings item.
  Stocker(0, {});
  CreerMenuRouvrir(Items, Racine.get(), nullptr, nullptr);
  ASSERT_EQ(Racine->Count(), 1);
  EXPECT_EQ(Items[0]->Caption, u"Paramétrage...");
}

}  // namespace ReouvertureBasesTests
}  // namespace ql
