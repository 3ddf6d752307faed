// The product's printer target: the printer target that asks for confirmation above the page
// count the current base's print parameters set.
#pragma once

#include "print/engine/ImpressionCible.h"

namespace ql {

class TCibleImprimanteVerdane : public TCibleRapportImprimante {
  QL_CLASS(TCibleImprimanteVerdane, TCibleRapportImprimante)

 public:
  using TCibleRapportImprimante::TCibleRapportImprimante;
  void AfterConstruction() override;
};

}  // namespace ql
