// A named unsigned 32-bit value.
#pragma once

#include "foundation/values/MethodesCardinal.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreCardinal : public TParametreValeur<TMethodesCardinal> {
  QL_PARAMETRE(TParametreCardinal, TCustomParametre)

 public:
  using TParametreValeur<TMethodesCardinal>::TParametreValeur;
};

}  // namespace ql
