// A named date-time value.
#pragma once

#include "foundation/values/MethodesDateTime.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreDateTime : public TParametreValeur<TMethodesDateTime> {
  QL_PARAMETRE(TParametreDateTime, TCustomParametre)

 public:
  using TParametreValeur<TMethodesDateTime>::TParametreValeur;
};

}  // namespace ql
