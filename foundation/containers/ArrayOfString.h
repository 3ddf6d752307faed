// Growable array of strings, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesString.h"

namespace ql {

class TParametreString;

extern template class TemplateArray::_ARRAY_Classe<TMethodesString, TParametreString>;

namespace ArrayOfString {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesString, TParametreString>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfString

class TArrayOfString : public ArrayOfString::_ARRAY_Classe {
  QL_ARRAY(TArrayOfString, ArrayOfString::_ARRAY_Classe)

 public:
  using ArrayOfString::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
