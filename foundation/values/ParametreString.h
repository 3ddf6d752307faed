// A named string value.
#pragma once

#include "foundation/values/MethodesString.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreString : public TParametreValeur<TMethodesString> {
  QL_PARAMETRE(TParametreString, TCustomParametre)

 public:
  using TParametreValeur<TMethodesString>::TParametreValeur;
};

}  // namespace ql
