// Where a message template is visible, and the 32-bit form in which the templates store the set.
#pragma once

#include "foundation/values/MethodesSetOf.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionVisibiliteMessage : Byte { OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS };
QL_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS)
// Bit n for option n.
using TypeOptionsVisibiliteMessage = SetOf<TypeOptionVisibiliteMessage, 0, 5>;

class TMethodesEnsembleOptionVisibiliteMessage : public TMethodesSetOf<TypeOptionsVisibiliteMessage> {
  QL_CLASSE_STATIQUE(TMethodesEnsembleOptionVisibiliteMessage, TMethodesSetOf<TypeOptionsVisibiliteMessage>)
};

}  // namespace ql
