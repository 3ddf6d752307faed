// Growable array of Booleans, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesBooleen.h"

namespace ql {

class TParametreBooleen;

extern template class TemplateArray::_ARRAY_Classe<TMethodesBooleen, TParametreBooleen>;

namespace ArrayOfBooleen {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesBooleen, TParametreBooleen>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfBooleen

class TArrayOfBooleen : public ArrayOfBooleen::_ARRAY_Classe {
  QL_ARRAY(TArrayOfBooleen, ArrayOfBooleen::_ARRAY_Classe)

 public:
  using ArrayOfBooleen::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
