// The kind of person a photo belongs to: with a record number of that kind's table it names
// the photo.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreRessourcePhoto : Byte { PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel };
QL_ENUM(TypeGenreRessourcePhoto, PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel)

}  // namespace ql
