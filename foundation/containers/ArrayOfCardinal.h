// Growable array of 32-bit unsigned numbers, kept sorted and searched on demand.
#pragma once

#include "foundation/containers/TemplateArray.h"
#include "foundation/values/MethodesCardinal.h"

namespace ql {

class TParametreCardinal;

extern template class TemplateArray::_ARRAY_Classe<TMethodesCardinal, TParametreCardinal>;

namespace ArrayOfCardinal {
using _ARRAY_Classe = TemplateArray::_ARRAY_Classe<TMethodesCardinal, TParametreCardinal>;
using _ARRAY_TableauNatif = _ARRAY_Classe::_ARRAY_TableauNatif;
using _ARRAY_Iterateur = _ARRAY_Classe::_ARRAY_Iterateur;
}  // namespace ArrayOfCardinal

class TArrayOfCardinal : public ArrayOfCardinal::_ARRAY_Classe {
  QL_ARRAY(TArrayOfCardinal, ArrayOfCardinal::_ARRAY_Classe)

 public:
  using ArrayOfCardinal::_ARRAY_Classe::_ARRAY_Classe;

  // A forward search from 0 in the array's own mode.
  bool Contient(Cardinal valeur) const {
    Integer position = 0;
    return ChercherSelonTri(valeur, position);
  }
  // A copy of the elements.
  TCardinalDynArray EnTableau() const;
  // The values as given; count and storage size become their number. An always-sorted array
  // sorts them.
  void AssignerValeurs(TOpenArray<Cardinal> valeurs);
  // Ajouter of each value in order.
  void AjouterValeurs(TOpenArray<Cardinal> valeurs);
};

}  // namespace ql
