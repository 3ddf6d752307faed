// Sequence grids: named grids, each saying whether its sequences show on screen and in print.
#pragma once

#include <array>

#include "engine/tables/Xi.h"
#include "tables/types/Type_DestinationLibelle.h"

namespace ql {

// Indexed by TypeDestinationLibelle.
using TypeTableauAffichageSequence = std::array<ByteBool, 2>;

struct TypeSequenceGrille {
  Cardinal Ident = 0;
  String Nom;
  TypeTableauAffichageSequence AffichageSequence{};
};
QL_RECORD(TypeSequenceGrille, Ident, Nom, AffichageSequence)

class TXiSequenceGrille_Base : public TXiClientServeur<TypeSequenceGrille> {
  QL_CLASS(TXiSequenceGrille_Base, TXiClientServeur<TypeSequenceGrille>)
};

class TXiSequenceGrille : public TXiSequenceGrille_Base {
  QL_CLASS(TXiSequenceGrille, TXiSequenceGrille_Base)
};

}  // namespace ql
