// A named duration.
#pragma once

#include "foundation/values/MethodesDuree.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreDuree : public TParametreValeur<TMethodesDuree> {
  QL_PARAMETRE(TParametreDuree, TCustomParametre)

 public:
  using TParametreValeur<TMethodesDuree>::TParametreValeur;
};

}  // namespace ql
