#include "ui/vcl/DialoguesFichiers.h"

#include <QFileDialog>

#include "platform/rtl/FileUtils.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace DialoguesFichiers {

namespace {
TExecution& ProcedureExecution() {
  static TExecution procedure = &ExecutionParDefaut;
  return procedure;
}
}  // namespace

TExecution DefinirExecution(TExecution AExecution) {
  TExecution ancienne = std::move(ProcedureExecution());
  ProcedureExecution() = AExecution ? std::move(AExecution) : TExecution(&ExecutionParDefaut);
  return ancienne;
}

bool ExecutionParDefaut(TOpenDialog& ADialogue, QFileDialog& ADialogueQt) {
  if (ApplicationVcl::FenetreModaleSansReponse()) {
    if (ApplicationVcl::SansPersonne()) ApplicationVcl::SignalerSansReponse(u"Fichier", ADialogue.Title);
    return false;
  }
  // A window of the one the user works in, centred over it once it has its size.
  QWidget* reference = Controles::FenetreDeReference(&ADialogueQt);
  ADialogueQt.setWindowModality(Qt::ApplicationModal);
  ADialogueQt.show();
  Controles::PlacerSurFenetre(&ADialogueQt, reference);
  if (ADialogueQt.exec() != QDialog::Accepted) return false;
  ADialogue.Files.clear();
  for (const QString& f : ADialogueQt.selectedFiles()) ADialogue.Files.push_back(PontQt::DepuisQString(f));
  ADialogue.SetFileName(ADialogue.Files.empty() ? String() : ADialogue.Files.front());
  return true;
}

std::vector<String> FiltresQt(StringView AFiltre) {
  std::vector<String> morceaux;
  std::size_t debut = 0;
  while (debut <= AFiltre.size()) {
    const std::size_t p = AFiltre.find(u'|', debut);
    morceaux.emplace_back(AFiltre.substr(debut, p == StringView::npos ? StringView::npos : p - debut));
    if (p == StringView::npos) break;
    debut = p + 1;
  }
  std::vector<String> filtres;
  for (std::size_t i = 0; i + 1 < morceaux.size(); i += 2) {
    String motifs = morceaux[i + 1];
    for (Char& c : motifs)
      if (c == u';') c = u' ';
    // A description that already shows its patterns ("(*.vqx)") is not followed by them again.
    const String& description = morceaux[i];
    if (description.find(u"(" + motifs + u")") != String::npos) {
      filtres.push_back(description);
    } else {
      filtres.push_back(description.empty() ? u"(" + motifs + u")" : description + u" (" + motifs + u")");
    }
  }
  return filtres;
}

}  // namespace DialoguesFichiers

TOpenDialog::TOpenDialog(TComposant* AOwner) : TComposant(AOwner) {}
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  QFileDialog dialogue;
  dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!Title.empty()) dialogue.setWindowTitle(PontQt::VersQString(Title));
  if (!InitialDir.empty()) dialogue.setDirectory(PontQt::VersQString(InitialDir));
  dialogue.setAcceptMode(FSauvegarde ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (FChoixDossier) {
    dialogue.setFileMode(QFileDialog::Directory);
  } else if (FSauvegarde) {
    dialogue.setFileMode(QFileDialog::AnyFile);
  } else if (Options.Contains(TOpenOption::ofAllowMultiSelect)) {
    dialogue.setFileMode(QFileDialog::ExistingFiles);
  } else {
    dialogue.setFileMode(Options.Contains(TOpenOption::ofFileMustExist) ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
  }
  dialogue.setOption(QFileDialog::DontConfirmOverwrite, !Options.Contains(TOpenOption::ofOverwritePrompt));
  if (Options.Contains(TOpenOption::ofForceShowHidden)) dialogue.setFilter(dialogue.filter() | QDir::Hidden);
  if (!FChoixDossier) {
    QStringList filtres;
    for (const String& f : DialoguesFichiers::FiltresQt(Filter())) filtres << PontQt::VersQString(f);
    if (!filtres.isEmpty()) {
      dialogue.setNameFilters(filtres);
      if (FilterIndex >= 1 && FilterIndex <= filtres.size()) dialogue.selectNameFilter(filtres[FilterIndex - 1]);
    }
    if (!DefaultExt.empty()) dialogue.setDefaultSuffix(PontQt::VersQString(DefaultExt));
    if (!FFileName.empty()) dialogue.selectFile(PontQt::VersQString(FFileName));
  }
  if (!LibelleBoutonOK.empty()) dialogue.setLabelText(QFileDialog::Accept, PontQt::VersQString(LibelleBoutonOK));
  FDialogueQt = &dialogue;
  AvantAffichage(dialogue);
  bool confirme = false;
  try {
    confirme = DialoguesFichiers::ProcedureExecution()(*this, dialogue);
  } catch (...) {
    ApresAffichage(dialogue, false);
    FDialogueQt = nullptr;
    throw;
  }
  ApresAffichage(dialogue, confirme);
  FDialogueQt = nullptr;
  return confirme;
}

TSaveDialog::TSaveDialog(TComposant* AOwner) : TOpenDialog(AOwner) { FSauvegarde = true; }

}  // namespace ql
