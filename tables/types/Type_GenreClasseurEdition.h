// The binder a homework element is attached to while it is edited: a homework-book entry or a
// progression folder.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreClasseurEdition : Byte { GCE_CahierDeTexte, GCE_Progression };
QL_ENUM(TypeGenreClasseurEdition, GCE_CahierDeTexte, GCE_Progression)

}  // namespace ql
