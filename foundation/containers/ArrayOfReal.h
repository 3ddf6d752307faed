// Growable array of double-precision reals, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesReal.h"

namespace ql {

class TParametreReal;

extern template class TemplateArray::_ARRAY_Classe<TMethodesReal, TParametreReal>;

namespace ArrayOfReal {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesReal, TParametreReal>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfReal

class TArrayOfReal : public ArrayOfReal::_ARRAY_Classe {
  QL_ARRAY(TArrayOfReal, ArrayOfReal::_ARRAY_Classe)

 public:
  using ArrayOfReal::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
