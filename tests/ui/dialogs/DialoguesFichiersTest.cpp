// File and folder dialogs with a scripted answer (nothing waits for a person), their headless
// rules, and the common print options that use the dialogs' default folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QFileDialog>
#include <QBrush>
#include <QFileSystemModel>
#include <QAbstractProxyModel>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/rtl/FileUtils.h"
#include "ui/dialogs/ImpressionOptionsCommun.h"
#include "ui/dialogs/OvDialogueSystemeFichiers.h"
#include "ui/dialogs/VclDlgs.h"
#include "ui/vcl/PontQt.h"

namespace DialoguesFichiersTests {

using namespace ql;
namespace fs = std::filesystem;

// Installs a scripted runner for the dialogs of one test; the toolkit's own comes back after.
class ScriptDialogues {
 public:
  explicit ScriptDialogues(DialoguesFichiers::TExecution AScript)
      : FAncienne(DialoguesFichiers::DefinirExecution(std::move(AScript))) {}
  ~ScriptDialogues() { DialoguesFichiers::DefinirExecution(std::move(FAncienne)); }

 private:
  DialoguesFichiers::TExecution FAncienne;
};

String S(const fs::path& p) { return CheminDepuisSysteme(p.string()); }

// The toolkit's dialog as the scripted run sees it, for a person to look at.
void Capturer(QFileDialog& ADialogue, const std::string& ANom) {
  const char* racine = std::getenv("QL_TEST_TMP");
  const fs::path dossier = fs::path(racine ? racine : testing::TempDir()) / "controles";
  fs::create_directories(dossier);
  ADialogue.resize(760, 560);
  EXPECT_TRUE(ADialogue.grab().save(QString::fromStdString((dossier / (ANom + ".png")).string())));
}

fs::path DossierEssai(const char* nom) {
  const fs::path d = fs::path(testing::TempDir()) / "dialogues_fichiers" / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(VclDlgs, ReglesSansFenetre) {
  EXPECT_EQ(VclDlgs::NomArchiveDeBase(u"C:\\Bases\\Lycee.ver"), u"C:\\Bases\\Lycee(ver).zip");
  EXPECT_EQ(VclDlgs::NomArchiveDeBase(u"/bases/College.vqx"), u"/bases/College(vqx).zip");
  EXPECT_EQ(VclDlgs::PremierNumero(u"12"), 12);
  EXPECT_EQ(VclDlgs::PremierNumero(u""), 1);
  EXPECT_EQ(VclDlgs::PremierNumero(u"1a"), 1);
  for (Char c : {u'0', u'9', Char(8), Char(3), Char(22), Char(24)}) EXPECT_TRUE(VclDlgs::CaracterePermisNumero(c)) << int(c);
  for (Char c : {u'a', u'-', u' ', Char(13)}) EXPECT_FALSE(VclDlgs::CaracterePermisNumero(c)) << int(c);
  const fs::path d = DossierEssai("regles");
  fs::create_directories(d / "sous");
  std::ofstream(d / "fichier.txt") << "x";
  EXPECT_TRUE(VclDlgs::ActionDossierPermise(S(d), u""));
  EXPECT_TRUE(VclDlgs::ActionDossierPermise(S(d), u"sous"));
  EXPECT_FALSE(VclDlgs::ActionDossierPermise(S(d), u"fichier.txt"));  // not a folder: the action waits
  EXPECT_FALSE(VclDlgs::ActionDossierPermise(S(d / "absent"), u""));
  EXPECT_EQ(VclDlgs::DossierChoisi(S(d), u"sous"), S(d / "sous") + u"/");
  EXPECT_EQ(VclDlgs::DossierChoisi(S(d), u""), S(d) + u"/");
  EXPECT_EQ(DialoguesFichiers::FiltresQt(u"Textes|*.txt;*.doc|Tous|*"),
            (std::vector<String>{u"Textes (*.txt *.doc)", u"Tous (*)"}));
  EXPECT_TRUE(DialoguesFichiers::FiltresQt(u"").empty());
}

TEST(VclDlgs, CasesACocherLimiteesADix) {
  Possede<TCustomCheckBoxOpenDialog> d(Construire<TCustomCheckBoxOpenDialog>(nullptr));
  EXPECT_EQ(d->NombreDeParametre(), 4);
  d->SetNombreDeParametre(12);
  EXPECT_EQ(d->NombreDeParametre(), 10);
  EXPECT_EQ(d->ControleParPosition(0), d->GroupBoxParametre());
  EXPECT_EQ(d->GroupBoxParametre()->title(), QStringLiteral("Paramètres"));
  EXPECT_EQ(d->Parametre(3)->text(), QStringLiteral("Parametre 3"));
  EXPECT_EQ(d->Parametre(11), nullptr);
  EXPECT_EQ(d->Parametre(0), nullptr);
  Possede<TParametreZipSaveDialog> zip(Construire<TParametreZipSaveDialog>(nullptr));
  EXPECT_TRUE(zip->EstSauvegarde());
  EXPECT_EQ(zip->GroupBoxParametre()->title(), QStringLiteral("Options de compactage"));
  EXPECT_EQ(zip->Parametre(4)->text(), QStringLiteral("Avec les documents joints"));
  EXPECT_TRUE(zip->ConteneurHaut()->findChild<QLabel*>("LabelBaseACompacter"));
}

TEST(VclDlgs, DialogueDeCompactageAvecSesConteneurs) {
  const fs::path d = DossierEssai("compactage");
  std::ofstream(d / "Lycee.ver") << "base";
  Possede<TParametreZipSaveDialog> zip(Construire<TParametreZipSaveDialog>(nullptr));
  zip->InitialDir = S(d);
  int appels = 0;
  ScriptDialogues script([&](TOpenDialog& ADialogue, QFileDialog& AQt) {
    ++appels;
    if (&ADialogue == zip->ParcourirOpenDialog()) {  // "Parcourir" picks the base
      // Shown at half the monitor's width and a quarter of its height.
      const TPoint place = VclDlgs::PlaceParcourir(VclDlgs::MoniteurDeReference());
      EXPECT_EQ(AQt.pos(), QPoint(place.X, place.Y));
      EXPECT_FALSE(ADialogue.Options.Contains(TOpenOption::ofEnableSizing));
      ADialogue.Files = {S(d / "Lycee.ver")};
      ADialogue.SetFileName(ADialogue.Files.front());
      return true;
    }
    // The containers are inside the toolkit's dialog while it shows, the boxes laid out.
    EXPECT_EQ(AQt.findChild<QWidget*>("MonConteneurHaut"), zip->ConteneurHaut());
    EXPECT_EQ(AQt.findChild<QWidget*>("MonConteneurMilieu"), zip->ConteneurMilieu());
    EXPECT_EQ(zip->HauteurPanelMilieu, 20 * 4 + 30);
    EXPECT_EQ(zip->Parametre(2)->geometry().top(), 40);
    EXPECT_FALSE(zip->Parametre(5)->isVisibleTo(zip->GroupBoxParametre()));
    EXPECT_TRUE(zip->Parametre(4)->isVisibleTo(zip->GroupBoxParametre()));
    zip->Parcourir();
    zip->Parametre(1)->setChecked(true);
    Capturer(AQt, "DialogueCompactage");
    ADialogue.Files = {ADialogue.FileName()};
    return true;
  });
  ASSERT_TRUE(zip->Execute());
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(zip->FileName(), S(d / "Lycee(ver).zip"));
  EXPECT_EQ(zip->PanelChemin()->Caption, u" " + S(d / "Lycee.ver"));
  EXPECT_TRUE(zip->Parametre(1)->isChecked());
  // After the run the containers are the dialog object's again.
  EXPECT_EQ(zip->ConteneurHaut()->parentWidget(), nullptr);
}

TEST(VclDlgs, PlaceDeParcourir) {
  EXPECT_EQ(VclDlgs::PlaceParcourir(Bounds(0, 0, 1920, 1080)), (TPoint{960, 270}));
  EXPECT_EQ(VclDlgs::PlaceParcourir(Bounds(1920, 0, 1280, 1024)), (TPoint{2560, 256}));
  EXPECT_FALSE(VclDlgs::MoniteurDeReference().EstVide());
}

TEST(OvDialogueFichiers, ChoixDeFichiersAvecLesReglagesDonnes) {
  const fs::path d = DossierEssai("choix");
  TOpenOptions vus;
  String titre, libelle;
  QStringList filtres;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  ScriptDialogues script([&](TOpenDialog& ADialogue, QFileDialog& AQt) {
    vus = ADialogue.Options;
    titre = PontQt::DepuisQString(AQt.windowTitle());
    libelle = PontQt::DepuisQString(AQt.labelText(QFileDialog::Accept));
    filtres = AQt.nameFilters();
    mode = AQt.fileMode();
    if (ADialogue.Options.Contains(TOpenOption::ofAllowMultiSelect))
      ADialogue.Files = {S(d / "a.txt"), S(d / "b.txt")};
    else
      ADialogue.Files = {S(d / "choisi.txt")};
    ADialogue.SetFileName(ADialogue.Files.front());
    return true;
  });
  String nom = u"propose.txt";
  ASSERT_TRUE(TOvDialogueFichiers::ChoisirFichier(nom, u"Textes|*.txt", u"txt", S(d), u"Ouvrir un texte", u"Prendre",
                                                  {TOpenOption::ofFileMustExist}, nullptr));
  EXPECT_EQ(nom, S(d / "choisi.txt"));
  EXPECT_EQ(titre, u"Ouvrir un texte");
  EXPECT_EQ(libelle, u"Prendre");
  EXPECT_EQ(filtres, QStringList{QStringLiteral("Textes (*.txt)")});
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(vus, (TOpenOptions{TOpenOption::ofFileMustExist}));
  std::vector<String> fichiers;
  ASSERT_TRUE(TOvDialogueFichiers::ChoisirFichiers(fichiers, u"", u"", u"", u"", u"",
                                                   {TOpenOption::ofAllowMultiSelect}, nullptr));
  EXPECT_EQ(fichiers.size(), 2u);
  EXPECT_EQ(mode, QFileDialog::ExistingFiles);
  // The save dialog's OK label is cut to 80 characters.
  String sauve;
  ASSERT_TRUE(TOvDialogueFichiers::ChoisirFichierPourSauvegarde(sauve, u"", u"", u"", u"", String(100, u'x'), {},
                                                               nullptr));
  EXPECT_EQ(libelle, String(80, u'x'));
}

TEST(OvDialogueFichiers, AnnulerLaisseLesValeurs) {
  ScriptDialogues script([](TOpenDialog&, QFileDialog&) { return false; });
  String nom = u"garde.txt";
  EXPECT_FALSE(TOvDialogueFichiers::ChoisirFichier(nom, u"", u"", u"", u"", u"", {}, nullptr));
  EXPECT_EQ(nom, u"garde.txt");
  String dossier = u"/un/dossier/";
  EXPECT_FALSE(TOvDialogueFichiers::ChoisirRepertoire(dossier, u"", u"", nullptr, false));
  EXPECT_EQ(dossier, u"/un/dossier/");
  std::vector<bool> etats{true, false};
  EXPECT_FALSE(TOvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
      nom, u"", u"zip", u"Groupe", {u"Un", u"Deux"}, etats, 1, u"", u"", {}, nullptr));
  EXPECT_EQ(etats, (std::vector<bool>{true, false}));
}

TEST(OvDialogueFichiers, SauvegardeAvecCasesACocher) {
  ScriptDialogues script([](TOpenDialog& ADialogue, QFileDialog& AQt) {
    auto* zip = dynamic_cast<TParametreZipSaveDialog*>(&ADialogue);
    EXPECT_NE(zip, nullptr);
    if (!zip) return false;
    EXPECT_EQ(AQt.findChild<QWidget*>("MonConteneurHaut"), nullptr);  // no top container here
    EXPECT_EQ(zip->GroupBoxParametre()->title(), QStringLiteral("Options"));
    EXPECT_EQ(zip->NombreDeParametre(), 3);
    EXPECT_EQ(zip->Parametre(2)->text(), QStringLiteral("Deux"));
    EXPECT_TRUE(zip->Parametre(1)->isChecked());
    zip->Parametre(1)->setChecked(false);
    zip->Parametre(3)->setChecked(true);
    ADialogue.Files = {u"/tmp/sortie.zip"};
    ADialogue.SetFileName(ADialogue.Files.front());
    return true;
  });
  String nom;
  std::vector<bool> etats{true, false, false};
  ASSERT_TRUE(TOvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
      nom, u"Archives|*.zip", u"zip", u"Options", {u"Un", u"Deux", u"Trois"}, etats, 2, u"", u"", {}, nullptr));
  EXPECT_EQ(nom, u"/tmp/sortie.zip");
  EXPECT_EQ(etats, (std::vector<bool>{false, false, true}));
}

TEST(OvDialogueFichiers, EnregistrerSousNettoieLeNomEtRetireLeDossierCree) {
  const fs::path d = DossierEssai("enregistrer");
  const fs::path cible = d / "nouveau" / "profond";
  const fs::path ailleurs = d / "ailleurs";
  fs::create_directories(ailleurs);
  String propose, titre, filtre, depart;
  ScriptDialogues script([&](TOpenDialog& ADialogue, QFileDialog& AQt) {
    propose = ADialogue.FileName();
    titre = ADialogue.Title;
    filtre = ADialogue.Filter();
    depart = ADialogue.InitialDir;
    EXPECT_TRUE(fs::is_directory(cible));  // made sure to exist while the dialog shows
    EXPECT_TRUE(ADialogue.Options.Contains(TOpenOption::ofOverwritePrompt));
    ADialogue.Files = {S(ailleurs / "Releve_de_notes_3eme.pdf")};
    ADialogue.SetFileName(ADialogue.Files.front());
    return true;
  });
  String dossier = S(cible);
  String nom = u"Relevé de notes 3ème";
  ASSERT_TRUE(TOvDialogueFichiers::EnregistrerLeFichierSous(dossier, nom, true, u"pdf", u"pdf"));
  EXPECT_EQ(propose, u"Releve_de_notes_3eme");
  EXPECT_EQ(titre, u"Enregistrer les fichiers *pdf sous :");
  EXPECT_EQ(filtre, u"Fichiers PDF|*pdf");
  EXPECT_EQ(depart, S(cible) + u"/");
  EXPECT_EQ(dossier, S(ailleurs));
  EXPECT_EQ(nom, u"Releve_de_notes_3eme");
  // Saved elsewhere: the folders made for the dialog are gone again, up to the first one made.
  EXPECT_FALSE(fs::exists(d / "nouveau"));
}

TEST(OvDialogueFichiers, EnregistrerDansGardeLeDossierChoisi) {
  const fs::path d = DossierEssai("enregistrer_dans");
  const fs::path cible = d / "cree";
  ScriptDialogues script([&](TOpenDialog& ADialogue, QFileDialog&) {
    EXPECT_EQ(ADialogue.Title, u"Enregistrer dans");
    ADialogue.Files = {S(cible)};
    return true;
  });
  String dossier = S(cible);
  const String courant = GetCurrentDir();
  ASSERT_TRUE(TOvDialogueFichiers::EnregistrerLesFichiersDans(dossier, u"ical", false));
  EXPECT_EQ(dossier, S(cible));
  EXPECT_TRUE(fs::is_directory(cible));  // chosen: kept
  EXPECT_EQ(GetCurrentDir(), courant);   // the current folder comes back
}

TEST(OvDialogueFichiers, DossierDeRepliEtSuppression) {
  const fs::path d = DossierEssai("repli");
  EXPECT_EQ(TOvDialogueFichiers::RepertoireFichierLocalParDefaut(u"iCal"),
            IncludeTrailingPathDelimiter(CheminDepuisSysteme(std::getenv("HOME"))) + u"ICAL");
  // A folder that cannot be created falls back to the type's local folder.
  std::ofstream(d / "fichier") << "x";
  const char* ancien = std::getenv("HOME");
  const std::string ancienHome = ancien ? ancien : "";
  ::setenv("HOME", (d / "maison").c_str(), 1);
  String dossier = S(d / "fichier" / "impossible");
  String cree;
  EXPECT_TRUE(OvDialogueSystemeFichiers::AssurerRepertoire(dossier, u"pdf", cree));
  EXPECT_EQ(dossier, S(d / "maison" / "PDF"));
  EXPECT_EQ(cree, S(d / "maison"));
  EXPECT_FALSE(OvDialogueSystemeFichiers::AssurerRepertoire(dossier, u"pdf", cree));  // exists now
  EXPECT_TRUE(cree.empty());
  OvDialogueSystemeFichiers::RetirerRepertoireCree(S(d / "maison" / "PDF"), S(d / "maison"));
  EXPECT_FALSE(fs::exists(d / "maison"));
  ::setenv("HOME", ancienHome.c_str(), 1);
  EXPECT_TRUE(OvDialogueSystemeFichiers::EstDans(u"/a/b/c", u"/a/b"));
  EXPECT_FALSE(OvDialogueSystemeFichiers::EstDans(u"/a/bc", u"/a/b"));
  // Deleting: a file yes, a missing one or a folder no, a link as itself.
  EXPECT_TRUE(TOvDialogueFichiers::SupprimerFichierExistant(S(d / "fichier")));
  EXPECT_FALSE(TOvDialogueFichiers::SupprimerFichierExistant(S(d / "fichier")));
  fs::create_directories(d / "dossier");
  EXPECT_FALSE(TOvDialogueFichiers::SupprimerFichierExistant(S(d / "dossier")));
  fs::create_directory_symlink(d / "dossier", d / "lien");
  EXPECT_TRUE(TOvDialogueFichiers::SupprimerFichierExistant(S(d / "lien")));
  EXPECT_TRUE(fs::is_directory(d / "dossier"));
  String ouvert;
  auto ancienne = OvDialogueSystemeFichiers::DefinirOuvertureExplorateur([&](StringView r) { ouvert = String(r); });
  TOvDialogueFichiers::OuvertureExplorateur(S(d));
  OvDialogueSystemeFichiers::DefinirOuvertureExplorateur(std::move(ancienne));
  EXPECT_EQ(ouvert, S(d));
}

TEST(VclDlgs, DossierDesCopiesDeFichiersDeNotes) {
  Possede<TChoixRepQuillaryDialog> d(Construire<TChoixRepQuillaryDialog>(nullptr));
  const fs::path dossier = DossierEssai("copies");
  EXPECT_EQ(d->FileName(), u"TEXTEBIDON7894456quinaaucunechancedexister.zzz");
  EXPECT_EQ(d->PremierNumero(), 2);
  EXPECT_FALSE(d->EditPremierNumero()->isEnabled());
  EXPECT_TRUE(d->CaseEmail()->isChecked());
  ScriptDialogues script([&](TOpenDialog& ADialogue, QFileDialog& AQt) {
    EXPECT_NE(d->ButtonAction(), nullptr);
    if (!d->ButtonAction()) return false;
    EXPECT_EQ(d->ButtonAction()->text(), QStringLiteral("Générer"));
    EXPECT_EQ(AQt.fileMode(), QFileDialog::Directory);
    d->RadioRenumerotation()->setChecked(true);
    EXPECT_TRUE(d->EditPremierNumero()->isEnabled());
    d->SetPremierNumero(7);
    d->CaseEmail()->setChecked(false);
    EXPECT_FALSE(d->Memo()->isEnabled());
    d->Memo()->setPlainText(QString(600, QLatin1Char('m')));
    Capturer(AQt, "DialogueCopiesFichiersNotes");
    // The bottom container holds its controls exactly; they take its width, the first number
    // at the right end of its line.
    QWidget* bas = d->ConteneurMilieu();
    EXPECT_EQ(bas->height(), d->Memo()->geometry().bottom() + 1 + 5);
    EXPECT_EQ(d->Memo()->width(), bas->width());
    EXPECT_EQ(d->CaseEmail()->width(), bas->width());
    EXPECT_EQ(d->EditPremierNumero()->geometry().right(), bas->width() - 1);
    EXPECT_LT(d->RadioRenumerotation()->geometry().right(), d->EditPremierNumero()->x());
    EXPECT_EQ(d->LabelTitre()->width(), d->ConteneurHaut()->width() - 10);
    // The action and Cancel buttons on one line under the containers.
    auto* boutons = AQt.findChild<QDialogButtonBox*>();
    EXPECT_EQ(boutons->orientation(), Qt::Horizontal);
    EXPECT_GT(boutons->y(), bas->mapTo(&AQt, QPoint(0, bas->height())).y() - 1);
    // Escape typed in the memo closes nothing.
    int rejets = 0;
    QObject::connect(&AQt, &QDialog::rejected, &AQt, [&] { ++rejets; });
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d->Memo(), &echap);
    EXPECT_EQ(rejets, 0);
    ADialogue.Files = {S(dossier)};
    return true;
  });
  ASSERT_TRUE(d->Execute());
  EXPECT_EQ(d->FullPath, S(dossier) + u"/");
  EXPECT_TRUE(d->Renumerotation());
  EXPECT_EQ(d->PremierNumero(), 7);
  EXPECT_EQ(d->Memo()->toPlainText().size(), TChoixRepQuillaryDialog::LongueurMaxMessage);
  EXPECT_EQ(d->ButtonAction(), nullptr);  // went with the toolkit's dialog
}

// The copies' folder dialog closes through its action only, on an existing folder; its file
// list is shortened and its file-name and file-type rows are gone.
TEST(VclDlgs, DossierDesCopiesFermeParSonActionSeulement) {
  EXPECT_EQ(VclDlgs::HauteurListeCopies(300, 25), 200);
  EXPECT_EQ(VclDlgs::HauteurListeCopies(301, 0), 150);
  const fs::path dossier = DossierEssai("copies_action");
  fs::create_directories(dossier / "classe");
  std::ofstream(dossier / "notes.vqx") << "x";
  // The list's height before any reshaping, on a dialog made the same way.
  int hauteurListe = 0, hauteurBouton = 0;
  {
    QFileDialog temoin;
    temoin.setOption(QFileDialog::DontUseNativeDialog, true);
    temoin.setFileMode(QFileDialog::Directory);
    temoin.layout()->activate();
    hauteurListe = temoin.findChild<QWidget*>(QStringLiteral("splitter"))->height();
    hauteurBouton = temoin.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->sizeHint().height();
  }
  Possede<TChoixRepQuillaryDialog> d(Construire<TChoixRepQuillaryDialog>(nullptr));
  d->LabelToButtonAction = u"Lancer";
  d->InitialDir = S(dossier);
  ScriptDialogues script([&](TOpenDialog&, QFileDialog& AQt) {
    QPushButton* action = d->ButtonAction();
    EXPECT_EQ(action->text(), QStringLiteral("Lancer"));
    EXPECT_TRUE(action->isDefault());
    EXPECT_EQ(action->parentWidget(), AQt.findChild<QDialogButtonBox*>());
    QPushButton* ok = AQt.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
    EXPECT_FALSE(ok->isVisibleTo(&AQt));
    EXPECT_FALSE(ok->isDefault());
    for (const char* nom : {"fileNameLabel", "fileNameEdit", "fileTypeLabel", "fileTypeCombo"})
      EXPECT_FALSE(AQt.findChild<QWidget*>(QLatin1String(nom))->isVisibleTo(&AQt)) << nom;
    EXPECT_FALSE(AQt.findChild<QWidget*>(QStringLiteral("fileNameEdit"))->isEnabled());
    EXPECT_FALSE(AQt.findChild<QWidget*>(QStringLiteral("fileTypeCombo"))->isEnabled());
    const QWidget* liste = AQt.findChild<QWidget*>(QStringLiteral("splitter"));
    EXPECT_EQ(liste->minimumHeight(), VclDlgs::HauteurListeCopies(hauteurListe, hauteurBouton));
    EXPECT_EQ(liste->maximumHeight(), liste->minimumHeight());
    // Nothing selected in an existing folder: the action may run.
    EXPECT_TRUE(action->isEnabled());
    // A teacher grade file is listed dimmed, and selecting it leaves nothing selected: the
    // action still names the folder itself.
    const QString vqx = QString::fromStdString((dossier / "notes.vqx").string());
    auto* vue = AQt.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    const auto* proxy = vue ? qobject_cast<const QAbstractProxyModel*>(vue->model()) : nullptr;
    const auto* fs = proxy ? qobject_cast<const QFileSystemModel*>(proxy->sourceModel()) : nullptr;
    if (!fs) {
      ADD_FAILURE() << "no dimming model over the file list";
      return false;
    }
    const QBrush grise = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(proxy->mapFromSource(fs->index(vqx)).data(Qt::ForegroundRole).value<QBrush>(), grise);
    EXPECT_NE(proxy->mapFromSource(fs->index(QString::fromStdString((dossier / "classe").string())))
                  .data(Qt::ForegroundRole)
                  .value<QBrush>(),
              grise);
    AQt.selectFile(vqx);
    for (const QModelIndex& i : vue->selectionModel()->selectedIndexes())
      EXPECT_NE(i.data().toString(), QStringLiteral("notes.vqx"));
    EXPECT_TRUE(action->isEnabled());
    // A folder removed while selected: refused as well.
    fs::create_directories(dossier / "parti");
    AQt.selectFile(QString::fromStdString((dossier / "parti").string()));
    EXPECT_TRUE(action->isEnabled());
    fs::remove(dossier / "parti");
    EXPECT_FALSE(d->ButtonActionClick());
    EXPECT_FALSE(action->isEnabled());
    EXPECT_NE(AQt.result(), QDialog::Accepted);
    // A subfolder: the action closes the dialog with it.
    AQt.selectFile(QString::fromStdString((dossier / "classe").string()));
    EXPECT_TRUE(action->isEnabled());
    Capturer(AQt, "DialogueCopiesFichiersNotesAction");
    EXPECT_TRUE(d->ButtonActionClick());
    return AQt.result() == QDialog::Accepted;
  });
  ASSERT_TRUE(d->Execute());
  EXPECT_EQ(d->FullPath, S(dossier / "classe") + u"/");
  // Cancelled: false, the folder kept.
  ScriptDialogues annule([](TOpenDialog&, QFileDialog&) { return false; });
  EXPECT_FALSE(d->Execute());
  EXPECT_EQ(d->FullPath, S(dossier / "classe") + u"/");
}

TEST(OptionsImpressionCommun, DefautsLectureEtEcriture) {
  TOptionsImpressionCommun defauts;
  EXPECT_EQ(defauts.FRepertoirePDF, TOvDialogueFichiers::RepertoireFichierLocalParDefaut(u"pdf"));
  EXPECT_EQ(defauts.FRepertoireICAL, TOvDialogueFichiers::RepertoireFichierLocalParDefaut(u"ical"));
  EXPECT_FALSE(defauts.FPublipostageAvecEtiquettes);
  EXPECT_EQ(defauts.FNumeroEnteteRemplace, 0u);
  EXPECT_TRUE(defauts.FObjetMailPublipostage.empty());
  // An empty tree keeps every default.
  TProprietes vide;
  TOptionsImpressionCommun lues;
  lues.FObjetMailPublipostage = u"garde";
  lues.LireOptions(vide);
  EXPECT_EQ(lues.FObjetMailPublipostage, u"garde");
  EXPECT_EQ(lues.FRepertoirePDF, defauts.FRepertoirePDF);
  // Written then read: the same five values.
  TOptionsImpressionCommun ecrites;
  ecrites.FRepertoirePDF = u"/srv/pdf";
  ecrites.FRepertoireICAL = u"/srv/ical";
  ecrites.FPublipostageAvecEtiquettes = true;
  ecrites.FNumeroEnteteRemplace = 4000000000u;
  ecrites.FObjetMailPublipostage = u"Réunion parents–professeurs";
  TProprietes arbre;
  ecrites.EcrireOptions(arbre);
  TOptionsImpressionCommun relues;
  relues.LireOptions(arbre);
  EXPECT_EQ(relues.FRepertoirePDF, u"/srv/pdf");
  EXPECT_EQ(relues.FRepertoireICAL, u"/srv/ical");
  EXPECT_TRUE(relues.FPublipostageAvecEtiquettes);
  EXPECT_EQ(relues.FNumeroEnteteRemplace, 4000000000u);
  EXPECT_EQ(relues.FObjetMailPublipostage, u"Réunion parents–professeurs");
  // A key of the wrong kind raises the tree's type error.
  TProprietes faux;
  faux.Ajouter(u"NumeroEnteteRemplace", TProprietes::TypeValeurProp::DepuisChaine(u"3"));
  EXPECT_THROW(relues.LireOptions(faux), Exception);
}

}  // namespace DialoguesFichiersTests
