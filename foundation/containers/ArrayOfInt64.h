// Growable array of 64-bit signed numbers, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesInt64.h"

namespace ql {

class TParametreInt64;

extern template class TemplateArray::_ARRAY_Classe<TMethodesInt64, TParametreInt64>;

namespace ArrayOfInt64 {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesInt64, TParametreInt64>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfInt64

class TArrayOfInt64 : public ArrayOfInt64::_ARRAY_Classe {
  QL_ARRAY(TArrayOfInt64, ArrayOfInt64::_ARRAY_Classe)

 public:
  using ArrayOfInt64::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
