// A named 64-bit float value.
#pragma once

#include "foundation/core/MethodesReal.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreReal : public TParametreValeur<TMethodesReal> {
  QL_PARAMETRE(TParametreReal, TCustomParametre)

 public:
  using TParametreValeur<TMethodesReal>::TParametreValeur;
};

}  // namespace ql
