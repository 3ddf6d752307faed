// Ghost state of a class part: a real part, or a part that another teaching stands for.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeFantomitudePartie : Byte {
  fPartieNonFantome,
  fPartieFantomeSubstituableClasse,
  fPartieFantomeCarToutesSoeursEnsembles
};
QL_ENUM(TypeFantomitudePartie, fPartieNonFantome, fPartieFantomeSubstituableClasse,
        fPartieFantomeCarToutesSoeursEnsembles)

}  // namespace ql
