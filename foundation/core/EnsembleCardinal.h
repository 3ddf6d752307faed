// Sorted set of cardinals held by value (copy on write).
#pragma once

#include "foundation/core/TypesUtiles.h"

namespace ql {

// Strictly increasing cardinals (unsigned order).
class TypeEnsembleCardinal : public detail::ListeValeurs<Cardinal> {
 public:
  using ListeValeurs::GetItem;

  // Inserts at its sorted place unless present; true when added.
  bool Ajouter(Cardinal valeur);
  void AjouterValeurs(TOpenArray<Cardinal> valeurs);
  void AffecterTableau(TOpenArray<Cardinal> valeurs);
  bool Supprimer(Cardinal valeur);
  Cardinal SupprimerIndice(Integer position);
  // Binary search; when absent, position is where the value would be inserted.
  bool Chercher(Cardinal valeur, Integer& position) const;
  bool Contient(Cardinal valeur) const;

  // Set operations in place; Unir answers the number added, Soustraire the number removed.
  Integer Unir(const TypeEnsembleCardinal& autre);
  Integer UnirTableau(TOpenArray<Cardinal> valeurs);
  Integer Soustraire(const TypeEnsembleCardinal& autre);
  Integer SoustraireTableau(TOpenArray<Cardinal> valeurs);
  void Intersecter(const TypeEnsembleCardinal& autre);
  void IntersecterTableau(TOpenArray<Cardinal> valeurs);

  bool ContientUnDe(const TypeEnsembleCardinal& autre) const;
  bool EstInclusDans(const TypeEnsembleCardinal& autre) const;
  bool EgalTableau(TOpenArray<Cardinal> valeurs) const;
  // The difference of the counts when they differ, else -1, 0 or 1 by the first differing element.
  Integer Comparer(const TypeEnsembleCardinal& autre) const;

  friend bool operator==(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) {
    return a.MemesElements(b);
  }

 private:
  static TypeEnsembleCardinal DepuisTableau(TOpenArray<Cardinal> valeurs);
};

}  // namespace ql
