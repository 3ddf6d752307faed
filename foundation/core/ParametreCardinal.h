// A named unsigned 32-bit value.
#pragma once

#include "foundation/core/MethodesCardinal.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreCardinal : public TParametreValeur<TMethodesCardinal> {
  QL_PARAMETRE(TParametreCardinal, TCustomParametre)

 public:
  using TParametreValeur<TMethodesCardinal>::TParametreValeur;
};

}  // namespace ql
