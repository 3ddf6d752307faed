// Sets of week days and their 32-bit form (the set's byte in the low byte).
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/SetOf.h"

namespace ql {

// 0 to 6, one value per day of the week.
using TypeJourSemaine = Byte;
// Day d in bit d; bit 7 is never set.
using TypeJoursSemaine = SetOf<TypeJourSemaine, 0, 6>;

class TMethodesJoursSemaine : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesJoursSemaine, TClasseNonInstanciable)

 public:
  static TypeJoursSemaine CardinalEnEnsemble(Cardinal AValeur);
  static Cardinal EnsembleEnCardinal(const TypeJoursSemaine& AJours);
};

}  // namespace ql
