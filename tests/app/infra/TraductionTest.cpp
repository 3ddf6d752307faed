// Translation: "Config.lng", the "CHAINES" and DRC formats, the dictionary and the loading and
// update of a language module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/infra/ChangementDeLangue.h"
#include "app/infra/HooksTraduction.h"
#include "app/infra/TableTraductions.h"
#include "app/infra/Traduction.h"
#include "app/infra/ServeurEssai.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/zip/Zipper.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace {

namespace fs = std::filesystem;

class Langue : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = Utf8ToString(::testing::TempDir()) + u"langue-" +
              Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name()) + u"/";
    fs::remove_all(CheminSysteme(dossier));
    fs::create_directories(CheminSysteme(dossier));
    TChangementDeLangue::DefinirDossier(dossier);
  }
  void TearDown() override { TChangementDeLangue::DefinirDossier(String()); }
  void Ecrire(const Char* nom, const std::string& contenu) {
    std::ofstream f(CheminSysteme(dossier + nom), std::ios::binary);
    f << contenu;
  }
  String Module(const Char* nom, const std::string& chaines) {
    TZipper z;
    z.SetFileName(dossier + nom);
    z.AjouterOctets(std::vector<Byte>(chaines.begin(), chaines.end()), u"CHAINES");
    z.FermerArchive();
    return dossier + nom;
  }
  String dossier;
};

TEST_F(Langue, ConfigLngChoisitLeModule) {
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0, true), u"");
  Ecrire(u"Config.lng", "Defaut=absent.zip\r\n");
  TChangementDeLangue::DefinirDossier(dossier);  // the file is read once: read it again
  EXPECT_THROW(TChangementDeLangue::NomModulePourLaLocale(0, true), Exception);
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0, false), dossier + u"absent.zip");
  Ecrire(u"present.zip", "x");
  Ecrire(u"Config.lng", "fr-FR=present.zip\r\nDefaut=absent.zip\r\nMenuChangementDeLangue=Visible\r\n");
  TChangementDeLangue::DefinirDossier(dossier);
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0x040C, true), dossier + u"present.zip");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  // A first line is never seen as an update folder: the absent module stays refused.
  Ecrire(u"Config.lng", "CheminMiseAJour=http://127.0.0.1:1/\r\nDefaut=absent.zip\r\n");
  TChangementDeLangue::DefinirDossier(dossier);
  EXPECT_THROW(TChangementDeLangue::NomModulePourLaLocale(0, true), Exception);
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

TEST(TableTraductions, ChainesEtDrc) {
  TTableTraductions table;
  Traduction::LireChaines(
      "<chaines><chaine cle=\"Unite_RS_A\">Ligne 1\nLigne &amp; 2</chaine>"
      "<chaine cle=\"unite_rs_a\">doublon</chaine><chaine cle=\"Unite_RS_&lt;B\">B</chaine></chaines>",
      table);
  EXPECT_EQ(table.NombreArticles(), 2);
  EXPECT_EQ(table.ChercherTraduction(u"UNITE_RS_A")->FValeur, u"Ligne 1\r\nLigne & 2");
  EXPECT_NE(table.ChercherTraduction(u"Unite_RS_<B"), nullptr);
  const std::string drc =
      "#define Unite_RS_A 64001\r\n#define Unite_RS_C 64002\r\n#define Unite_RS_D 64003\r\n"
      "STRINGTABLE\r\n{\r\n\tUnite_RS_A,\t\"traduit ailleurs\"\r\n\tUnite_RS_C,\t\"l'\\\"ancien\\\"\\r\\ntexte \xE9\"\r\n}\r\n";
  Traduction::JoindreDrc(drc, ModuleProgramme, table);
  EXPECT_EQ(table.ChercherTraduction(64001, ModuleProgramme)->FValeur, u"Ligne 1\r\nLigne & 2");
  EXPECT_EQ(table.ChercherTraduction(u"Unite_RS_C")->FValeur, u"l'\"ancien\"\r\ntexte é");
  EXPECT_EQ(table.ChercherTraduction(u"Unite_RS_D"), nullptr);
  EXPECT_THROW(Traduction::JoindreDrc("#define Unite_RS_A 64009\r\n", ModuleProgramme, table), Exception);
}

TEST_F(Langue, ChargerUnModuleTraduitLesChaines) {
  EXPECT_EQ(Traduction::ChaineRessource(u"Essai_RS_Bonjour", u"Bonjour"), u"Bonjour");
  const String anglais = Module(u"en.zip", "<chaine cle=\"Essai_RS_Bonjour\">Hello</chaine>");
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(anglais, nullptr));
  EXPECT_EQ(Traduction::ChaineRessource(u"Essai_RS_Bonjour", u"Bonjour"), u"Hello");
  EXPECT_EQ(Traduction::ChaineRessource(u"Essai_RS_Absent", u"Texte du programme"), u"Texte du programme");
  // A module without texts is refused and the language stays.
  const String vide = Module(u"vide.zip", "rien");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(vide, nullptr));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(dossier + u"absent.zip", nullptr));
  EXPECT_EQ(Traduction::ChaineRessource(u"Essai_RS_Bonjour", u"Bonjour"), u"Hello");
}

TEST_F(Langue, MiseAJourSelonLeMd5) {
  for (const char* v : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(v);
  Ecrire(u"fr.zip", "contenu");
  // MD5 of "contenu".
  const std::string md5 = "a692357425e2f4b186636edc85908146";
  std::vector<String> traces;
  const TTraceurLangue tracer = [&](const String& l) { traces.push_back(l); };
  {
    essais::TServeurHttpEssai serveur({essais::Reponse("200 OK", md5)});
    const String web = u"http://127.0.0.1:" + IntToStr(serveur.Port()) + u"/maj/";
    EXPECT_TRUE(TChangementDeLangue::MettreAJour(web, dossier + u"fr.zip", tracer));
    EXPECT_EQ(serveur.Requetes.size(), 1u);
  }
  ASSERT_EQ(traces.size(), 3u);
  EXPECT_EQ(traces[1], dossier + u"fr.zip MD5 OK, pas de MAJ");
  traces.clear();
  {
    essais::TServeurHttpEssai serveur({essais::Reponse("200 OK", md5 + "\r\n"), essais::Reponse("200 OK", "neuf")});
    const String web = u"http://127.0.0.1:" + IntToStr(serveur.Port()) + u"/maj/";
    EXPECT_TRUE(TChangementDeLangue::MettreAJour(web, dossier + u"fr.zip", tracer));
    EXPECT_EQ(serveur.Requetes.size(), 2u);
  }
  EXPECT_EQ(traces[1], dossier + u"fr.zip MD5 invalide, mise à jour nécessaire");
  std::ifstream f(CheminSysteme(dossier + u"fr.zip"));
  std::string contenu;
  f >> contenu;
  EXPECT_EQ(contenu, "neuf");
}

// A download that cannot be put on disk leaves the module as it was and no file beside it.
TEST_F(Langue, UneMiseAJourQuiEchoueGardeLeModule) {
  for (const char* v : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(v);
  for (TypeOperationFichier panne : {TypeOperationFichier::ofCreation, TypeOperationFichier::ofEcriture,
                                     TypeOperationFichier::ofVidage, TypeOperationFichier::ofRenommage}) {
    SCOPED_TRACE(static_cast<int>(panne));
    Ecrire(u"fr.zip", "contenu");
    essais::TServeurHttpEssai serveur({essais::Reponse("200 OK", "autre md5"), essais::Reponse("200 OK", "neuf")});
    const String web = u"http://127.0.0.1:" + IntToStr(serveur.Port()) + u"/maj/";
    PannesFichiers::Armer(panne, 1);
    EXPECT_FALSE(TChangementDeLangue::MettreAJour(web, dossier + u"fr.zip", nullptr));
    EXPECT_TRUE(PannesFichiers::Declenchee());
    PannesFichiers::Desarmer();
    std::ifstream f(CheminSysteme(dossier + u"fr.zip"));
    std::string contenu;
    f >> contenu;
    EXPECT_EQ(contenu, "contenu");
    EXPECT_EQ(std::distance(fs::directory_iterator(CheminSysteme(dossier)), fs::directory_iterator()), 1);
  }
}

QL_RESOURCESTRING(Essai_RS_Fenetre, u"Fenêtre");
QL_RESOURCESTRING(Essai_RS_SansTraduction, u"Texte du programme");

TEST_F(Langue, LesRoutinesDuRuntimePassentParLaTraductionUneFoisRedirigees) {
  // The program's own module: its DRC gives the numbered strings.
  Ecrire(u"DRC",
         "#define Essai_RS_Fenetre 64100\r\n#define Essai_RS_Numero 64101\r\n"
         "STRINGTABLE\r\n{\r\n\tEssai_RS_Fenetre,\t\"Fen\xEAtre\"\r\n"
         "\tEssai_RS_Numero,\t\"Num\xE9ro %d\"\r\n}\r\n");
  Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(dossier));
  const String module = Module(u"en.zip", "<chaine cle=\"Essai_RS_Fenetre\">Window</chaine>");
  Ecrire(u"Config.lng", "Defaut=en.zip\r\n");
  TChangementDeLangue::DefinirDossier(dossier);

  // Before the redirection: the built-in text, no numbered string, no resource module.
  HooksTraduction::Finaliser();
  EXPECT_EQ(LoadResString(Essai_RS_Fenetre), u"Fenêtre");
  EXPECT_EQ(LoadStr(64101), u"");
  EXPECT_EQ(LoadResourceModule(u"/programme"), 0u);

  std::vector<String> traces;
  THooksTraduction hooks(u"/programme", [&](const String& l) { traces.push_back(l); }, false);
  hooks.Appliquer();
  EXPECT_EQ(LoadStr(64101), u"Numéro %d");
  EXPECT_EQ(FmtLoadStr(64101, {7}), u"Numéro 7");
  EXPECT_EQ(LoadStr(1), u"");
  // Asking for the program's resource module attaches the language module of "Config.lng".
  EXPECT_EQ(LoadResourceModule(u"/autre"), 0u);
  const Cardinal attache = LoadResourceModule(u"/programme");
  EXPECT_NE(attache, 0u);
  EXPECT_NE(attache, ModuleProgramme);
  EXPECT_EQ(LoadResString(Essai_RS_Fenetre), u"Window");
  EXPECT_EQ(LoadResString(Essai_RS_SansTraduction), u"Texte du programme");
  // A "Config.lng" selecting nothing usable is traced, not raised.
  Ecrire(u"Config.lng", "Defaut=absent.zip\r\n");
  TChangementDeLangue::DefinirDossier(dossier);
  EXPECT_EQ(LoadResourceModule(u"/programme"), attache);
  ASSERT_FALSE(traces.empty());
  EXPECT_EQ(traces.back(), u"Fichier Config.lng incorrect");

  hooks.Retirer();
  EXPECT_EQ(LoadResString(Essai_RS_Fenetre), u"Fenêtre");
  EXPECT_EQ(LoadStr(64101), u"");
  Ressources::DefinirModuleProgramme(nullptr);
  EXPECT_THROW(THookPointDEntree(u"LoadResString", u"Autre"), EArgumentException);
  EXPECT_THROW(THookPointDEntree(u"Inconnu", u"InconnuModifiee"), EArgumentException);
}

}  // namespace
}  // namespace ql
