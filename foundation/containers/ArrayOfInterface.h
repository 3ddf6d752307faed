// Growable array of interface references, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesInterface.h"

namespace ql {

class TParametreInterface;

extern template class TemplateArray::_ARRAY_Classe<TMethodesInterface, TParametreInterface>;

namespace ArrayOfInterface {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesInterface, TParametreInterface>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfInterface

class TArrayOfInterface : public ArrayOfInterface::_ARRAY_Classe {
  QL_ARRAY(TArrayOfInterface, ArrayOfInterface::_ARRAY_Classe)

 public:
  using ArrayOfInterface::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
