// Growable array of durations, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesDuree.h"

namespace ql {

class TParametreDuree;

extern template class TemplateArray::_ARRAY_Classe<TMethodesDuree, TParametreDuree>;

namespace ArrayOfDuree {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesDuree, TParametreDuree>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfDuree

class TArrayOfDuree : public ArrayOfDuree::_ARRAY_Classe {
  QL_ARRAY(TArrayOfDuree, ArrayOfDuree::_ARRAY_Classe)

 public:
  using ArrayOfDuree::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
