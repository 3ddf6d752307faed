// List of object references held by value (copy on write). The objects are not owned.
#pragma once

#include "foundation/core/TypesUtiles.h"

namespace ql {

class TypeListeObjet : public detail::ListeValeurs<TObject*> {
 public:
  // Appends; returns the position.
  Integer Ajouter(TObject* objet) { return AjouterFin(objet); }
  void AjouterValeurs(TOpenArray<TObject*> objets);
  // Removes every occurrence; returns how many.
  Integer SupprimerOccurrences(TObject* objet);
};

}  // namespace ql
