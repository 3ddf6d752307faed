// The HTML journal file (lines, levels, rotation, backups) and the system log's mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame/JournalEvenements.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileUtils.h"

namespace ql {
namespace {

namespace fs = std::filesystem;

std::string Lire(const String& f) {
  std::ifstream in(CheminSysteme(f), std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

class JournalHtml : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = Utf8ToString(::testing::TempDir()) + u"journal-" +
              Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(CheminSysteme(dossier));
    JournalEvenements::DefinirHorloge([] { return TDateTime(EncodeDate(2026, 3, 9).Valeur + 0.5); });
    journal = IPtr<IJournalEvenementsFichier>(Construire<TJournalEvenementsHTML>(dossier, String(), String()));
    html = dynamic_cast<TJournalEvenementsHTML*>(journal.get());
    journal->DeclarerCategorie(u"Base", u"Base de données", 1, 1, true, String());
  }
  void TearDown() override { JournalEvenements::DefinirHorloge(nullptr); }

  String dossier;
  IPtr<IJournalEvenementsFichier> journal;
  TJournalEvenementsHTML* html;
};

TEST(JournalEvenementsLigne, EchappementDUneChaineDeScript) {
  struct Cas {
    const Char* texte;
    const Char* attendu;
  };
  for (const Cas& c : {Cas{u"a\\b", u"a\\\\b"}, Cas{u"l1\r\nl2", u"l1\\nl2"}, Cas{u"l1\nl2", u"l1\\nl2"},
                       Cas{u"dit \"oui\"", u"dit \\\"oui\\\""}, Cas{u"l'élève", u"l\\'élève"},
                       Cas{u"</SCRIPT>", u"\\x3C/SCRIPT>"}})
    EXPECT_EQ(TJournalEvenementsHTML::EchapperScript(c.texte), c.attendu) << StringToUtf8(c.texte);
  EXPECT_EQ(TJournalEvenementsHTML::LigneEvenement(u"12", u"Base", u"Informations", u"i", u"d\"", u"09/03/2026",
                                                   u"12:00:00:0"),
            u"<SCRIPT>AjouterEvenement (\"12\", \"Base\", \"Informations\", \"i\", \"d\\\"\", "
            u"\"09/03/2026\", \"12:00:00:0\");</SCRIPT>");
}

TEST_F(JournalHtml, EnTetePuisEvenementsSelonLeNiveau) {
  journal->Ajouter(u"Base", u"Informations", 1, u"détail", u"Sauvegarde faite");
  journal->Ajouter(u"Base", u"Informations", 2, u"trop fin", u"ignoré");
  journal->Ajouter(u"Inconnue", u"Informations", 1, u"", u"ignoré");
  const std::string contenu = Lire(html->NomFichier());
  ASSERT_GE(contenu.size(), 9u);
  EXPECT_EQ(contenu.substr(0, 9), "\xEF\xBB\xBF<HTML>");
  EXPECT_NE(contenu.find("<BODY onload=\"Initialisation ()\">"), std::string::npos);
  EXPECT_NE(contenu.find("\"Base de données\", \"Informations\", \"Sauvegarde faite\", \"détail\", "
                         "\"09/03/2026\", \"12:00:00:0\");</SCRIPT>\r\n"),
            std::string::npos);
  EXPECT_EQ(contenu.find("ignoré"), std::string::npos);
  journal->SetNiveau(u"Base", 2);
  journal->Ajouter(u"Base", u"Informations", 2, u"", u"admis");
  EXPECT_NE(Lire(html->NomFichier()).find("admis"), std::string::npos);
}

TEST_F(JournalHtml, PivotementEtSauvegardesLimitees) {
  html->SetTailleMax(100);
  journal->SetNombreMaxSauvegardes(2);
  journal->Ajouter(u"Base", u"Informations", 1, u"", u"premier");
  // Each event now finds the file too large: a backup per event, at most two kept.
  for (int i = 0; i < 3; ++i) {
    JournalEvenements::DefinirHorloge(
        [i] { return TDateTime(EncodeDate(2026, 3, 9).Valeur + EncodeTime(12, 0, Word(i), 0).Valeur); });
    journal->Ajouter(u"Base", u"Informations", 1, u"", u"suivant");
  }
  std::vector<std::string> sauvegardes;
  for (const auto& e : fs::directory_iterator(CheminSysteme(html->Dossier())))
    if (e.path().filename().string().rfind("Backup_", 0) == 0) sauvegardes.push_back(e.path().filename().string());
  std::sort(sauvegardes.begin(), sauvegardes.end());
  EXPECT_EQ(sauvegardes, (std::vector<std::string>{"Backup_09_03_26__12_00_01_000.log",
                                                   "Backup_09_03_26__12_00_02_000.log"}));
  const std::string contenu = Lire(html->NomFichier());
  EXPECT_EQ(contenu.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(contenu.find("\"Interne\", \"Informations\", \"Taille maximale atteinte\", "
                         "\"Sauvegarde dans le fichier : "),
            std::string::npos);
  EXPECT_NE(contenu.find("suivant"), std::string::npos);
}

TEST_F(JournalHtml, AfficherOuvreUneCopieHtml) {
  String ouvert;
  JournalEvenements::DefinirProcedureOuverture([&](const String& f) { ouvert = f; });
  html->SetDossierVue(dossier);
  journal->Afficher();
  JournalEvenements::DefinirProcedureOuverture(nullptr);
  EXPECT_EQ(ExtractFileName(ouvert), u"Journal.html");
  EXPECT_TRUE(FileExists(ouvert));
}

TEST(JournalSysteme, PrioritesEtCategories) {
  std::vector<std::pair<int, std::string>> lignes;
  JournalEvenements::DefinirSortieSysteme([&](int p, const std::string& l) { lignes.emplace_back(p, l); });
  const IPtr<IJournalEvenements> j(Construire<TJournalEvenementsWindows>());
  auto* w = dynamic_cast<TJournalEvenementsWindows*>(j.get());
  for (const Char* c : {u"Sauvegarde", u"Archivage", u"Base", u"Analyse", u"AntiVirus", u"Sécurité"})
    j->DeclarerCategorie(c, c, 1, 1, true, String());
  EXPECT_EQ(w->NumeroCategorie(u"Sécurité"), 9u);
  EXPECT_EQ(w->NumeroCategorie(u"Export"), 8u);
  j->Ajouter(u"Base", u"Erreur", 5, u"le détail", u"l'information");
  JournalEvenements::DefinirSortieSysteme(nullptr);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].second, "Base\r\nl'information\r\nle détail\r\n");
  struct Cas {
    const Char* priorite;
    TTypeEvenementJournal type;
  };
  for (const Cas& c : {Cas{u"Anomalie", TTypeEvenementJournal::Erreur},
                       Cas{u"EchecSecurite", TTypeEvenementJournal::EchecAudit},
                       Cas{u"SuccesSecurite", TTypeEvenementJournal::SuccesAudit},
                       Cas{u"Avertissement", TTypeEvenementJournal::Avertissement},
                       Cas{u"Informations", TTypeEvenementJournal::Information},
                       Cas{u"Erreur", TTypeEvenementJournal::Erreur}})
    EXPECT_EQ(TJournalEvenementsWindows::TypeDePriorite(c.priorite), c.type);
}

// A journal double that counts its calls.
class TJournalCompteur : public TObjetInterfacable, public virtual IJournalEvenements {
 public:
  TJournalCompteur() : TObjetInterfacable(true) {}
  int Ajouts = 0, Categories = 0;
  void Ajouter(const String&, const String&, Cardinal, const String&, const String&) override { ++Ajouts; }
  void DeclarerCategorie(const String&, const String&, Cardinal, Cardinal, bool, const String&) override {
    ++Categories;
  }
  void Afficher() override {}
  void SetNiveau(const String&, Cardinal) override {}
};

TEST(Journaux, UnJournalInactifNEcritPlusMaisDeclareToujours) {
  const IPtr<IJournauxEvenements> j(Construire<TJournaux>());
  auto* html = Construire<TJournalCompteur>();
  auto* systeme = Construire<TJournalCompteur>();
  const IPtr<IJournalEvenements> h(html), s(systeme);
  auto* journaux = dynamic_cast<TJournaux*>(j.get());
  journaux->DefinirJournal(TypeGenreJournalEvenement::GJE_HTML, html);
  journaux->DefinirJournal(TypeGenreJournalEvenement::GJE_Windows, systeme);
  j->SetActif(TypeGenreJournalEvenement::GJE_Windows, false);
  j->Ajouter(u"Base", u"Informations", 1, u"", u"");
  j->DeclarerCategorie(u"Base", u"Base", 1, 1, true, u"");
  EXPECT_EQ(html->Ajouts, 1);
  EXPECT_EQ(systeme->Ajouts, 0);
  EXPECT_EQ(systeme->Categories, 1);
  String nom = u"x";
  j->GetNomFichier(TypeGenreJournalEvenement::GJE_Windows, nom);
  EXPECT_EQ(nom, u"");
}

}  // namespace
}  // namespace ql
