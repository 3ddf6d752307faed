// The kind of a family of ready-made appreciations: the kind of appreciation its texts serve.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreFamilleGenerique : Byte {
  Comportement,
  Progression,
  Conseil,
  Assiduite,
  Autonomie,
  Globale,
  Demande,
  Avis,
  Decision,
  CPE,
  FG_Annuelle
};
QL_ENUM(TypeGenreFamilleGenerique, Comportement, Progression, Conseil, Assiduite, Autonomie, Globale, Demande, Avis,
        Decision, CPE, FG_Annuelle)
// Bit n for kind n, 16 bits.
using TypeEnsembleGenreFamilleGenerique = SetOf<TypeGenreFamilleGenerique, 0, 15>;
static_assert(sizeof(TypeEnsembleGenreFamilleGenerique) == 2);

}  // namespace ql
