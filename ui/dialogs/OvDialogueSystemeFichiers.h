// The one-line calls through which screens and output targets ask for folders and files: choose
// a folder, one file, several files, a file to save (with or without check boxes), save files in
// a folder with a fallback folder, delete a file, open the file manager.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/String.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace ql {

class TComposant;

class TOvDialogueFichiers {
 public:
  TOvDialogueFichiers() = delete;

  // ANomPath gives the start folder and receives the chosen one, ending with a path delimiter.
  static bool ChoisirRepertoire(String& ANomPath, StringView ATitre, StringView ALabelButton, TComposant* AOwner,
                                bool AActualiseCurrentDir);
  static bool ChoisirFichier(String& ANomFile, StringView AFilter, StringView AExtension, StringView AInitialRep,
                             StringView ATitre, StringView ALabelButton, TOpenOptions AOptions, TComposant* AOwner);
  static bool ChoisirFichiers(std::vector<String>& AFiles, StringView AFilter, StringView AExtension,
                              StringView AInitialRep, StringView ATitre, StringView ALabelButton, TOpenOptions AOptions,
                              TComposant* AOwner);
  static bool ChoisirFichierPourSauvegarde(String& ANomFile, StringView AFilter, StringView AExtension,
                                           StringView AInitialRep, StringView ATitre, StringView ALabelButton,
                                           TOpenOptions AOptions, TComposant* AOwner);
  // The states give the boxes' initial states and receive their final ones (the first five).
  static bool ChoisirFichierPourSauvegardeAvecBoitesACocher(String& ANomFile, StringView AFilter,
                                                            StringView AExtension, StringView ALibelleGroupe,
                                                            const std::vector<String>& ALibelles,
                                                            std::vector<bool>& AEtats, Integer ANombreMoinsUn,
                                                            StringView AInitialRep, StringView ATitre,
                                                            TOpenOptions AOptions, TComposant* AOwner);
  static bool EnregistrerLeFichierSous(String& ANomRepertoire, String& ANomFichier, bool AConfirmationEcrasement,
                                       StringView ATypeFichier, StringView AExtension);
  static bool EnregistrerLesFichiersDans(String& ANomRepertoire, StringView ATypeFichier, bool AActualiseCurrentDir);
  // The local folder of a type of file: the user's home folder followed by the type in upper case.
  static String RepertoireFichierLocalParDefaut(StringView ATypeFichier);
  static bool SupprimerFichierExistant(StringView ANomFichier);
  static void OuvertureExplorateur(StringView ARepertoire);
};

namespace OvDialogueSystemeFichiers {
// Makes sure the folder exists: an existing one is kept; otherwise it is created with its
// parents, else the type's local folder is, else the folder becomes empty. ACree receives the
// highest folder created here (empty when nothing was).
bool AssurerRepertoire(String& ARepertoire, StringView ATypeFichier, String& ACree);
// Removes the folders created by AssurerRepertoire, from ARepertoire up to ACree, while empty.
void RetirerRepertoireCree(StringView ARepertoire, StringView ACree);
// Whether a path lies in a folder (or is the folder).
bool EstDans(StringView AChemin, StringView ADossier);
// How the file manager is opened on a folder (the desktop's by default); tests replace it.
using TOuvertureExplorateur = std::function<void(StringView)>;
TOuvertureExplorateur DefinirOuvertureExplorateur(TOuvertureExplorateur AProcedure);
}  // namespace OvDialogueSystemeFichiers

}  // namespace ql
