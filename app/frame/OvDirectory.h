// Folder operations of the whole program: create with parents, delete a folder or its content,
// list and count files, copy a tree, find the user's special folders. Links are never followed
// when a tree is deleted, copied or counted: a link is removed or left out as itself.
#pragma once

#include <vector>

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/String.h"

namespace ql {

struct IProgression;

// The special-folder codes the program asks for (the system's numbering).
inline constexpr Integer CSIDL_PERSONAL = 0x0005;
inline constexpr Integer CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr Integer CSIDL_APPDATA = 0x001A;
inline constexpr Integer CSIDL_LOCAL_APPDATA = 0x001C;
inline constexpr Integer CSIDL_COMMON_APPDATA = 0x0023;
inline constexpr Integer CSIDL_COMMON_DOCUMENTS = 0x002E;

class TDirectory : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TDirectory, TClasseNonInstanciable)

 public:
  // False for an empty path; else whether the folder exists once it and its parents are made.
  static bool CreateDirectory(StringView APath);
  // Copies the tree; files already in the destination are kept; links are left out.
  static void CopyDirectory(StringView ASource, StringView ADestination,
                            IProgression* AProgression, bool AAvecRepertoiresVides);
  // Deletes what matches the filter inside the folder; false at the first failure.
  static bool DeleteContent(StringView APath, StringView AFiltre);
  // With ARecursif the content first; then the folder itself (a link: the link only).
  static bool Delete(StringView APath, bool ARecursif);
  static bool Exists(StringView APath);
  // Names of the sub-folders not beginning with ".".
  static std::vector<String> GetDirectories(StringView APath);
  // Names of the files matching the mask, and of the matching sub-folders not beginning with "."
  // unless only files are asked for.
  static std::vector<String> GetFiles(StringView APath, StringView AMasque, bool AFichiersSeuls);
  static Integer FilesCount(StringView APath);
  // Files matching the filter; with sub-folders, those matching the filter count theirs too.
  static Integer AllFilesCount(StringView APath, StringView AFiltre, bool AAvecSousRepertoires);
  // The folder of that code in the desktop's (XDG) layout; empty for a code it has no
  // equivalent for. The window is unused (kept for the callers).
  static void SpecialFolder(Integer ACode, void* AFenetre, String& APath);
};

namespace OvDirectory {
// Whether a name matches a folder-search pattern ("*" and "?", case ignored; "*.*" matches
// every name).
bool CorrespondAuFiltre(StringView ANom, StringView AFiltre);
}  // namespace OvDirectory

}  // namespace ql
