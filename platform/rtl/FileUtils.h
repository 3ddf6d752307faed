// File and path routines in the host system's form: "/" separates folders, a path is absolute
// when it begins with "/". There are no drive letters; "//server/share" is kept as a network
// prefix where a caller looks for one.
#pragma once

#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

inline constexpr Char PathDelim = u'/';
inline constexpr Char ExtensionDelim = u'.';

// Folder part with its final separator ("" for a bare name).
String ExtractFilePath(StringView chemin);
// Folder part without its final separator (kept for the root "/").
String ExtractFileDir(StringView chemin);
String ExtractFileName(StringView chemin);
// The extension with its dot, "" when the name has none (a leading dot is not an extension).
String ExtractFileExt(StringView chemin);
// The network prefix "//server/share" of a path, "" otherwise.
String ExtractFileDrive(StringView chemin);
String ChangeFileExt(StringView chemin, StringView extension);
String IncludeTrailingPathDelimiter(StringView chemin);
String ExcludeTrailingPathDelimiter(StringView chemin);
bool IsPathDelimiter(StringView chemin, Integer index);  // 1-based
// Absolute, with "." and ".." resolved lexically against the current folder.
String ExpandFileName(StringView chemin);
String GetCurrentDir();
// Makes the folder the process's current one; false when it cannot be (errno kept).
bool SetCurrentDir(StringView chemin);
// The folder for temporary files ($TMPDIR, else /tmp) with its final separator.
String GetTempDirectory();

bool FileExists(StringView chemin);       // a file (not a folder); links followed
bool DirectoryExists(StringView chemin);
bool DeleteFile(StringView chemin);       // false when it fails; errno kept
// Removes a file, or a symbolic link as itself (one to a folder too), never what a link points
// to. A folder stays (false, errno EISDIR) unless `dossierVide`, where an empty one goes too.
// False when nothing was removed (errno kept).
bool SupprimerFichierOuLien(StringView chemin, bool dossierVide = false);
bool RenameFile(StringView ancien, StringView nouveau);  // replaces an existing target file
bool CreateDir(StringView chemin);
bool RemoveDir(StringView chemin);        // empty folder only
bool ForceDirectories(StringView chemin);
// Creates a new empty file, readable and writable by its owner only; false when the name exists
// or the file cannot be created (errno kept).
bool CreerFichierNouveau(StringView chemin);
// Creates a new empty file named `debut`, six characters of its own, then `fin`, readable and
// writable by its owner only, and answers its name; empty when none could be created.
String CreerFichierTemporaire(StringView debut, StringView fin);
// Copies a file; with echecSiExiste an existing destination makes it fail.
bool CopyFile(StringView source, StringView destination, bool echecSiExiste);
// -1 when the file does not exist.
Int64 FileSize(StringView chemin);
// Last modification in local time; 0 when the file does not exist.
TDateTime FileDateTime(StringView chemin);
// The regular files (not links, not folders) of a folder, by name, with their last change in
// seconds since the epoch; empty when the folder cannot be read. Bounded by the folder's entries.
struct TFichierDuDossier {
  String Nom;
  Int64 Modification = 0;
};
std::vector<TFichierDuDossier> FichiersDuDossier(StringView dossier);

// Converts between our strings and the byte paths of the system calls.
std::string CheminSysteme(StringView chemin);
String CheminDepuisSysteme(std::string_view octets);

}  // namespace ql
