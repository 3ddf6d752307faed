// A named interface value.
#pragma once

#include "foundation/core/MethodesInterface.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreInterface : public TParametreValeur<TMethodesInterface> {
  QL_PARAMETRE(TParametreInterface, TCustomParametre)

 public:
  using TParametreValeur<TMethodesInterface>::TParametreValeur;
};

}  // namespace ql
