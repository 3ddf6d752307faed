// A named duration.
#pragma once

#include "foundation/core/MethodesDuree.h"
#include "foundation/core/TemplateParametre.h"

namespace ql {

class TParametreDuree : public TParametreValeur<TMethodesDuree> {
  QL_PARAMETRE(TParametreDuree, TCustomParametre)

 public:
  using TParametreValeur<TMethodesDuree>::TParametreValeur;
};

}  // namespace ql
