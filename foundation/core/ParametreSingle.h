// A named 32-bit float value.
#pragma once

#include "foundation/core/MethodesSingle.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreSingle : public TParametreValeur<TMethodesSingle> {
  QL_PARAMETRE(TParametreSingle, TCustomParametre)

 public:
  using TParametreValeur<TMethodesSingle>::TParametreValeur;
};

}  // namespace ql
