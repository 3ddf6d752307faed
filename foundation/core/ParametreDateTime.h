// A named date-time value.
#pragma once

#include "foundation/core/MethodesDateTime.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreDateTime : public TParametreValeur<TMethodesDateTime> {
  QL_PARAMETRE(TParametreDateTime, TCustomParametre)

 public:
  using TParametreValeur<TMethodesDateTime>::TParametreValeur;
};

}  // namespace ql
