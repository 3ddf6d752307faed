// Sorted maps held by value: one record template, instantiated once per pair of types in the
// units named Mapping followed by the key and value types (MappingCardinalCardinal::
// _TEMPLATE_MAPPING ...).
//
// Keys are unique and a key is never removed. The pairs sit in slots that never move; a key
// index (and, when asked for and the values have an order, a value index) holds slot numbers.
// Copies share the arrays until one of them changes (copy on write), so an assignment or an
// iterator never sees later changes.
//
// The member functions are defined in TemplateMappingImpl.h, which only the unit that
// instantiates a pair of types includes.
#pragma once

#include <iterator>

#include "foundation/containers/OrdreNaturel.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Object.h"

namespace ql::TemplateMapping {

template <typename K, typename V>
struct TAssoc {
  K Cle;
  V Valeur;
};

// Walks one index of a mapping over its own references to the arrays. Forward it goes from the
// first association to the last, reverse from the last to the first.
template <typename K, typename V>
class TIterateurMapping : public TObject {
 public:
  TIterateurMapping(TDynArray<Integer> index, Integer nombre, bool reverse,
                    TDynArray<TAssoc<K, V>> assocs)
      : FIndex(std::move(index)),
        FLimIndex(reverse ? 0 : nombre - 1),
        FIndexCourant(reverse ? nombre : -1),
        FReverse(reverse),
        FAssocs(std::move(assocs)) {}

  bool MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }

 protected:
  const TAssoc<K, V>& AssocCourante() const { return FAssocs[FIndex[FIndexCourant]]; }

  // Range-for adaptor: begin() makes the first step, ++ the next ones.
  template <typename Iterateur, typename T>
  struct Position {
    Iterateur* FIterateur;
    bool FFini;
    const T& operator*() const { return FIterateur->Courant(); }
    Position& operator++() {
      FFini = !FIterateur->MoveNext();
      return *this;
    }
    friend bool operator==(const Position& p, std::default_sentinel_t) { return p.FFini; }
  };

 private:
  TDynArray<Integer> FIndex;
  Integer FLimIndex;
  Integer FIndexCourant;
  bool FReverse;
  TDynArray<TAssoc<K, V>> FAssocs;
};

template <typename K, typename V>
class TIterateurMappingClef : public TIterateurMapping<K, V> {
 public:
  using TIterateurMapping<K, V>::TIterateurMapping;

  K GetCurrent() const { return Courant(); }
  const K& Courant() const { return this->AssocCourante().Cle; }
  TIterateurMappingClef& GetEnumerator() { return *this; }

  using Position = typename TIterateurMapping<K, V>::template Position<TIterateurMappingClef, K>;
  Position begin() { return Position{this, !this->MoveNext()}; }
  std::default_sentinel_t end() const { return {}; }
};

template <typename K, typename V>
class TITerateurMappingValeur : public TIterateurMapping<K, V> {
 public:
  using TIterateurMapping<K, V>::TIterateurMapping;

  V GetCurrent() const { return Courant(); }
  const V& Courant() const { return this->AssocCourante().Valeur; }
  TITerateurMappingValeur& GetEnumerator() { return *this; }

  using Position =
      typename TIterateurMapping<K, V>::template Position<TITerateurMappingValeur, V>;
  Position begin() { return Position{this, !this->MoveNext()}; }
  std::default_sentinel_t end() const { return {}; }
};

template <typename K, typename V, typename OrdreCle = OrdreNaturel<K>,
          typename OrdreValeur = OrdreNaturel<V>>
class _TEMPLATE_MAPPING {
 public:
  using _TAB_ASSOCS = TDynArray<TAssoc<K, V>>;
  // Only values with an order can be looked up through a value index.
  static constexpr bool AvecOrdreValeurs = OrdrePour<OrdreValeur, V>;

  // Empties the mapping, keeping the storage. The value index is kept only when asked for and
  // the values have an order.
  void Initialiser(bool avecLookupInverse);
  void Assigner(const _TEMPLATE_MAPPING& source);

  // Changes the value of the key when present, inserts the pair otherwise.
  void Associer(const K& cle, const V& valeur);
  // The value of the key, or the type's empty value.
  V GetValeur(const K& cle) const;
  bool Contient(const K& cle) const;
  // The key of the first association holding the value: the lowest such key.
  bool CleDeValeur(const V& valeur, K& cle) const
    requires OrdrePour<OrdreValeur, V>;  // spelled out: clang 14 looks it up outside the class
  Integer NbAssocsIndexees() const { return NbAssocs; }

  // Value order walks the value index when the mapping keeps one, else the key index.
  TIterateurMappingClef<K, V> Cles(bool parValeur = false, bool reverse = false) const {
    return TIterateurMappingClef<K, V>(IndexParcouru(parValeur), NbAssocs, reverse, Assocs);
  }
  TITerateurMappingValeur<K, V> Valeurs(bool parValeur = false, bool reverse = false) const {
    return TITerateurMappingValeur<K, V>(IndexParcouru(parValeur), NbAssocs, reverse, Assocs);
  }

 protected:
  // The stored value of the key, inserted empty when absent, ready to be changed in place.
  // Only for mappings without a value index (the value's place there would not follow).
  V& ValeurModifiable(const K& cle);

 private:
  const TAssoc<K, V>& AssocA(Integer position) const { return Assocs[IndexParCle[position]]; }
  const TDynArray<Integer>& IndexParcouru(bool parValeur) const {
    return parValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
  }
  bool ChercherCle(const K& cle, Integer& position) const;
  bool ChercherValeurCle(const V& valeur, const K& cle, Integer& position) const;
  bool ChercherValeur(const V& valeur, Integer& position) const;
  Integer InsererA(Integer position, const K& cle, const V& valeur);
  void ChangerValeurA(Integer position, const V& valeur);

  _TAB_ASSOCS Assocs;
  TDynArray<Integer> IndexParCle;
  TDynArray<Integer> IndexParValeur;
  // Associations written; none is ever removed, so this is also the number indexed.
  Integer NbAssocs = 0;
  bool AvecLookupInverse = false;
};

}  // namespace ql::TemplateMapping
