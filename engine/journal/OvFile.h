// File operations used by the base files and the screens, in the host system's form.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TStream;

class TFile : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TFile, TClasseNonInstanciable)

 public:
  // Deletes the file (a symbolic link to a folder is removed as a link); on failure errno is
  // kept and the answer is false.
  static bool Delete(StringView APath);
  // A file (not a folder) exists.
  static bool Exists(StringView APath);
  // Whether both files have the same bytes. Raises EFOpenError when one cannot be opened.
  static bool SameFile(StringView APath1, StringView APath2);
  // Creation time (the recorded one, else the birth time, else the last write) and last write
  // time in local time, of the first entry the name matches ("*" and "?" allowed in the file
  // name); 0 when none matches.
  static TDateTime CreationTime(StringView APath);
  static TDateTime LastWriteTime(StringView APath);
  // Size of the first matching entry; 0 when none matches.
  static Int64 GetSize(StringView APath);
  // Every "\", "/", ":", "*", "?", '"', "<", ">", "|" and every character of AExtraIllegal
  // replaced by AReplaceTo.
  static String ReplaceIllegalChars(StringView APath, StringView AReplaceTo,
                                    StringView AExtraIllegal = {});
  // The expanded folder followed by the name of the entry of that folder equal to the path's
  // file name ignoring case (an exact match first); "" when none or no file name.
  static String ExactFileCase(StringView APath);
  // The path as given when it holds a folder, else made absolute against the current folder.
  static String ExpandName(StringView APath);
  // The host cannot change a file's birth time: the given date is recorded with the file (an
  // extended attribute) and CreationTime answers it. Nothing happens when the file cannot be
  // opened for writing.
  static void ModifierDateDeCreationDuFichier(StringView ANomFichier, TDateTime aDateCreation);
  // Whether a new file can really be created in the folder (it is created, then deleted).
  static bool DroitReelDEcrireDansRepertoire(StringView APathRep);
  // The path begins with the network prefix "//".
  static bool EstCheminUNC(StringView APathRep);
  // A new unique empty file APrefixe + 6 characters + ".tmp" in APathRep (the temporary folder
  // when empty). With AExtension (dot included), that file is deleted and its name returned with
  // the extension changed. "" when no file could be created.
  static String NomFichierTemporaire(StringView APathRep, StringView APrefixe,
                                     StringView AExtension = {});
};

namespace OvFile {
// Copies a file; without AEcraser an existing destination makes it fail.
bool CopierFichier(StringView ASource, StringView ADestination, bool AEcraser);
// Name of the extended attribute that records a creation date set by
// ModifierDateDeCreationDuFichier.
inline constexpr const char* AttributDateCreation = "user.quillary.creation";
// Copies `taille` bytes from the current position of `depuis`; answers the count copied, short
// when a read or a write falls short.
Int64 CopierFlux(TStream* depuis, TStream* vers, Int64 taille);
// Replaces a file's content without ever truncating the live file: the content, from its start,
// goes to a new file of the same folder (which takes the old file's permissions), is put on
// disk, then takes the file's name in one step, and the folder is put on disk. Raises
// EFCreateError when no file can be created there, EWriteError when a write, the flush or the
// renaming fails (the new file is then removed and the old one is left as it was). Answers false
// when the folder could not be put on disk: the new name may then not survive a power cut, and
// the caller must not report the write as done.
// Before writing, the temporary files a killed replacement left in that folder are removed.
[[nodiscard]] bool RemplacerFichier(const String& nomFichier, TStream* contenu);
// Removes from the folder the temporary files of RemplacerFichier that no replacement is writing:
// no opener holds them and they were last changed at least `ageMinimal` seconds before `maintenant`
// (seconds since the epoch), so a replacement of another program between its flush and its
// rename keeps its file. Answers how many were removed.
Integer SupprimerTemporairesAbandonnes(const String& dossier, Int64 maintenant, Int64 ageMinimal = 600);
}  // namespace OvFile

}  // namespace ql
