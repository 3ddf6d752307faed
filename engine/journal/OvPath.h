// Path operations used by the base files and the screens. Paths are in the host system's form:
// "/" separates folders, a path beginning with "/" is absolute ("//server/share" included).
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/String.h"

namespace ql {

class TPath : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TPath, TClasseNonInstanciable)

 public:
  // An absolute AFileName (or an empty ADirectory) gives AFileName itself; otherwise ADirectory
  // and AFileName with exactly one separator between them. AExpand makes the result absolute
  // against the current folder.
  static String Make(StringView ADirectory, StringView AFileName, bool AExpand = false);
  // A file or a folder of that name exists.
  static bool Exists(StringView APath);
  // Wildcard comparison, ignoring case: "*" matches any run of characters and "?" any single
  // character, in either text. Full paths are compared when both hold a folder, otherwise only
  // the file names.
  static bool Correspondent(StringView APath1, StringView APath2);
  // %NAME% references replaced by the environment's values; unknown names stay as written.
  static String SubstituerVariablesDEnvironnement(StringView APath);
};

namespace OvPath {
// The comparison of Correspondent on two texts taken as they are (no case change, no path
// handling).
bool CorrespondentTextes(StringView ATexte1, StringView ATexte2);
}  // namespace OvPath

}  // namespace ql
