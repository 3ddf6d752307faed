// The kinds of participant of a council session.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeParticipantConseil : Byte { PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel };
QL_ENUM(TypeParticipantConseil, PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel)

}  // namespace ql
