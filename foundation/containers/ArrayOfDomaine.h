// Growable array of domains (sets of school weeks), kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/ParametreDomaine.h"

namespace ql {

class TParametreDomaine;

extern template class TemplateArray::_ARRAY_Classe<TMethodesValeurDomaine, TParametreDomaine>;

namespace ArrayOfDomaine {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesValeurDomaine, TParametreDomaine>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfDomaine

class TArrayOfDomaine : public ArrayOfDomaine::_ARRAY_Classe {
  QL_ARRAY(TArrayOfDomaine, ArrayOfDomaine::_ARRAY_Classe)

 public:
  using ArrayOfDomaine::_ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace ql
