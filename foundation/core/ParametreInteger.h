// A named signed 32-bit value.
#pragma once

#include "foundation/core/MethodesInteger.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreInteger : public TParametreValeur<TMethodesInteger> {
  QL_PARAMETRE(TParametreInteger, TCustomParametre)

 public:
  using TParametreValeur<TMethodesInteger>::TParametreValeur;
};

}  // namespace ql
