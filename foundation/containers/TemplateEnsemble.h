// The sorted set held by value shared by the sets of integers and of strings: strictly
// ascending items over the value lists' storage (copy on write, growth rule, negative positions
// counted from the end).
#pragma once

#include "foundation/containers/OrdreNaturel.h"
#include "foundation/core/TypesUtiles.h"

namespace ql::detail {

template <typename T>
class EnsembleTrie : public ListeValeurs<T> {
  using Base = ListeValeurs<T>;

 public:
  // Inserts at its sorted place unless present; true when added. A value above the last item
  // is appended without a search.
  bool Ajouter(const T& valeur) {
    if (this->FCount == 0 || Comparer(valeur, this->FItems.data()[this->FCount - 1]) > 0) {
      Base::AjouterFin(valeur);
      return true;
    }
    Integer position;
    if (Chercher(valeur, position)) return false;
    Base::InsererA(position, valeur);
    return true;
  }
  void AjouterValeurs(TOpenArray<T> valeurs) {
    for (const T& v : valeurs) Ajouter(v);
  }
  // Empties the set, sizes the storage to the array and adds its values.
  void Assigner(TOpenArray<T> valeurs) {
    this->FCount = 0;
    this->FItems = TDynArray<T>(Integer(valeurs.size()));
    AjouterValeurs(valeurs);
  }

  // Binary search; when absent, the position is where the value would be inserted.
  bool Chercher(const T& valeur, Integer& position) const {
    const T* d = this->FItems.data();
    return ChercherDichotomie(
        this->FCount, [&](Integer i) { return Comparer(d[i], valeur); }, position);
  }
  bool Contient(const T& valeur) const {
    Integer position;
    return this->FCount > 0 && Chercher(valeur, position);
  }
  // Negative positions count from the end; raises ERangeError outside the set.
  T Element(Integer position) const { return Base::GetItem(position); }

 protected:
  static Integer Comparer(const T& a, const T& b) { return OrdreNaturel<T>::Comparer(a, b); }

  bool RetirerValeur(const T& valeur) {
    Integer position;
    if (!Chercher(valeur, position)) return false;
    Base::SupprimerA(position);
    return true;
  }
  T ExtraireA(Integer position) { return Base::SupprimerA(Base::PositionValide(position)); }

  // The union with n ascending items, merged into a new storage of the summed size; answers
  // the number of items added.
  Integer FusionnerAvec(const T* b, Integer n) {
    if (n == 0) return 0;
    const Integer avant = this->FCount;
    TDynArray<T> fusion(avant + n);
    T* f = fusion.DonneesModifiables();
    const T* a = this->FItems.data();
    Integer i = 0, j = 0, k = 0;
    while (i < avant && j < n) {
      const Integer c = Comparer(a[i], b[j]);
      if (c < 0) {
        f[k++] = a[i++];
      } else if (c > 0) {
        f[k++] = b[j++];
      } else {
        f[k++] = a[i++];
        ++j;
      }
    }
    while (i < avant) f[k++] = a[i++];
    while (j < n) f[k++] = b[j++];
    this->FItems = std::move(fusion);
    this->FCount = k;
    return k - avant;
  }
};

}  // namespace ql::detail
