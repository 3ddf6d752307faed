// A named interface value.
#pragma once

#include "foundation/values/MethodesInterface.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreInterface : public TParametreValeur<TMethodesInterface> {
  QL_PARAMETRE(TParametreInterface, TCustomParametre)

 public:
  using TParametreValeur<TMethodesInterface>::TParametreValeur;
};

}  // namespace ql
