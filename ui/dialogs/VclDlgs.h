// The program's file dialogs over the class layer's open and save dialogs: a folder chooser with
// an action button, dialogs whose OK button takes another caption, dialogs with a container above
// and below the standard controls, the variant whose lower container holds up to ten check boxes,
// the save dialog for compacting a base into a zip archive, the edition's dialog choosing where
// copies of teacher grade files are generated, and the panel over which an entry is opened.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/vclpanel.h"
#include "platform/rtl/SetOf.h"
#include "ui/lists/Saisies.h"
#include "ui/vcl/DialoguesFichiers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ql {

namespace VclDlgs {
// The impossible file name and filter that keep the folder chooser's list to folders.
inline constexpr StringView NomFichierBidon = u"TEXTEBIDON7894456quinaaucunechancedexister.zzz";
inline constexpr StringView FiltreBidon = u"Fichiers bidon (*.zzz123456789)|*.zzz123456789";
inline constexpr StringView NePasToucher = u"NE PAS TOUCHER";
inline constexpr Integer NombreMaxParametres = 10;
// The save dialog's OK-button label holds at most 80 characters (longer ones are cut).
inline constexpr Integer LongueurMaxLibelleSauvegarde = 80;
// The renumbering's first number: the edit's value, 1 when it is not a number.
Integer PremierNumero(StringView ATexte);
// Whether a typed character may enter the first number: digits and Backspace (the copy, paste
// and cut shortcuts come as control characters 3, 22 and 24).
bool CaracterePermisNumero(Char ACaractere);
// The folder chooser's action: allowed when the current folder exists and nothing is selected,
// or when the selected name is a folder of the current folder.
bool ActionDossierPermise(StringView ADossierCourant, StringView ANomSelectionne);
// The chosen folder: the current folder plus the selected name when there is one, ending with a
// path delimiter.
String DossierChoisi(StringView ADossierCourant, StringView ANomSelectionne);
// The bottom container of the copies' folder dialog holds its controls exactly: down to the
// memo's bottom edge and 5 more.
Integer HauteurConteneurCopies(const TRect& AMemo);
// The copies' folder dialog shortens its file list to half its height plus two button heights.
Integer HauteurListeCopies(Integer AHauteurListe, Integer AHauteurBouton);
// The archive's name for a base: C:\Bases\Lycee.ver gives C:\Bases\Lycee(ver).zip.
String NomArchiveDeBase(StringView ABase);
// Where "Parcourir" shows its open dialog: at half the monitor's width and a quarter of its
// height, counted from the monitor's corner.
TPoint PlaceParcourir(const TRect& AMoniteur);
// The monitor of the active window, else of the main form, else the first one.
TRect MoniteurDeReference();
}  // namespace VclDlgs

class TChoixRepertoireDialog : public TOpenDialog {
  QL_CLASS(TChoixRepertoireDialog, TOpenDialog)

 public:
  explicit TChoixRepertoireDialog(TComposant* AOwner);
  // Fixed: reads "NE PAS TOUCHER", writing does nothing.
  String FileName() const override { return String(VclDlgs::NePasToucher); }
  void SetFileName(StringView) override {}
  String Filter() const override { return String(VclDlgs::NePasToucher); }
  void SetFilter(StringView) override {}
  bool Execute() override;

  // The chosen folder, ending with a path delimiter.
  String FullPath;
  // The action button's caption; empty: the OK button's.
  String LabelToButtonAction;
  bool ActualiseCurrentDir = true;

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;
};

class TCustomizeOpenDialog : public TOpenDialog {
  QL_CLASS(TCustomizeOpenDialog, TOpenDialog)

 public:
  using TSurAffichage = std::function<void(TOpenDialog&, QFileDialog&)>;
  TCustomizeOpenDialog(TComposant* AOwner, TSurAffichage ASurAffichage);

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;

 private:
  TSurAffichage FSurAffichage;
};

class TCustomizeSaveDialog : public TSaveDialog {
  QL_CLASS(TCustomizeSaveDialog, TSaveDialog)

 public:
  using TSurAffichage = TCustomizeOpenDialog::TSurAffichage;
  TCustomizeSaveDialog(TComposant* AOwner, TSurAffichage ASurAffichage);

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;

 private:
  TSurAffichage FSurAffichage;
};

// Containers above ("MonConteneurHaut") and below ("MonConteneurMilieu") the standard controls.
class TCustomConteneursOpenDialog : public TOpenDialog {
  QL_CLASS(TCustomConteneursOpenDialog, TOpenDialog)

 public:
  explicit TCustomConteneursOpenDialog(TComposant* AOwner);
  ~TCustomConteneursOpenDialog() override;

  QWidget* ConteneurHaut() const { return FHaut.get(); }
  QWidget* ConteneurMilieu() const { return FMilieu.get(); }
  bool PanelHautVisible = true;
  bool PanelMilieuVisible = true;
  Integer HauteurPanelHaut = 50;
  Integer HauteurPanelMilieu = 50;
  // Fired after every resize of the dialog, top first.
  std::function<void(TObject*)> OnRedimensionnementHaut, OnRedimensionnementMilieu;

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;
  void ApresAffichage(QFileDialog& ADialogue, bool AConfirme) override;

 private:
  struct TFiltre;
  std::unique_ptr<QWidget> FHaut;
  std::unique_ptr<QWidget> FMilieu;
  std::unique_ptr<TFiltre> FFiltre;
};

class TConteneursOpenDialog : public TCustomConteneursOpenDialog {
  QL_CLASS(TConteneursOpenDialog, TCustomConteneursOpenDialog)

 public:
  using TCustomConteneursOpenDialog::TCustomConteneursOpenDialog;
};

// A group box "Paramètres" of up to ten check boxes in the lower container.
class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
  QL_CLASS(TCustomCheckBoxOpenDialog, TCustomConteneursOpenDialog)

 public:
  explicit TCustomCheckBoxOpenDialog(TComposant* AOwner);
  Integer NombreDeParametre() const { return FNombre; }
  // At most 10.
  void SetNombreDeParametre(Integer AValeur);
  QGroupBox* GroupBoxParametre() const { return FGroupe; }
  // 1 to 10; nil outside.
  QCheckBox* Parametre(Integer AIndice) const;
  // Position 0 the group box, 1 to 10 the boxes.
  QWidget* ControleParPosition(Integer APosition) const;

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;

 private:
  Integer FNombre = 4;
  QGroupBox* FGroupe = nullptr;  // inside the lower container
  std::array<QCheckBox*, VclDlgs::NombreMaxParametres> FCases{};
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
  QL_CLASS(TCustomCheckBoxSaveDialog, TCustomCheckBoxOpenDialog)

 public:
  explicit TCustomCheckBoxSaveDialog(TComposant* AOwner);
};

// The panel over which an in-place text entry is opened.
class TPanelEdit : public TTymPanel, public IControleFacadeEdition {
  QL_CLASS(TPanelEdit, TTymPanel)

 public:
  using TTymPanel::TTymPanel;
  void RectangleEdition(Integer AMode, TRect& ARect) override;
};

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
  QL_CLASS(TParametreZipSaveDialog, TCustomCheckBoxSaveDialog)

 public:
  explicit TParametreZipSaveDialog(TComposant* AOwner);
  ~TParametreZipSaveDialog() override;
  TOpenDialog* ParcourirOpenDialog() const { return FParcourir; }
  TPanelEdit* PanelChemin() const { return FChemin; }
  // "Parcourir": the base chosen with the dialog's own open dialog names the archive.
  void Parcourir();
  // A double click on the path panel: an in-place entry of at most 255 characters over it.
  void EditerChemin();

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;
  void ApresAffichage(QFileDialog& ADialogue, bool AConfirme) override;

 private:
  TOpenDialog* FParcourir = nullptr;  // owned by the dialog
  TPanelEdit* FChemin = nullptr;      // owned by the dialog
  QPushButton* FBoutonParcourir = nullptr;
  struct TFiltreChemin;
  std::unique_ptr<TFiltreChemin> FFiltreChemin;
};

// The edition's dialog for the folder where copies of teacher grade files are generated.
class TChoixRepQuillaryDialog : public TConteneursOpenDialog {
  QL_CLASS(TChoixRepQuillaryDialog, TConteneursOpenDialog)

 public:
  explicit TChoixRepQuillaryDialog(TComposant* AOwner);
  ~TChoixRepQuillaryDialog() override;
  String FileName() const override { return String(VclDlgs::NomFichierBidon); }
  void SetFileName(StringView) override {}
  bool Execute() override;

  String FullPath;
  // Empty: "Générer".
  String LabelToButtonAction;
  Integer PremierNumero() const;
  void SetPremierNumero(Integer AValeur);
  bool Renumerotation() const;
  QLabel* LabelTitre() const { return FTitre; }
  QLabel* LabelNumerotation() const { return FLabelNumerotation; }
  QLabel* LabelMessage() const { return FLabelMessage; }
  QCheckBox* CaseEmail() const { return FEmail; }
  QPlainTextEdit* Memo() const { return FMemo; }
  QLineEdit* EditPremierNumero() const { return FPremierNumero; }
  QRadioButton* RadioAutomatique() const { return FAutomatique; }
  QRadioButton* RadioRenumerotation() const { return FRenumerotation; }
  // The action button, made with the toolkit's dialog and shown in its button row; nil
  // outside Execute.
  QPushButton* ButtonAction() const { return FButtonAction; }
  // The action: the only way the dialog closes, and only on an existing folder (the current one,
  // or the selected one). False when refused.
  bool ButtonActionClick();
  // The memo's length limit (two pieces of up to 255 characters kept by the caller).
  static constexpr Integer LongueurMaxMessage = 509;

 protected:
  void AvantAffichage(QFileDialog& ADialogue) override;
  void ApresAffichage(QFileDialog& ADialogue, bool AConfirme) override;

 private:
  void AjusterLargeurs();
  // The selection rule: the action is enabled on an existing folder only.
  void MettreAJourAction();
  // The current folder and the selected name of the toolkit's dialog.
  void LireSelection(String& ADossier, String& ANom) const;
  QPushButton* FButtonAction = nullptr;  // owned by the toolkit's dialog
  String FDossierAction;
  QLabel* FTitre = nullptr;
  QLabel* FLabelNumerotation = nullptr;
  QRadioButton* FAutomatique = nullptr;
  QRadioButton* FRenumerotation = nullptr;
  QLineEdit* FPremierNumero = nullptr;
  QCheckBox* FEmail = nullptr;
  QLabel* FLabelMessage = nullptr;
  QPlainTextEdit* FMemo = nullptr;
  // The containers' controls take their width; Escape in the memo closes nothing.
  struct TFiltreCopies;
  std::unique_ptr<TFiltreCopies> FFiltreCopies;
};

// The class library's message dialog: a form built in code with the kind's icon, the text
// wrapped within half the screen's width and a row of standard buttons.
enum class TMsgDlgType : Byte { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn : Byte {
  mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose
};
using TMsgDlgButtons = SetOf<TMsgDlgBtn, 0, 11>;

namespace VclDlgs {
// "Avertissement", "Erreur", "Information", "Confirmation"; the application's title for mtCustom.
String CaptionMessage(TMsgDlgType AType);
String LibelleBouton(TMsgDlgBtn ABouton);
// The button's name ("Yes", "No", "OK"...) and its modal result (none for help).
String NomBouton(TMsgDlgBtn ABouton);
TModalResult ResultatBouton(TMsgDlgBtn ABouton);
// OK when present, else Yes, else Retry.
TMsgDlgBtn BoutonParDefaut(TMsgDlgButtons ABoutons);
// Cancel when present, else No, else OK.
TMsgDlgBtn BoutonAnnulation(TMsgDlgButtons ABoutons);

// Where the parts of a message dialog go, from the font's average character size, the text's
// wrapped size, whether there is an icon and the width of each button's caption.
struct TDispositionMessage {
  TRect Icone;
  TRect Texte;
  std::vector<TRect> Boutons;
  TSize Client;
};
TDispositionMessage DisposerMessage(TSize AMoyen, TSize ATexte, bool AIcone, const std::vector<Integer>& ALargeursLibelles);
// The dialog as text (Ctrl+C copies it): caption, message and button captions between dashed lines.
String TexteDialogue(StringView ACaption, StringView AMessage, const std::vector<String>& ALibelles);

// How a built message dialog is shown (default: modally); tests answer it.
using TExecutionMessage = std::function<TModalResult(TFiche&)>;
TExecutionMessage DefinirExecutionMessage(TExecutionMessage AExecution);
}  // namespace VclDlgs

// The dialog built, not shown: its label is named "Message", its icon "Image", its buttons by
// NomBouton.
class TMessageForm : public TFiche {
  QL_CLASS(TMessageForm, TFiche)

 public:
  TMessageForm(TComposant* AOwner, StringView AMessage, TMsgDlgType AType, TMsgDlgButtons ABoutons);
  // Ctrl+C puts this on the clipboard.
  String TexteFormulaire() const;
  QPushButton* Bouton(TMsgDlgBtn ABouton) const;

 private:
  struct TFiltreTouches;
  std::unique_ptr<TFiltreTouches> FFiltre;
  String FMessage;
  std::vector<String> FLibelles;
};

Possede<TMessageForm> CreateMessageDialog(StringView AMessage, TMsgDlgType AType, TMsgDlgButtons ABoutons);
// Shows the dialog; answers the modal result of the button pressed (the cancel button's for
// Escape, mrCancel when the window is closed).
TModalResult MessageDlg(StringView AMessage, TMsgDlgType AType, TMsgDlgButtons ABoutons, Integer AHelpCtx = 0);

}  // namespace ql
