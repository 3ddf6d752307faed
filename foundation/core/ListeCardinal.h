// List of cardinals held by value (copy on write): insertion order, duplicates allowed.
#pragma once

#include "foundation/core/TypesUtiles.h"

namespace ql {

// Negative: A before B.
using TFonctionComparaisonCardinal = Integer (*)(Cardinal A, Cardinal B, void* Donnees);

class TypeListeCardinal : public detail::ListeSequence<Cardinal> {
 public:
  // Walks from the last element to the first, over a shared copy of the storage.
  struct TIterateurRev {
    TCardinalDynArray FItems;
    Integer FIndexCourant = 0;

    bool MoveNext() { return FIndexCourant-- > 0; }
    Cardinal GetCurrent() const { return FItems[FIndexCourant]; }

    TIterateurRev begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    Cardinal operator*() const { return FItems[FIndexCourant - 1]; }
    TIterateurRev& operator++() {
      --FIndexCourant;
      return *this;
    }
    friend bool operator==(const TIterateurRev& i, std::default_sentinel_t) {
      return i.FIndexCourant <= 0;
    }
  };

  TIterateurRev GetEnumeratorInverse() const { return TIterateurRev{FItems, FCount}; }

  // Appends; returns the position.
  Integer Ajouter(Cardinal valeur) { return AjouterFin(valeur); }
  // Appends, in increasing order, the values absent from the list (once per absent occurrence).
  void AjouterAbsents(TOpenArray<Cardinal> valeurs);
  void SupprimerValeurs(TOpenArray<Cardinal> valeurs, bool depuisFin = false);

  // Quicksort; without a function, by unsigned value.
  void Trier(TFonctionComparaisonCardinal fonction = nullptr, void* donnees = nullptr);

  // Trims the storage to the count and hands it out shared.
  TCardinalDynArray EnTableauPartage();
  // Sets the storage length; the count drops to it when it was higher.
  void SetCapacite(Integer capacite);

  friend bool operator==(const TypeListeCardinal& a, const TypeListeCardinal& b) {
    return a.EstEgal(b);
  }
};

}  // namespace ql
