#include "foundation/core/ListeObjet.h"

namespace ql {

void TypeListeObjet::AjouterValeurs(TOpenArray<TObject*> objets) {
  for (TObject* o : objets) AjouterFin(o);
}

Integer TypeListeObjet::SupprimerOccurrences(TObject* objet) { return SupprimerToutes(objet); }

}  // namespace ql
