// A named signed 32-bit value.
#pragma once

#include "foundation/values/MethodesInteger.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreInteger : public TParametreValeur<TMethodesInteger> {
  QL_PARAMETRE(TParametreInteger, TCustomParametre)

 public:
  using TParametreValeur<TMethodesInteger>::TParametreValeur;
};

}  // namespace ql
