// A named Boolean value.
#pragma once

#include "foundation/values/MethodesBooleen.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreBooleen : public TParametreValeur<TMethodesBooleen> {
  QL_PARAMETRE(TParametreBooleen, TCustomParametre)

 public:
  using TParametreValeur<TMethodesBooleen>::TParametreValeur;
};

}  // namespace ql
