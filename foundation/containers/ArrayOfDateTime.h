// Growable array of dates and times, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesDateTime.h"

namespace ql {

class TParametreDateTime;

extern template class TemplateArray::_ARRAY_Classe<TMethodesDateTime, TParametreDateTime>;

namespace ArrayOfDateTime {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesDateTime, TParametreDateTime>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfDateTime

class TArrayOfDateTime : public ArrayOfDateTime::_ARRAY_Classe {
  QL_ARRAY(TArrayOfDateTime, ArrayOfDateTime::_ARRAY_Classe)

 public:
  using ArrayOfDateTime::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
