// A named object value.
#pragma once

#include "foundation/values/MethodesObject.h"
#include "foundation/values/TemplateParametre.h"

namespace ql {

class TParametreObject : public TParametreValeur<TMethodesObject> {
  QL_PARAMETRE(TParametreObject, TCustomParametre)

 public:
  using TParametreValeur<TMethodesObject>::TParametreValeur;

  // Both parameters then refer to the same object; the copy never owns it, so that the object
  // is freed once.
  void Assigner(TCustomParametre* source) override;
};

}  // namespace ql
