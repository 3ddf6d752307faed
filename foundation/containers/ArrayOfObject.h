// Growable array of object references, freed with the array when LibererElements holds.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesObject.h"

namespace ql {

class TParametreObject;

extern template class TemplateArray::_ARRAY_Classe<TMethodesObject, TParametreObject>;

namespace ArrayOfObject {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesObject, TParametreObject>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfObject

class TArrayOfObject : public ArrayOfObject::_ARRAY_Classe {
  QL_ARRAY(TArrayOfObject, ArrayOfObject::_ARRAY_Classe)

 public:
  using ArrayOfObject::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
