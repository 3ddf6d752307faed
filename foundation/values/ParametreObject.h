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
  // The formatter hands over the object it reads (nobody else holds it) and the elements form
  // carries no owns-value flag, so what is read belongs to the parameter.
  void DeserialiserContenu(IFormatter* formateur, TClasseFormatSerialisation format) override;
};

}  // namespace ql
