// A serialisable array of record numbers, kept sorted and without duplicates when filled
// through its sorted operations.
#pragma once

#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

class TTableauIndices : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TTableauIndices, TObjetSerialisable)

 public:
  static constexpr Integer PasParDefaut = 16;

  // The storage grows by `pas` elements (a step of 0 or less counts as the default).
  explicit TTableauIndices(bool liberationAutomatique, Integer pas = PasParDefaut);

  // Frees the elements: count and capacity 0.
  void Vider();
  Integer Count() const { return FCount; }
  Integer Capacite() const { return static_cast<Integer>(FElements.size()); }
  Integer Pas() const { return FPas; }
  // 0-based; raises ERangeError outside the elements.
  Cardinal Element(Integer index) const;
  const Cardinal* begin() const { return FElements.data(); }
  const Cardinal* end() const { return FElements.data() + FCount; }
  TDynArray<Cardinal> EnTableau() const;

  // Binary search for the first element not below the value: found when it equals the value;
  // the 1-based position is where the value is or would be inserted.
  bool Chercher(Cardinal valeur, Integer& position) const;
  // Linear search from the start; the 1-based position when found, 0 otherwise.
  bool ChercherSequentiel(Cardinal valeur, Integer& position) const;

  // Inserts at the sorted place; false (nothing added) when present.
  bool Ajouter(Cardinal valeur);
  void AjouterTableau(TOpenArray<Cardinal> valeurs);
  // Appends without ordering; always true.
  bool AjouterALaFin(Cardinal valeur);
  // 1-based, as the searches answer; raises ERangeError outside the elements.
  void SupprimerA(Integer position);
  bool Supprimer(Cardinal valeur);
  // Keeps the first occurrence of each value, in order.
  virtual void EliminerDoublons();

  void Affecter(const TTableauIndices& autre);
  void Concatener(const TTableauIndices& autre);
  // Sorted union without duplicates of two sorted arrays.
  void Fusionner(const TTableauIndices& autre);
  // Removes every element that the other holds.
  void Soustraire(const TTableauIndices& autre);
  // Whether two sorted arrays share a value.
  bool ContientUnDe(const TTableauIndices& autre) const;
  // A new array (owned by the caller, with the other's step) of the values both sorted arrays
  // hold.
  Possede<TTableauIndices> Intersection(const TTableauIndices& autre) const;

  // The count as Integer, then each element as Cardinal.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Replaces the content; the capacity becomes the count rounded up to the step. A read that
  // fails keeps the elements read until then.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // Registers TInstanciateurTableauIndices on the class's metadata.
  static void DeclarerMetaInfoClasse(TClasseObjetSerialisable classe, IMetaInfoClasse* metaInfo);

 private:
  void Reserver(Integer nombre);
  void InsererA(Integer index, Cardinal valeur);

  Integer FCount = 0;
  Integer FPas;
  std::vector<Cardinal> FElements;  // its size is the capacity
};

// Creates an empty array with the default step.
class TInstanciateurTableauIndices : public TInstanciateurObjetSerialisable {
  QL_CLASS(TInstanciateurTableauIndices, TInstanciateurObjetSerialisable)

 public:
  TInstanciateurTableauIndices()
      : TInstanciateurObjetSerialisable(TTableauIndices::ClasseSerialisable()) {}
  TObject* Instancier() override { return Instancier(false); }
  TObjetSerialisable* Instancier(bool liberationAutomatique) override;
};

namespace TableauIndices {
// Declares the class's metadata, so that a reader finds it by name.
void Initialiser();
}  // namespace TableauIndices

}  // namespace ql
