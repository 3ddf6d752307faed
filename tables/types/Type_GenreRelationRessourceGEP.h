// The kind of an imported link: a division part of a division, or a group made of divisions.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreRelationRessourceGEP : Byte { tgr_ClassePartie, tgr_GroupeComposante };
QL_ENUM(TypeGenreRelationRessourceGEP, tgr_ClassePartie, tgr_GroupeComposante)

}  // namespace ql
