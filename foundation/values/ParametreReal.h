// A named 64-bit float value.
#pragma once

#include "foundation/values/MethodesReal.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreReal : public TParametreValeur<TMethodesReal> {
  QL_PARAMETRE(TParametreReal, TCustomParametre)

 public:
  using TParametreValeur<TMethodesReal>::TParametreValeur;
};

}  // namespace ql
