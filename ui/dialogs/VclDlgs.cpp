#include "ui/dialogs/VclDlgs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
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
  if (!LabelToButtonAction.empty()) ADialogue.setLabelText(QFileDialog::Accept, VclDlgs::Q(LabelToButtonAction));
}

bool TChoixRepertoireDialog::Execute() {
  if (!TOpenDialog::Execute()) return false;
  if (Files.empty()) return false;
  FullPath = IncludeTrailingPathDelimiter(Files.front());
  // A folder that cannot become the current one is still the choice.
  if (ActualiseCurrentDir && ::chdir(CheminSysteme(FullPath).c_str()) != 0) return true;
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

  FParcourir = Construire<TOpenDialog>(this);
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

TChoixRepQuillaryDialog::TChoixRepQuillaryDialog(TComposant* AOwner) : TConteneursOpenDialog(AOwner) {
  FChoixDossier = true;
  SetFilter(u"* |*.vqx");
  DefaultExt = u"zzz";
  Options -= TOpenOptions{TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing};
  Options += TOpenOptions{TOpenOption::ofPathMustExist};
  HauteurPanelHaut = 30;
  HauteurPanelMilieu = 330;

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
}

Integer TChoixRepQuillaryDialog::PremierNumero() const {
  return VclDlgs::PremierNumero(PontQt::DepuisQString(FPremierNumero->text()));
}

void TChoixRepQuillaryDialog::SetPremierNumero(Integer AValeur) { FPremierNumero->setText(QString::number(AValeur)); }

bool TChoixRepQuillaryDialog::Renumerotation() const { return FRenumerotation->isChecked(); }

void TChoixRepQuillaryDialog::AvantAffichage(QFileDialog& ADialogue) {
  // Folders are chosen; the teacher grade files are shown dimmed beside them.
  ADialogue.setLabelText(QFileDialog::Accept,
                         VclDlgs::Q(LabelToButtonAction.empty() ? LoadResString(VclDlgs_RS_Generer) : LabelToButtonAction));
  ADialogue.setNameFilter(QStringLiteral("* (*.vqx)"));
  if (auto* boutons = ADialogue.findChild<QDialogButtonBox*>())
    if (QPushButton* annuler = boutons->button(QDialogButtonBox::Cancel)) annuler->setVisible(true);
  TConteneursOpenDialog::AvantAffichage(ADialogue);
}

bool TChoixRepQuillaryDialog::Execute() {
  if (!TConteneursOpenDialog::Execute()) return false;
  if (Files.empty()) return false;
  FullPath = IncludeTrailingPathDelimiter(Files.front());
  return true;
}

}  // namespace ql
