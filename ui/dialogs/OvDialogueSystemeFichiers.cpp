#include "ui/dialogs/OvDialogueSystemeFichiers.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QUrl>


#include <algorithm>
#include <cstdlib>

#include "foundation/core/Trace.h"
#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "ui/dialogs/VclDlgs.h"
#include "ui/vcl/PontQt.h"

namespace ql {

QL_RESOURCESTRING(OvDialogueSystemeFichiers_RS_Fichiers, u"Fichiers");
QL_RESOURCESTRING(OvDialogueSystemeFichiers_RS_EnregistrerFichiers, u"Enregistrer les fichiers");
QL_RESOURCESTRING(OvDialogueSystemeFichiers_RS_Sous, u"sous");
QL_RESOURCESTRING(OvDialogueSystemeFichiers_RS_EnregistrerDans, u"Enregistrer dans");
QL_RESOURCESTRING(OvDialogueSystemeFichiers_RS_Valider, u"Valider");

namespace OvDialogueSystemeFichiers {

namespace {
void OuvrirExplorateurBureau(StringView ARepertoire) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(PontQt::VersQString(ARepertoire)));
}

TOuvertureExplorateur& ProcedureExplorateur() {
  static TOuvertureExplorateur procedure = &OuvrirExplorateurBureau;
  return procedure;
}

// The highest missing folder on the way to a folder (the one ForceDirectories would create
// first), or empty when the folder exists.
String PremierManquant(StringView ARepertoire) {
  String dossier = ExcludeTrailingPathDelimiter(ARepertoire);
  String manquant;
  // Each turn goes one level up: the walk ends at the root.
  while (!dossier.empty() && !DirectoryExists(dossier)) {
    manquant = dossier;
    const String parent = ExcludeTrailingPathDelimiter(ExtractFilePath(dossier));
    if (parent == dossier) break;
    dossier = parent;
  }
  return manquant;
}

bool Creer(StringView ARepertoire, String& ACree) {
  const String manquant = PremierManquant(ARepertoire);
  if (!ForceDirectories(ARepertoire) || !DirectoryExists(ARepertoire)) return false;
  ACree = manquant;
  return !manquant.empty();
}

// The save dialog's OK-button label holds at most 80 characters.
String LibelleSauvegarde(StringView ALibelle) {
  return String(ALibelle.substr(0, std::min<std::size_t>(ALibelle.size(), VclDlgs::LongueurMaxLibelleSauvegarde)));
}

void Preparer(TOpenDialog& ADialogue, StringView AFilter, StringView AExtension, StringView AInitialRep,
              StringView ATitre, TOpenOptions AOptions) {
  ADialogue.DefaultExt = String(AExtension);
  ADialogue.SetFilter(AFilter);
  if (!AInitialRep.empty()) ADialogue.InitialDir = String(AInitialRep);
  if (!ATitre.empty()) ADialogue.Title = String(ATitre);
  ADialogue.Options = AOptions;
}

// The open dialog of one or several files: ANom proposes a name when not empty and receives the
// chosen one, AFichiers every chosen file.
bool Ouvrir(String& ANom, std::vector<String>& AFichiers, StringView AFilter, StringView AExtension,
            StringView AInitialRep, StringView ATitre, StringView ALabelButton, TOpenOptions AOptions) {
  Possede<TCustomizeOpenDialog> dialogue(Construire<TCustomizeOpenDialog>(nullptr, nullptr));
  dialogue->LibelleBoutonOK = String(ALabelButton);
  Preparer(*dialogue, AFilter, AExtension, AInitialRep, ATitre, AOptions);
  if (!ANom.empty()) dialogue->SetFileName(ANom);
  if (!dialogue->Execute()) return false;
  ANom = dialogue->FileName();
  AFichiers = dialogue->Files;
  return true;
}
}  // namespace

bool AssurerRepertoire(String& ARepertoire, StringView ATypeFichier, String& ACree) {
  ACree.clear();
  if (!ARepertoire.empty() && DirectoryExists(ARepertoire)) return false;
  if (!ARepertoire.empty() && Creer(ARepertoire, ACree)) return true;
  ARepertoire = TOvDialogueFichiers::RepertoireFichierLocalParDefaut(ATypeFichier);
  if (DirectoryExists(ARepertoire)) return false;
  if (Creer(ARepertoire, ACree)) return true;
  ARepertoire.clear();
  return false;
}

void RetirerRepertoireCree(StringView ARepertoire, StringView ACree) {
  if (ACree.empty() || !EstDans(ARepertoire, ACree)) return;
  String dossier = ExcludeTrailingPathDelimiter(ARepertoire);
  const String haut = ExcludeTrailingPathDelimiter(ACree);
  // From the deepest folder up to the highest one created here; a folder holding anything stays.
  while (dossier.size() >= haut.size()) {
    if (DirectoryExists(dossier) && !RemoveDir(dossier)) return;
    if (dossier == haut) return;
    const String parent = ExcludeTrailingPathDelimiter(ExtractFilePath(dossier));
    if (parent == dossier) return;
    dossier = parent;
  }
}

bool EstDans(StringView AChemin, StringView ADossier) {
  if (ADossier.empty()) return false;
  const String dossier = IncludeTrailingPathDelimiter(ADossier);
  const String chemin = IncludeTrailingPathDelimiter(AChemin);
  return chemin.compare(0, dossier.size(), dossier) == 0;
}

TOuvertureExplorateur DefinirOuvertureExplorateur(TOuvertureExplorateur AProcedure) {
  TOuvertureExplorateur ancienne = std::move(ProcedureExplorateur());
  ProcedureExplorateur() = AProcedure ? std::move(AProcedure) : TOuvertureExplorateur(&OuvrirExplorateurBureau);
  return ancienne;
}

}  // namespace OvDialogueSystemeFichiers

bool TOvDialogueFichiers::ChoisirRepertoire(String& ANomPath, StringView ATitre, StringView ALabelButton,
                                            TComposant* AOwner, bool AActualiseCurrentDir) {
  const String dossierCourant = GetCurrentDir();
  Possede<TChoixRepertoireDialog> dialogue(Construire<TChoixRepertoireDialog>(nullptr));
  dialogue->ActualiseCurrentDir = AActualiseCurrentDir;
  dialogue->InitialDir = ANomPath;
  if (!ALabelButton.empty()) dialogue->LabelToButtonAction = String(ALabelButton);
  if (!ATitre.empty()) dialogue->Title = String(ATitre);
  const bool confirme = dialogue->Execute();
  if (confirme) ANomPath = dialogue->FullPath;
  // Without the update of the current folder, the one saved before comes back.
  if (!AActualiseCurrentDir && !SetCurrentDir(dossierCourant)) return confirme;
  return confirme;
}

bool TOvDialogueFichiers::ChoisirFichier(String& ANomFile, StringView AFilter, StringView AExtension,
                                         StringView AInitialRep, StringView ATitre, StringView ALabelButton,
                                         TOpenOptions AOptions, TComposant* AOwner) {
  std::vector<String> fichiers;
  return OvDialogueSystemeFichiers::Ouvrir(ANomFile, fichiers, AFilter, AExtension, AInitialRep, ATitre, ALabelButton,
                                           AOptions);
}

bool TOvDialogueFichiers::ChoisirFichiers(std::vector<String>& AFiles, StringView AFilter, StringView AExtension,
                                          StringView AInitialRep, StringView ATitre, StringView ALabelButton,
                                          TOpenOptions AOptions, TComposant* AOwner) {
  String nom;  // no name proposed
  return OvDialogueSystemeFichiers::Ouvrir(nom, AFiles, AFilter, AExtension, AInitialRep, ATitre, ALabelButton,
                                           AOptions);
}

bool TOvDialogueFichiers::ChoisirFichierPourSauvegarde(String& ANomFile, StringView AFilter, StringView AExtension,
                                                       StringView AInitialRep, StringView ATitre,
                                                       StringView ALabelButton, TOpenOptions AOptions,
                                                       TComposant* AOwner) {
  // The dialogs live for one call: no owner keeps them.
  Possede<TCustomizeSaveDialog> dialogue(Construire<TCustomizeSaveDialog>(nullptr, nullptr));
  dialogue->LibelleBoutonOK = OvDialogueSystemeFichiers::LibelleSauvegarde(ALabelButton);
  OvDialogueSystemeFichiers::Preparer(*dialogue, AFilter, AExtension, AInitialRep, ATitre, AOptions);
  if (!ANomFile.empty()) dialogue->SetFileName(ANomFile);
  if (!dialogue->Execute()) return false;
  ANomFile = dialogue->FileName();
  return true;
}

bool TOvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
    String& ANomFile, StringView AFilter, StringView AExtension, StringView ALibelleGroupe,
    const std::vector<String>& ALibelles, std::vector<bool>& AEtats, Integer ANombreMoinsUn, StringView AInitialRep,
    StringView ATitre, TOpenOptions AOptions, TComposant* AOwner) {
  Possede<TParametreZipSaveDialog> dialogue(Construire<TParametreZipSaveDialog>(nullptr));
  dialogue->PanelHautVisible = false;
  OvDialogueSystemeFichiers::Preparer(*dialogue, AFilter, AExtension, AInitialRep, ATitre, AOptions);
  if (!ANomFile.empty()) dialogue->SetFileName(ANomFile);
  dialogue->GroupBoxParametre()->setTitle(PontQt::VersQString(ALibelleGroupe));
  dialogue->SetNombreDeParametre(ANombreMoinsUn + 1);
  for (Integer i = 0; i < 5; ++i) {
    QCheckBox* c = dialogue->Parametre(i + 1);
    if (static_cast<std::size_t>(i) < ALibelles.size()) c->setText(PontQt::VersQString(ALibelles[static_cast<std::size_t>(i)]));
    if (static_cast<std::size_t>(i) < AEtats.size()) c->setChecked(AEtats[static_cast<std::size_t>(i)]);
  }
  if (!dialogue->Execute()) return false;
  ANomFile = dialogue->FileName();
  for (Integer i = 0; i < 5 && static_cast<std::size_t>(i) < AEtats.size(); ++i)
    AEtats[static_cast<std::size_t>(i)] = dialogue->Parametre(i + 1)->isChecked();
  return true;
}

bool TOvDialogueFichiers::EnregistrerLeFichierSous(String& ANomRepertoire, String& ANomFichier,
                                                   bool AConfirmationEcrasement, StringView ATypeFichier,
                                                   StringView AExtension) {
  try {
    String nom = Trace::NettoyerNomDeFichier(ANomFichier);
    String dossier = ANomRepertoire;
    String cree;
    OvDialogueSystemeFichiers::AssurerRepertoire(dossier, ATypeFichier, cree);
    TOpenOptions options{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
    if (AConfirmationEcrasement) options.Include(TOpenOption::ofOverwritePrompt);
    const String filtre = LoadResString(OvDialogueSystemeFichiers_RS_Fichiers) + u" " + UpperCase(ATypeFichier) +
                          u"|*" + String(AExtension);
    const String titre = LoadResString(OvDialogueSystemeFichiers_RS_EnregistrerFichiers) + u" *" + String(AExtension) +
                         u" " + LoadResString(OvDialogueSystemeFichiers_RS_Sous) + u" :";
    const String depart = dossier.empty() ? String() : IncludeTrailingPathDelimiter(dossier);
    String nouveau;
    const bool confirme = ChoisirFichierPourSauvegarde(nom, filtre, ATypeFichier, depart, titre, u"", options, nullptr);
    if (confirme) {
      nouveau = ExcludeTrailingPathDelimiter(ExtractFilePath(nom));
      String choisi = ExtractFileName(nom);
      const String suffixe = u"." + String(AExtension);
      // Only a name that ends with the extension loses it.
      if (choisi.size() >= suffixe.size() &&
          CompareText(StringView(choisi).substr(choisi.size() - suffixe.size()), suffixe) == 0)
        choisi.erase(choisi.size() - suffixe.size());
      ANomFichier = choisi;
    }
    if (!cree.empty() && DirectoryExists(cree) && !(!nouveau.empty() && OvDialogueSystemeFichiers::EstDans(nouveau, cree)))
      OvDialogueSystemeFichiers::RetirerRepertoireCree(dossier, cree);
    ANomRepertoire = nouveau;
    return confirme;
  } catch (Exception&) {
    return false;
  }
}

bool TOvDialogueFichiers::EnregistrerLesFichiersDans(String& ANomRepertoire, StringView ATypeFichier,
                                                     bool AActualiseCurrentDir) {
  try {
    String dossier = ANomRepertoire;
    String cree;
    OvDialogueSystemeFichiers::AssurerRepertoire(dossier, ATypeFichier, cree);
    String choisi = dossier;
    const bool confirme = ChoisirRepertoire(choisi, LoadResString(OvDialogueSystemeFichiers_RS_EnregistrerDans),
                                            LoadResString(OvDialogueSystemeFichiers_RS_Valider), nullptr,
                                            AActualiseCurrentDir);
    if (confirme) choisi = ExcludeTrailingPathDelimiter(choisi);
    if (!cree.empty() && DirectoryExists(cree) && !(confirme && OvDialogueSystemeFichiers::EstDans(choisi, cree)))
      OvDialogueSystemeFichiers::RetirerRepertoireCree(dossier, cree);
    if (confirme) ANomRepertoire = choisi;
    return confirme;
  } catch (Exception&) {
    return false;
  }
}

String TOvDialogueFichiers::RepertoireFichierLocalParDefaut(StringView ATypeFichier) {
  const char* maison = std::getenv("HOME");
  const String racine = (maison && *maison) ? CheminDepuisSysteme(maison) : GetTempDirectory();
  return IncludeTrailingPathDelimiter(racine) + UpperCase(ATypeFichier);
}

bool TOvDialogueFichiers::SupprimerFichierExistant(StringView ANomFichier) {
  // A link (to a folder too) is removed as itself; a folder is not a file.
  return SupprimerFichierOuLien(ANomFichier);
}

void TOvDialogueFichiers::OuvertureExplorateur(StringView ARepertoire) {
  OvDialogueSystemeFichiers::ProcedureExplorateur()(ARepertoire);
}

}  // namespace ql
