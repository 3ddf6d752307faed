#include "ui/dialogs/VclDlgs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Consts.h"
#include "ui/vcl/PontQt.h"

namespace ql {

QL_RESOURCESTRING(VclDlgs_RS_Parametres, u"Paramètres");
QL_RESOURCESTRING(VclDlgs_RS_AvecLesPhotos, u"Avec les photos");
QL_RESOURCESTRING(VclDlgs_RS_AvecLesLettresTypes, u"Avec les lettres types");
QL_RESOURCESTRING(VclDlgs_RS_AvecLesArchives, u"Avec les courriers archivés");
QL_RESOURCESTRING(VclDlgs_RS_AvecLesDocsJoints, u"Avec les documents joints");
QL_RESOURCESTRING(VclDlgs_RS_OptionsDeCompactage, u"Options de compactage");
QL_RESOURCESTRING(VclDlgs_RS_BaseACompacter, u"Base à compacter");
QL_RESOURCESTRING(VclDlgs_RS_Parcourir, u"Parcourir");
QL_RESOURCESTRING(VclDlgs_RS_Generer, u"Générer");
QL_RESOURCESTRING(VclDlgs_RS_ChoisissezModeNumerotation,
                  u"Choisissez le mode de numérotation des fichiers de notes qui vont être");
QL_RESOURCESTRING(VclDlgs_RS_Generes, u"générés :");
QL_RESOURCESTRING(VclDlgs_RS_NumerotationAutomatique, u"Numérotation automatique (n+1)");
QL_RESOURCESTRING(VclDlgs_RS_Renum__rotationDesFichiers, u"Renumérotation des fichiers de notes à partir du numéro");
QL_RESOURCESTRING(VclDlgs_RS_EnvoyerParEmail, u"Envoyer par e-mail la copie aux professeurs disposant d'un e-mail");
QL_RESOURCESTRING(VclDlgs_RS_MessageDeLEmail, u"Message de l'e-mail (500 caractères max.)");

namespace VclDlgs {

namespace {
QString Q(StringView s) { return PontQt::VersQString(s); }

// Where the file dialog's list sits in its grid: the row holding the list view.
int LigneListe(QGridLayout& AGrille, QFileDialog& ADialogue) {
  QWidget* liste = ADialogue.findChild<QWidget*>(QStringLiteral("splitter"));
  for (int i = 0; i < AGrille.count(); ++i) {
    int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
    AGrille.getItemPosition(i, &ligne, &colonne, &lignes, &colonnes);
    if (liste && AGrille.itemAt(i)->widget() == liste) return ligne;
  }
  return 1;
}

// Moves every item of the grid at or below a row one row down.
void DecalerLignes(QGridLayout& AGrille, int ADepuis) {
  struct TPlace {
    QLayoutItem* Element;
    int Ligne, Colonne, Lignes, Colonnes;
  };
  std::vector<TPlace> places;
  for (int i = AGrille.count() - 1; i >= 0; --i) {
    TPlace p{};
    AGrille.getItemPosition(i, &p.Ligne, &p.Colonne, &p.Lignes, &p.Colonnes);
    if (p.Ligne < ADepuis) continue;
    p.Element = AGrille.takeAt(i);
    places.push_back(p);
  }
  for (const TPlace& p : places) AGrille.addItem(p.Element, p.Ligne + 1, p.Colonne, p.Lignes, p.Colonnes);
}

// A folder is chosen, never typed: the file-name and file-type rows go, and what takes input
// there is disabled too.
void MasquerLignesFichier(QFileDialog& ADialogue) {
  for (const char* nom : {"fileNameLabel", "fileTypeLabel"})
    if (auto* w = ADialogue.findChild<QWidget*>(QLatin1String(nom))) w->hide();
  for (const char* nom : {"fileNameEdit", "fileTypeCombo"})
    if (auto* w = ADialogue.findChild<QWidget*>(QLatin1String(nom))) {
      w->hide();
      w->setEnabled(false);
    }
}
}  // namespace

Integer PremierNumero(StringView ATexte) {
  Integer valeur = 0;
  return TryStrToInt(ATexte, valeur) ? valeur : 1;
}

bool CaracterePermisNumero(Char ACaractere) {
  return (ACaractere >= u'0' && ACaractere <= u'9') || ACaractere == 8 || ACaractere == 3 || ACaractere == 22 ||
         ACaractere == 24;
}

bool ActionDossierPermise(StringView ADossierCourant, StringView ANomSelectionne) {
  if (ANomSelectionne.empty()) return DirectoryExists(ADossierCourant);
  return DirectoryExists(IncludeTrailingPathDelimiter(ADossierCourant) + String(ANomSelectionne));
}

String DossierChoisi(StringView ADossierCourant, StringView ANomSelectionne) {
  String dossier = IncludeTrailingPathDelimiter(ADossierCourant);
  if (!ANomSelectionne.empty()) dossier = IncludeTrailingPathDelimiter(dossier + String(ANomSelectionne));
  return dossier;
}

String NomArchiveDeBase(StringView ABase) {
  const String extension = ExtractFileExt(ABase);
  String sansExtension(ABase.substr(0, ABase.size() - std::min<std::size_t>(ABase.size(), 4)));
  String ext = extension.empty() ? String() : extension.substr(1);
  return sansExtension + u"(" + ext + u").zip";
}

}  // namespace VclDlgs

// ---------------------------------------------------------------------------------------------
// The folder chooser

TChoixRepertoireDialog::TChoixRepertoireDialog(TComposant* AOwner) : TOpenDialog(AOwner) {
  FChoixDossier = true;
  DefaultExt = u"zzz";
  Options -= TOpenOptions{TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing};
  Options += TOpenOptions{TOpenOption::ofPathMustExist};
}

void TChoixRepertoireDialog::AvantAffichage(QFileDialog& ADialogue) {
  ADialogue.setOption(QFileDialog::ShowDirsOnly, true);
  VclDlgs::MasquerLignesFichier(ADialogue);
  if (!LabelToButtonAction.empty()) ADialogue.setLabelText(QFileDialog::Accept, VclDlgs::Q(LabelToButtonAction));
}

bool TChoixRepertoireDialog::Execute() {
  if (!TOpenDialog::Execute()) return false;
  if (Files.empty()) return false;
  FullPath = IncludeTrailingPathDelimiter(Files.front());
  // A folder that cannot become the current one is still the choice.
  if (ActualiseCurrentDir && !SetCurrentDir(FullPath)) return true;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Dialogs whose OK button takes another caption

TCustomizeOpenDialog::TCustomizeOpenDialog(TComposant* AOwner, TSurAffichage ASurAffichage)
    : TOpenDialog(AOwner), FSurAffichage(std::move(ASurAffichage)) {}

void TCustomizeOpenDialog::AvantAffichage(QFileDialog& ADialogue) {
  if (FSurAffichage) FSurAffichage(*this, ADialogue);
}

TCustomizeSaveDialog::TCustomizeSaveDialog(TComposant* AOwner, TSurAffichage ASurAffichage)
    : TSaveDialog(AOwner), FSurAffichage(std::move(ASurAffichage)) {}

void TCustomizeSaveDialog::AvantAffichage(QFileDialog& ADialogue) {
  if (FSurAffichage) FSurAffichage(*this, ADialogue);
}

// ---------------------------------------------------------------------------------------------
// Containers

// Fires the resize events after each change of the dialog's size.
struct TCustomConteneursOpenDialog::TFiltre : QObject {
  explicit TFiltre(TCustomConteneursOpenDialog& ADialogue) : Dialogue(ADialogue) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Resize) {
      if (Dialogue.OnRedimensionnementHaut) Dialogue.OnRedimensionnementHaut(&Dialogue);
      if (Dialogue.OnRedimensionnementMilieu) Dialogue.OnRedimensionnementMilieu(&Dialogue);
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }
  TCustomConteneursOpenDialog& Dialogue;
};

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(TComposant* AOwner)
    : TOpenDialog(AOwner), FHaut(std::make_unique<QWidget>()), FMilieu(std::make_unique<QWidget>()),
      FFiltre(std::make_unique<TFiltre>(*this)) {
  FHaut->setObjectName(QStringLiteral("MonConteneurHaut"));
  FMilieu->setObjectName(QStringLiteral("MonConteneurMilieu"));
  Options -= TOpenOptions{TOpenOption::ofOldStyleDialog};
}

TCustomConteneursOpenDialog::~TCustomConteneursOpenDialog() = default;

void TCustomConteneursOpenDialog::AvantAffichage(QFileDialog& ADialogue) {
  auto* grille = qobject_cast<QGridLayout*>(ADialogue.layout());
  if (!grille) return;
  const int colonnes = std::max(1, grille->columnCount());
  if (PanelHautVisible) {
    VclDlgs::DecalerLignes(*grille, 0);
    FHaut->setFixedHeight(HauteurPanelHaut);
    grille->addWidget(FHaut.get(), 0, 0, 1, colonnes);
    FHaut->show();
  }
  if (PanelMilieuVisible) {
    const int sous = VclDlgs::LigneListe(*grille, ADialogue) + 1;
    VclDlgs::DecalerLignes(*grille, sous);
    FMilieu->setFixedHeight(HauteurPanelMilieu);
    grille->addWidget(FMilieu.get(), sous, 0, 1, colonnes);
    FMilieu->show();
  }
  ADialogue.installEventFilter(FFiltre.get());
}

void TCustomConteneursOpenDialog::ApresAffichage(QFileDialog& ADialogue, bool) {
  // The containers are the dialog object's: taken back before the toolkit's dialog goes.
  ADialogue.removeEventFilter(FFiltre.get());
  for (QWidget* conteneur : {FHaut.get(), FMilieu.get()}) {
    if (ADialogue.layout()) ADialogue.layout()->removeWidget(conteneur);
    conteneur->hide();
    conteneur->setParent(nullptr);
  }
  Options -= TOpenOptions{TOpenOption::ofEnableSizing};
}

// ---------------------------------------------------------------------------------------------
// Check boxes

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(TComposant* AOwner) : TCustomConteneursOpenDialog(AOwner) {
  HauteurPanelMilieu = 30;
  PanelHautVisible = false;
  PanelMilieuVisible = true;
  auto* disposition = new QVBoxLayout(ConteneurMilieu());
  disposition->setContentsMargins(0, 0, 0, 0);
  FGroupe = new QGroupBox(VclDlgs::Q(LoadResString(VclDlgs_RS_Parametres)));
  FGroupe->setObjectName(QStringLiteral("GroupBoxParametres"));
  FGroupe->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
  disposition->addWidget(FGroupe);
  for (Integer i = 0; i < VclDlgs::NombreMaxParametres; ++i) {
    auto* c = new QCheckBox(QStringLiteral("Parametre %1").arg(i + 1), FGroupe);
    c->setObjectName(QStringLiteral("Parametre%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    c->setStyleSheet(QStringLiteral("font-weight: normal;"));
    FCases[static_cast<std::size_t>(i)] = c;
  }
}

void TCustomCheckBoxOpenDialog::SetNombreDeParametre(Integer AValeur) {
  FNombre = std::clamp<Integer>(AValeur, 0, VclDlgs::NombreMaxParametres);
}

QCheckBox* TCustomCheckBoxOpenDialog::Parametre(Integer AIndice) const {
  if (AIndice < 1 || AIndice > VclDlgs::NombreMaxParametres) return nullptr;
  return FCases[static_cast<std::size_t>(AIndice - 1)];
}

QWidget* TCustomCheckBoxOpenDialog::ControleParPosition(Integer APosition) const {
  if (APosition == 0) return FGroupe;
  return Parametre(APosition);
}

void TCustomCheckBoxOpenDialog::AvantAffichage(QFileDialog& ADialogue) {
  HauteurPanelMilieu = 20 * FNombre + 30;
  const int largeur = std::max(100, ADialogue.width() - 40);
  for (Integer i = 1; i <= VclDlgs::NombreMaxParametres; ++i) {
    QCheckBox* c = Parametre(i);
    c->setGeometry(10, 20 * i, largeur - 15, 17);
    c->setVisible(i <= FNombre);
  }
  TCustomConteneursOpenDialog::AvantAffichage(ADialogue);
}

TCustomCheckBoxSaveDialog::TCustomCheckBoxSaveDialog(TComposant* AOwner) : TCustomCheckBoxOpenDialog(AOwner) {
  FSauvegarde = true;
}

// ---------------------------------------------------------------------------------------------
// The panel of an in-place entry and the compaction dialog

void TPanelEdit::RectangleEdition(Integer, TRect& ARect) { ARect = ClientRect(); }

namespace VclDlgs {

TPoint PlaceParcourir(const TRect& AMoniteur) {
  return {AMoniteur.Left + AMoniteur.Width() / 2, AMoniteur.Top + AMoniteur.Height() / 4};
}

TRect MoniteurDeReference() {
  const QScreen* ecran = nullptr;
  if (const QWidget* active = QApplication::activeWindow()) ecran = active->screen();
  if (!ecran)
    if (const TApplication* a = ApplicationVcl::Application())
      if (a->MainForm() && a->MainForm()->Widget()) ecran = a->MainForm()->Widget()->screen();
  if (!ecran && !QGuiApplication::screens().isEmpty()) ecran = QGuiApplication::screens().first();
  return ecran ? PontQt::DepuisQRect(ecran->geometry()) : TRect{};
}

// The open dialog of "Parcourir": shown at its place on the reference monitor.
class TParcourirOpenDialog : public TOpenDialog {
  QL_CLASS(TParcourirOpenDialog, TOpenDialog)

 public:
  using TOpenDialog::TOpenDialog;

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override {
    const TRect moniteur = MoniteurDeReference();
    if (moniteur.EstVide()) return;
    const TPoint p = PlaceParcourir(moniteur);
    ADialogue.move(p.X, p.Y);
  }
};

}  // namespace VclDlgs

struct TParametreZipSaveDialog::TFiltreChemin : QObject {
  explicit TFiltreChemin(TParametreZipSaveDialog& ADialogue) : Dialogue(ADialogue) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::MouseButtonDblClick) {
      Dialogue.EditerChemin();
      return true;
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }
  TParametreZipSaveDialog& Dialogue;
};

TParametreZipSaveDialog::TParametreZipSaveDialog(TComposant* AOwner)
    : TCustomCheckBoxSaveDialog(AOwner), FFiltreChemin(std::make_unique<TFiltreChemin>(*this)) {
  HauteurPanelHaut = 25;
  PanelHautVisible = true;
  SetNombreDeParametre(4);
  GroupBoxParametre()->setTitle(VclDlgs::Q(LoadResString(VclDlgs_RS_OptionsDeCompactage)));
  const TResStringRec* libelles[] = {&VclDlgs_RS_AvecLesPhotos, &VclDlgs_RS_AvecLesLettresTypes,
                                     &VclDlgs_RS_AvecLesArchives, &VclDlgs_RS_AvecLesDocsJoints};
  for (Integer i = 0; i < 4; ++i) Parametre(i + 1)->setText(VclDlgs::Q(LoadResString(*libelles[i])));

  auto* ligne = new QHBoxLayout(ConteneurHaut());
  ligne->setContentsMargins(0, 0, 0, 0);
  auto* etiquette = new QLabel(VclDlgs::Q(LoadResString(VclDlgs_RS_BaseACompacter)));
  etiquette->setObjectName(QStringLiteral("LabelBaseACompacter"));
  etiquette->setFixedWidth(93);
  etiquette->setContentsMargins(0, 5, 0, 0);
  ligne->addWidget(etiquette);
  FChemin = Construire<TPanelEdit>(this);
  FChemin->SetName(u"PanelChemin");
  FChemin->Color = clWhite;
  FChemin->SetBevelOuter(TBevelCut::bvLowered);
  FChemin->SetBevelInner(TBevelCut::bvLowered);
  FChemin->Alignment = TAlignment::taLeftJustify;
  FChemin->SetParentWidget(ConteneurHaut());
  ligne->addWidget(FChemin->Widget(), 1);
  FChemin->Widget()->installEventFilter(FFiltreChemin.get());
  FBoutonParcourir = new QPushButton(VclDlgs::Q(LoadResString(VclDlgs_RS_Parcourir)));
  FBoutonParcourir->setObjectName(QStringLiteral("BoutonParcourir"));
  FBoutonParcourir->setFixedSize(80, 25);
  ligne->addSpacing(10);
  ligne->addWidget(FBoutonParcourir);
  QObject::connect(FBoutonParcourir, &QPushButton::clicked, FBoutonParcourir, [this] { Parcourir(); });

  FParcourir = Construire<VclDlgs::TParcourirOpenDialog>(this);
  FParcourir->SetName(u"ParcourirOpenDialog");
}


TParametreZipSaveDialog::~TParametreZipSaveDialog() {
  if (FChemin && FChemin->Widget()) FChemin->Widget()->removeEventFilter(FFiltreChemin.get());
}

void TParametreZipSaveDialog::AvantAffichage(QFileDialog& ADialogue) {
  TCustomCheckBoxSaveDialog::AvantAffichage(ADialogue);
}

void TParametreZipSaveDialog::ApresAffichage(QFileDialog& ADialogue, bool AConfirme) {
  TCustomCheckBoxSaveDialog::ApresAffichage(ADialogue, AConfirme);
}

void TParametreZipSaveDialog::Parcourir() {
  FParcourir->Options = Options - TOpenOptions{TOpenOption::ofEnableSizing};
  if (!FParcourir->Execute()) return;
  const String base = FParcourir->FileName();
  FChemin->Caption = u" " + base;
  FChemin->Invalidate();
  SetFileName(VclDlgs::NomArchiveDeBase(base));
  if (DialogueQt()) DialogueQt()->selectFile(VclDlgs::Q(ExtractFileName(FileName())));
}

void TParametreZipSaveDialog::EditerChemin() {
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  String texte = FChemin->Caption;
  if (EditerDansControle(FChemin, 255, true, false, nullptr, touche, texte)) {
    FChemin->Caption = texte;
    FChemin->Invalidate();
  }
}

// ---------------------------------------------------------------------------------------------
// The edition's folder of generated copies

Integer VclDlgs::HauteurConteneurCopies(const TRect& AMemo) { return AMemo.Bottom + 5; }

Integer VclDlgs::HauteurListeCopies(Integer AHauteurListe, Integer AHauteurBouton) {
  return AHauteurListe / 2 + 2 * AHauteurBouton;
}

struct TChoixRepQuillaryDialog::TFiltreCopies : QObject {
  explicit TFiltreCopies(TChoixRepQuillaryDialog& ADialogue) : Dialogue(ADialogue) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Resize) Dialogue.AjusterLargeurs();
    // The class library's silent abort: the dialog never sees an Escape typed in the memo.
    if (AObjet == Dialogue.FMemo && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Escape) {
      AEvenement->accept();
      return true;
    }
    return QObject::eventFilter(AObjet, AEvenement);
  }
  TChoixRepQuillaryDialog& Dialogue;
};

TChoixRepQuillaryDialog::~TChoixRepQuillaryDialog() {
  for (QObject* o : {static_cast<QObject*>(ConteneurHaut()), static_cast<QObject*>(ConteneurMilieu()),
                     static_cast<QObject*>(FMemo)})
    if (o) o->removeEventFilter(FFiltreCopies.get());
}

void TChoixRepQuillaryDialog::AjusterLargeurs() {
  // Every control of a container takes its width; the first number stays at the right end of
  // its line, beside the renumbering choice.
  const int haut = ConteneurHaut()->width(), bas = ConteneurMilieu()->width();
  FTitre->resize(haut - FTitre->x(), FTitre->height());
  for (QWidget* w : std::initializer_list<QWidget*>{FLabelNumerotation, FAutomatique, FEmail, FLabelMessage, FMemo})
    w->resize(bas - w->x(), w->height());
  const QRect numero = FPremierNumero->geometry();
  FPremierNumero->move(std::max(0, bas - numero.width()), numero.y());
  FRenumerotation->resize(std::max(0, FPremierNumero->x() - 5 - FRenumerotation->x()), FRenumerotation->height());
}

TChoixRepQuillaryDialog::TChoixRepQuillaryDialog(TComposant* AOwner)
    : TConteneursOpenDialog(AOwner), FFiltreCopies(std::make_unique<TFiltreCopies>(*this)) {
  FChoixDossier = true;
  SetFilter(u"* |*.vqx");
  DefaultExt = u"zzz";
  Options -= TOpenOptions{TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing};
  Options += TOpenOptions{TOpenOption::ofPathMustExist};
  HauteurPanelHaut = 30;

  FTitre = new QLabel(QStringLiteral("Choisissez le répertoire de génération des copies pour les X professeurs sélectionnés :"),
                      ConteneurHaut());
  FTitre->setObjectName(QStringLiteral("LabelTitre"));
  FTitre->setWordWrap(true);
  FTitre->setStyleSheet(QStringLiteral("font-weight: bold;"));
  FTitre->setGeometry(10, 5, 600, 20);

  QWidget* bas = ConteneurMilieu();
  FLabelNumerotation = new QLabel(VclDlgs::Q(LoadResString(VclDlgs_RS_ChoisissezModeNumerotation)) + QLatin1Char('\n') +
                                      VclDlgs::Q(LoadResString(VclDlgs_RS_Generes)),
                                  bas);
  FLabelNumerotation->setObjectName(QStringLiteral("LabelNumerotation"));
  FLabelNumerotation->setWordWrap(true);
  FLabelNumerotation->setStyleSheet(QStringLiteral("font-weight: bold;"));
  FLabelNumerotation->setGeometry(0, 3, 450, 28);
  FAutomatique = new QRadioButton(VclDlgs::Q(LoadResString(VclDlgs_RS_NumerotationAutomatique)), bas);
  FAutomatique->setObjectName(QStringLiteral("RadioAutomatique"));
  FAutomatique->setGeometry(0, 41, 400, 17);
  FAutomatique->setChecked(true);
  FRenumerotation = new QRadioButton(VclDlgs::Q(LoadResString(VclDlgs_RS_Renum__rotationDesFichiers)), bas);
  FRenumerotation->setObjectName(QStringLiteral("RadioRenumerotation"));
  FRenumerotation->setGeometry(0, 68, 400, 17);
  FPremierNumero = new QLineEdit(QStringLiteral("2"), bas);
  FPremierNumero->setObjectName(QStringLiteral("EditPremierNumero"));
  FPremierNumero->setGeometry(405, 66, 40, 20);
  FPremierNumero->setFrame(false);
  FPremierNumero->setEnabled(false);
  FPremierNumero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), FPremierNumero));
  QObject::connect(FRenumerotation, &QRadioButton::toggled, FPremierNumero, &QLineEdit::setEnabled);
  FEmail = new QCheckBox(VclDlgs::Q(LoadResString(VclDlgs_RS_EnvoyerParEmail)), bas);
  FEmail->setObjectName(QStringLiteral("CaseEmail"));
  FEmail->setGeometry(0, 95, 450, 17);
  FEmail->setChecked(true);
  FLabelMessage = new QLabel(VclDlgs::Q(LoadResString(VclDlgs_RS_MessageDeLEmail)), bas);
  FLabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  FLabelMessage->setStyleSheet(QStringLiteral("font-weight: bold;"));
  FLabelMessage->setGeometry(0, 122, 450, 17);
  FMemo = new QPlainTextEdit(bas);
  FMemo->setObjectName(QStringLiteral("MemoMessage"));
  FMemo->setGeometry(0, 142, 450, 140);
  FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // At most LongueurMaxMessage characters: what is typed beyond is taken back.
  QObject::connect(FMemo, &QPlainTextEdit::textChanged, FMemo, [memo = FMemo] {
    const QString texte = memo->toPlainText();
    if (texte.size() <= LongueurMaxMessage) return;
    memo->setPlainText(texte.left(LongueurMaxMessage));
    memo->moveCursor(QTextCursor::End);
  });
  QObject::connect(FEmail, &QCheckBox::toggled, FMemo, [this](bool AActif) {
    FLabelMessage->setEnabled(AActif);
    FMemo->setEnabled(AActif);
  });
  HauteurPanelMilieu = VclDlgs::HauteurConteneurCopies(PontQt::DepuisQRect(FMemo->geometry()));
  for (QObject* o : {static_cast<QObject*>(ConteneurHaut()), static_cast<QObject*>(bas), static_cast<QObject*>(FMemo)})
    o->installEventFilter(FFiltreCopies.get());
}

namespace VclDlgsCopies {
// Asked of the file itself: the model learns what its entries are in the background.
bool EstDossier(const QFileSystemModel& AModele, const QModelIndex& AIndex) {
  return QFileInfo(AModele.filePath(AIndex)).isDir();
}

// The copies' folder dialog lists the teacher grade files beside the folders, dimmed: only a
// folder can be chosen.
class TModeleGrise : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    if (ARole == Qt::ForegroundRole && AIndex.isValid())
      if (const auto* fs = qobject_cast<const QFileSystemModel*>(sourceModel()); fs && !VclDlgsCopies::EstDossier(*fs, mapToSource(AIndex)))
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    return QIdentityProxyModel::data(AIndex, ARole);
  }
};

// A selected item that is not a folder is deselected in both views of the dialog, and the
// (hidden) name field forgets it.
void DeselectionnerFichiers(QFileDialog& ADialogue) {
  bool deselectionne = false;
  for (const char* nom : {"listView", "treeView"}) {
    auto* vue = ADialogue.findChild<QAbstractItemView*>(QLatin1String(nom));
    QItemSelectionModel* selection = vue ? vue->selectionModel() : nullptr;
    if (!selection) continue;
    const auto* modele = qobject_cast<const QAbstractProxyModel*>(vue->model());
    const auto* fs = modele ? qobject_cast<const QFileSystemModel*>(modele->sourceModel()) : nullptr;
    if (!fs) continue;
    for (const QModelIndex& i : selection->selectedIndexes())
      if (i.column() == 0 && !EstDossier(*fs, modele->mapToSource(i))) {
        selection->select(i, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        deselectionne = true;
      }
  }
  if (auto* nom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); nom && deselectionne) nom->clear();
}
}  // namespace VclDlgsCopies

Integer TChoixRepQuillaryDialog::PremierNumero() const {
  return VclDlgs::PremierNumero(PontQt::DepuisQString(FPremierNumero->text()));
}

void TChoixRepQuillaryDialog::SetPremierNumero(Integer AValeur) { FPremierNumero->setText(QString::number(AValeur)); }

bool TChoixRepQuillaryDialog::Renumerotation() const { return FRenumerotation->isChecked(); }

void TChoixRepQuillaryDialog::AvantAffichage(QFileDialog& ADialogue) {
  // Folders are chosen; the teacher grade files are listed beside them.
  ADialogue.setNameFilter(QStringLiteral("* (*.vqx)"));
  ADialogue.setProxyModel(new VclDlgsCopies::TModeleGrise(&ADialogue));
  for (const char* nom : {"listView", "treeView"})
    if (auto* vue = ADialogue.findChild<QAbstractItemView*>(QLatin1String(nom)); vue && vue->selectionModel())
      QObject::connect(vue->selectionModel(), &QItemSelectionModel::selectionChanged, vue,
                       [this, &ADialogue] {
                         VclDlgsCopies::DeselectionnerFichiers(ADialogue);
                         MettreAJourAction();
                       });
  auto* boutons = ADialogue.findChild<QDialogButtonBox*>();
  // The file list keeps half its height plus two button heights: the containers take the rest.
  if (QWidget* liste = ADialogue.findChild<QWidget*>(QStringLiteral("splitter"))) {
    if (ADialogue.layout()) ADialogue.layout()->activate();
    const QPushButton* annuler = boutons ? boutons->button(QDialogButtonBox::Cancel) : nullptr;
    const int hauteurBouton = annuler ? annuler->sizeHint().height() : 0;
    liste->setFixedHeight(VclDlgs::HauteurListeCopies(liste->height(), hauteurBouton));
  }
  VclDlgs::MasquerLignesFichier(ADialogue);
  // The toolkit's OK button goes: the action button takes its place and the default style, so
  // that nothing but the action closes the dialog with an answer.
  FDossierAction.clear();
  FButtonAction = new QPushButton(
      VclDlgs::Q(LabelToButtonAction.empty() ? LoadResString(VclDlgs_RS_Generer) : LabelToButtonAction.substr(0, 255)));
  FButtonAction->setObjectName(QStringLiteral("ButtonAction"));
  if (boutons) {
    if (QPushButton* annuler = boutons->button(QDialogButtonBox::Cancel)) annuler->setVisible(true);
    boutons->addButton(FButtonAction, QDialogButtonBox::ActionRole);
  } else {
    FButtonAction->setParent(&ADialogue);
  }
  FButtonAction->setDefault(true);
  QObject::connect(FButtonAction, &QPushButton::clicked, FButtonAction, [this] { ButtonActionClick(); });
  QObject::connect(&ADialogue, &QFileDialog::directoryEntered, FButtonAction, [this] { MettreAJourAction(); });
  QObject::connect(&ADialogue, &QFileDialog::currentChanged, FButtonAction, [this] { MettreAJourAction(); });
  if (auto* nom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    QObject::connect(nom, &QLineEdit::textChanged, FButtonAction, [this] { MettreAJourAction(); });
  TConteneursOpenDialog::AvantAffichage(ADialogue);
  // The action and Cancel buttons on one line at the bottom, under the containers.
  auto* grille = qobject_cast<QGridLayout*>(ADialogue.layout());
  if (grille && boutons) {
    const int colonnes = std::max(1, grille->columnCount());
    grille->removeWidget(boutons);
    boutons->setOrientation(Qt::Horizontal);
    grille->addWidget(boutons, grille->rowCount(), 0, 1, colonnes);
  }
  // Hidden last: the button box shows its buttons again each time it lays them out.
  if (QPushButton* ok = boutons ? boutons->button(QDialogButtonBox::Open) : nullptr) {
    ok->setDefault(false);
    ok->setAutoDefault(false);
    ok->hide();
  }
  FLabelMessage->setEnabled(FEmail->isChecked());
  FMemo->setEnabled(FEmail->isChecked());
  AjusterLargeurs();
  MettreAJourAction();
}

void TChoixRepQuillaryDialog::ApresAffichage(QFileDialog& ADialogue, bool AConfirme) {
  FButtonAction = nullptr;  // goes with the toolkit's dialog
  TConteneursOpenDialog::ApresAffichage(ADialogue, AConfirme);
}

void TChoixRepQuillaryDialog::LireSelection(String& ADossier, String& ANom) const {
  ADossier.clear();
  ANom.clear();
  const QFileDialog* q = DialogueQt();
  if (!q) return;
  const QDir dossier = q->directory();
  ADossier = PontQt::DepuisQString(dossier.absolutePath());
  const QStringList choisis = q->selectedFiles();
  if (choisis.isEmpty()) return;
  const QString relatif = dossier.relativeFilePath(choisis.first());
  if (relatif != QLatin1String(".")) ANom = PontQt::DepuisQString(relatif.left(127));
}

void TChoixRepQuillaryDialog::MettreAJourAction() {
  if (!FButtonAction) return;
  String dossier, nom;
  LireSelection(dossier, nom);
  FButtonAction->setEnabled(!dossier.empty() && VclDlgs::ActionDossierPermise(dossier, nom));
}

bool TChoixRepQuillaryDialog::ButtonActionClick() {
  QFileDialog* q = DialogueQt();
  if (!q) return false;
  String dossier, nom;
  LireSelection(dossier, nom);
  MettreAJourAction();
  // The closing test: a folder that is not there (a file selected, a folder gone meanwhile)
  // keeps the dialog open.
  if (dossier.empty() || !VclDlgs::ActionDossierPermise(dossier, nom)) return false;
  FDossierAction = VclDlgs::DossierChoisi(dossier, nom);
  static_cast<QDialog*>(q)->done(QDialog::Accepted);
  return true;
}

bool TChoixRepQuillaryDialog::Execute() {
  FDossierAction.clear();
  if (!TConteneursOpenDialog::Execute()) return false;
  if (!FDossierAction.empty()) {
    FullPath = FDossierAction;
    return true;
  }
  if (Files.empty()) return false;
  FullPath = IncludeTrailingPathDelimiter(Files.front());
  return true;
}


// --- message dialog ---


namespace VclDlgs {

String CaptionMessage(TMsgDlgType AType) {
  switch (AType) {
    case TMsgDlgType::mtWarning: return LoadResString(Consts_SMsgDlgWarning);
    case TMsgDlgType::mtError: return LoadResString(Consts_SMsgDlgError);
    case TMsgDlgType::mtInformation: return LoadResString(Consts_SMsgDlgInformation);
    case TMsgDlgType::mtConfirmation: return LoadResString(Consts_SMsgDlgConfirm);
    case TMsgDlgType::mtCustom: break;
  }
  const TApplication* a = ApplicationVcl::Application();
  if (a && !a->Title.empty()) return a->Title;
  return PontQt::DepuisQString(QCoreApplication::applicationName());
}

String LibelleBouton(TMsgDlgBtn ABouton) {
  static const std::array<const TResStringRec*, 12> libelles = {
      &Consts_SYesButton,    &Consts_SNoButton,  &Consts_SOKButton,      &Consts_SCancelButton,   &Consts_SAbortButton, &Consts_SRetryButton,
      &Consts_SIgnoreButton, &Consts_SAllButton, &Consts_SNoToAllButton, &Consts_SYesToAllButton, &Consts_SHelpButton,       &Consts_SCloseButton};
  return LoadResString(*libelles[std::size_t(ABouton)]);
}

String NomBouton(TMsgDlgBtn ABouton) {
  static const std::array<StringView, 12> noms = {u"Yes",   u"No",      u"OK",       u"Cancel", u"Abort", u"Retry",
                                                   u"Ignore", u"All",    u"NoToAll", u"YesToAll", u"Help", u"Close"};
  return String(noms[std::size_t(ABouton)]);
}

TModalResult ResultatBouton(TMsgDlgBtn ABouton) {
  using M = TModalResult;
  static const std::array<M, 12> resultats = {M::mrYes,   M::mrNo,  M::mrOk,      M::mrCancel,   M::mrAbort, M::mrRetry,
                                              M::mrIgnore, M::mrAll, M::mrNoToAll, M::mrYesToAll, M::mrNone,  M::mrClose};
  return resultats[std::size_t(ABouton)];
}

TMsgDlgBtn BoutonParDefaut(TMsgDlgButtons ABoutons) {
  if (ABoutons.Contains(TMsgDlgBtn::mbOK)) return TMsgDlgBtn::mbOK;
  if (ABoutons.Contains(TMsgDlgBtn::mbYes)) return TMsgDlgBtn::mbYes;
  return TMsgDlgBtn::mbRetry;
}

TMsgDlgBtn BoutonAnnulation(TMsgDlgButtons ABoutons) {
  if (ABoutons.Contains(TMsgDlgBtn::mbCancel)) return TMsgDlgBtn::mbCancel;
  if (ABoutons.Contains(TMsgDlgBtn::mbNo)) return TMsgDlgBtn::mbNo;
  return TMsgDlgBtn::mbOK;
}

TDispositionMessage DisposerMessage(TSize AMoyen, TSize ATexte, bool AIcone, const std::vector<Integer>& ALargeursLibelles) {
  // The class library's margins in dialog units (a quarter of the average width, an eighth of
  // the height).
  const Integer margeH = MulDiv(8, AMoyen.cx, 4), margeV = MulDiv(8, AMoyen.cy, 8);
  const Integer espaceH = MulDiv(10, AMoyen.cx, 4), espaceV = MulDiv(10, AMoyen.cy, 8);
  Integer largeurBouton = MulDiv(50, AMoyen.cx, 4);
  for (Integer l : ALargeursLibelles) largeurBouton = std::max(largeurBouton, l);
  const Integer hauteurBouton = MulDiv(14, AMoyen.cy, 8);
  const Integer espaceBoutons = MulDiv(4, AMoyen.cx, 4);
  Integer largeurIconeTexte = ATexte.cx, hauteurIconeTexte = ATexte.cy;
  if (AIcone) {
    largeurIconeTexte += 32 + espaceH;
    hauteurIconeTexte = std::max<Integer>(hauteurIconeTexte, 32);
  }
  const Integer n = Integer(ALargeursLibelles.size());
  const Integer largeurGroupe = n ? largeurBouton * n + espaceBoutons * (n - 1) : 0;
  TDispositionMessage d;
  d.Client = {std::max(largeurIconeTexte, largeurGroupe) + 2 * margeH, hauteurIconeTexte + hauteurBouton + espaceV + 2 * margeV};
  if (AIcone) d.Icone = Bounds(margeH, margeV, 32, 32);
  d.Texte = Bounds(largeurIconeTexte - ATexte.cx + margeH, margeV, ATexte.cx, ATexte.cy);
  Integer x = (d.Client.cx - largeurGroupe) / 2;
  for (Integer i = 0; i < n; ++i) {
    d.Boutons.push_back(Bounds(x, hauteurIconeTexte + margeV + espaceV, largeurBouton, hauteurBouton));
    x += largeurBouton + espaceBoutons;
  }
  return d;
}

String TexteDialogue(StringView ACaption, StringView AMessage, const std::vector<String>& ALibelles) {
  const String trait = String(27, u'-') + u"\n";
  String boutons;
  for (const String& l : ALibelles) {
    for (Char c : l)
      if (c != u'&') boutons += c;
    boutons += u"   ";
  }
  return trait + String(ACaption) + u"\n" + trait + String(AMessage) + u"\n" + trait + boutons + u"\n" + trait;
}

namespace {
TExecutionMessage& ExecutionMessage() {
  static TExecutionMessage execution;
  return execution;
}
}  // namespace

TExecutionMessage DefinirExecutionMessage(TExecutionMessage AExecution) {
  TExecutionMessage avant = std::move(ExecutionMessage());
  ExecutionMessage() = std::move(AExecution);
  return avant;
}

}  // namespace VclDlgs

// Escape answers the cancel button's result; Ctrl+C copies the dialog as text.
struct TMessageForm::TFiltreTouches : public QObject {
  TMessageForm* Fiche = nullptr;
  TModalResult Annulation = TModalResult::mrCancel;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
      Fiche->SetModalResult(Annulation);
      return true;
    }
    if (k->key() == Qt::Key_C && k->modifiers() == Qt::ControlModifier) {
      if (QClipboard* p = QGuiApplication::clipboard()) p->setText(PontQt::VersQString(Fiche->TexteFormulaire()));
      return true;
    }
    return false;
  }
};

TMessageForm::TMessageForm(TComposant* AOwner, StringView AMessage, TMsgDlgType AType, TMsgDlgButtons ABoutons)
    : TFiche(AOwner), FFiltre(std::make_unique<TFiltreTouches>()), FMessage(AMessage) {
  QDialog* d = Dialogue();
  SetCaption(VclDlgs::CaptionMessage(AType));
  const QFont police = PontQt::VersQFont(Font());
  d->setFont(police);
  TCanvas mesure(nullptr);
  mesure.Font = Font();
  // The average character of the class library: the 52 letters' width divided by 52.
  const String lettres = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const TSize moyen{mesure.TextWidth(lettres) / 52, mesure.TextHeight(lettres)};
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const Integer largeurEcran = ecran ? ecran->geometry().width() : 1024;
  const Integer hauteurEcran = ecran ? ecran->geometry().height() : 768;
  TRect texte = Rect(0, 0, largeurEcran / 2, 0);
  mesure.DrawText(AMessage, texte, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  std::vector<TMsgDlgBtn> boutons;
  std::vector<Integer> largeurs;
  for (Integer b = 0; b <= Integer(TMsgDlgBtn::mbClose); ++b)
    if (ABoutons.Contains(TMsgDlgBtn(b))) {
      boutons.push_back(TMsgDlgBtn(b));
      FLibelles.push_back(VclDlgs::LibelleBouton(TMsgDlgBtn(b)));
      String sansEsperluette;
      for (Char c : FLibelles.back())
        if (c != u'&') sansEsperluette += c;
      largeurs.push_back(mesure.TextWidth(sansEsperluette));
    }
  const QStyle::StandardPixmap icones[] = {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                                           QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion};
  const bool avecIcone = AType != TMsgDlgType::mtCustom;
  const VclDlgs::TDispositionMessage disp =
      VclDlgs::DisposerMessage(moyen, {texte.Width(), texte.Height()}, avecIcone, largeurs);
  d->setFixedSize(disp.Client.cx, disp.Client.cy);
  d->move(largeurEcran / 2 - disp.Client.cx / 2, hauteurEcran / 2 - disp.Client.cy / 2);
  if (avecIcone) {
    auto* image = new QLabel(d);
    image->setObjectName(QStringLiteral("Image"));
    image->setPixmap(d->style()->standardIcon(icones[std::size_t(AType)]).pixmap(32, 32));
    image->setGeometry(disp.Icone.Left, disp.Icone.Top, 32, 32);
  }
  auto* message = new QLabel(PontQt::VersQString(AMessage), d);
  message->setObjectName(QStringLiteral("Message"));
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message->setGeometry(disp.Texte.Left, disp.Texte.Top, disp.Texte.Width(), disp.Texte.Height());
  const TMsgDlgBtn parDefaut = VclDlgs::BoutonParDefaut(ABoutons);
  FFiltre->Fiche = this;
  FFiltre->Annulation = VclDlgs::ResultatBouton(VclDlgs::BoutonAnnulation(ABoutons));
  for (std::size_t i = 0; i < boutons.size(); ++i) {
    const TMsgDlgBtn b = boutons[i];
    auto* bouton = new QPushButton(PontQt::VersQString(FLibelles[i]), d);
    bouton->setObjectName(PontQt::VersQString(VclDlgs::NomBouton(b)));
    bouton->setGeometry(disp.Boutons[i].Left, disp.Boutons[i].Top, disp.Boutons[i].Width(), disp.Boutons[i].Height());
    bouton->setAutoDefault(false);
    if (b == parDefaut) {
      bouton->setDefault(true);
      bouton->setFocus();
    }
    // The help button closes nothing (no help system behind it).
    const TModalResult r = VclDlgs::ResultatBouton(b);
    if (r != TModalResult::mrNone) QObject::connect(bouton, &QPushButton::clicked, d, [this, r] { SetModalResult(r); });
  }
  d->installEventFilter(FFiltre.get());
}

String TMessageForm::TexteFormulaire() const { return VclDlgs::TexteDialogue(Caption(), FMessage, FLibelles); }

QPushButton* TMessageForm::Bouton(TMsgDlgBtn ABouton) const {
  return Dialogue() ? Dialogue()->findChild<QPushButton*>(PontQt::VersQString(VclDlgs::NomBouton(ABouton))) : nullptr;
}

Possede<TMessageForm> CreateMessageDialog(StringView AMessage, TMsgDlgType AType, TMsgDlgButtons ABoutons) {
  return Possede<TMessageForm>(Construire<TMessageForm>(nullptr, AMessage, AType, ABoutons));
}

TModalResult MessageDlg(StringView AMessage, TMsgDlgType AType, TMsgDlgButtons ABoutons, Integer) {
  Possede<TMessageForm> f = CreateMessageDialog(AMessage, AType, ABoutons);
  const VclDlgs::TExecutionMessage& execution = VclDlgs::ExecutionMessage();
  return execution ? execution(*f) : f->ShowModal();
}

}  // namespace ql
