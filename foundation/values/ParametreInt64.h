// A named signed 64-bit value.
#pragma once

#include "foundation/values/MethodesInt64.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreInt64 : public TParametreValeur<TMethodesInt64> {
  QL_PARAMETRE(TParametreInt64, TCustomParametre)

 public:
  using TParametreValeur<TMethodesInt64>::TParametreValeur;
};

}  // namespace ql
