// The class library's open and save dialogs over the toolkit's own (non-native) file dialog, so
// that the program can add its containers and check boxes to it. The dialog is made for each
// Execute; how it is run is replaceable: tests script the answer instead of waiting for a person.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Controles.h"

class QFileDialog;

namespace ql {

enum class TOpenOption : Byte {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
  ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
  ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
  ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = SetOf<TOpenOption, 0, 23>;

class TOpenDialog : public TComposant {
  QL_CLASS(TOpenDialog, TComposant)

 public:
  explicit TOpenDialog(TComposant* AOwner);
  ~TOpenDialog() override;

  // True when the user confirmed; FileName and Files then hold the choice.
  virtual bool Execute();
  bool EstSauvegarde() const { return FSauvegarde; }
  // Choosing a folder rather than a file.
  bool EstChoixDossier() const { return FChoixDossier; }
  // The toolkit's dialog while Execute runs, else nil.
  QFileDialog* DialogueQt() const { return FDialogueQt; }

  virtual String FileName() const { return FFileName; }
  virtual void SetFileName(StringView AValeur) { FFileName = String(AValeur); }
  virtual String Filter() const { return FFilter; }
  virtual void SetFilter(StringView AValeur) { FFilter = String(AValeur); }
  std::vector<String> Files;
  String Title;
  String DefaultExt;
  String InitialDir;
  Integer FilterIndex = 1;
  TOpenOptions Options{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
  // The OK button's caption; empty: the dialog's own.
  String LibelleBoutonOK;

 protected:
  // Reshapes the dialog once it is made (the system dialog's show).
  virtual void AvantAffichage(QFileDialog& ADialogue) {}
  // The dialog has closed (confirmed or not); it still exists.
  virtual void ApresAffichage(QFileDialog& ADialogue, bool AConfirme) {}
  bool FSauvegarde = false;
  bool FChoixDossier = false;

 private:
  String FFileName;
  String FFilter;
  QFileDialog* FDialogueQt = nullptr;
};

class TSaveDialog : public TOpenDialog {
  QL_CLASS(TSaveDialog, TOpenDialog)

 public:
  explicit TSaveDialog(TComposant* AOwner);
};

namespace DialoguesFichiers {
// Runs a dialog made and reshaped: true when confirmed, the dialog's FileName and Files set.
// The default runs the toolkit's modal loop and reads its selection.
using TExecution = std::function<bool(TOpenDialog& ADialogue, QFileDialog& ADialogueQt)>;
TExecution DefinirExecution(TExecution AExecution);
bool ExecutionParDefaut(TOpenDialog& ADialogue, QFileDialog& ADialogueQt);
// The class library's filter "Texts|*.txt;*.doc|All|*" as the toolkit's name filters
// ("Texts (*.txt *.doc)", "All (*)"); a lone description without a pattern is dropped, and a
// description that already ends with its patterns in brackets ("(*.vqx)|*.vqx") keeps them once.
std::vector<String> FiltresQt(StringView AFiltre);
}  // namespace DialoguesFichiers

}  // namespace ql
