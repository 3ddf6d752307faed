// Growable array of single-precision reals, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesSingle.h"

namespace ql {

class TParametreSingle;

extern template class TemplateArray::_ARRAY_Classe<TMethodesSingle, TParametreSingle>;

namespace ArrayOfSingle {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesSingle, TParametreSingle>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfSingle

class TArrayOfSingle : public ArrayOfSingle::_ARRAY_Classe {
  QL_ARRAY(TArrayOfSingle, ArrayOfSingle::_ARRAY_Classe)

 public:
  using ArrayOfSingle::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
