// The kind of answer a news item asks of its readers.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreReponseInternetInfosDiverses : Byte { Aucune, Textuelle, OuiNon, Enumere };
QL_ENUM(TypeGenreReponseInternetInfosDiverses, Aucune, Textuelle, OuiNon, Enumere)

}  // namespace ql
