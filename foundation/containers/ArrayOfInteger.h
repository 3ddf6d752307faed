// Growable array of 32-bit signed numbers, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesInteger.h"

namespace ql {

class TParametreInteger;

extern template class TemplateArray::_ARRAY_Classe<TMethodesInteger, TParametreInteger>;

namespace ArrayOfInteger {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesInteger, TParametreInteger>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfInteger

class TArrayOfInteger : public ArrayOfInteger::_ARRAY_Classe {
  QL_ARRAY(TArrayOfInteger, ArrayOfInteger::_ARRAY_Classe)

 public:
  using ArrayOfInteger::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
