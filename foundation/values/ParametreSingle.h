// A named 32-bit float value.
#pragma once

#include "foundation/values/MethodesSingle.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreSingle : public TParametreValeur<TMethodesSingle> {
  QL_PARAMETRE(TParametreSingle, TCustomParametre)

 public:
  using TParametreValeur<TMethodesSingle>::TParametreValeur;
};

}  // namespace ql
