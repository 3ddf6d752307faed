// Kinds of stream (collège, lycée, vocational lycée) and their labels.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreFiliere : Byte { College, Lycee, Professionnel };
QL_ENUM(TypeGenreFiliere, College, Lycee, Professionnel)

namespace Type_GenreFiliere {
inline constexpr StringView RS_College = u"Collège";
inline constexpr StringView RS_Lycee = u"Lycée";
inline constexpr StringView RS_Professionnel = u"Lycée professionnel";
}  // namespace Type_GenreFiliere

class TTypeGenreFiliere {
 public:
  // A stored value beyond the last kind raises ERangeError "Valeur hors limites".
  static String EnumToChaine(TypeGenreFiliere AGenre);
};

}  // namespace ql
