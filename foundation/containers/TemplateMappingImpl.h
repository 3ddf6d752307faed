// Member definitions of the mapping template. Included only by the unit that instantiates a
// pair of types (explicit instantiation); every other file includes that unit's header.
#pragma once

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "foundation/containers/TemplateMapping.h"

namespace ql::TemplateMapping {

#define QL_MAPPING_TEMPLATE \
  template <typename K, typename V, typename OrdreCle, typename OrdreValeur>
#define QL_MAPPING _TEMPLATE_MAPPING<K, V, OrdreCle, OrdreValeur>

namespace Stockage {
// Grows a storage that is full. Geometric so that filling a mapping stays linear.
inline Integer LongueurAgrandie(Integer longueur) { return longueur + std::max(10, longueur / 2); }

// Opens a place in the first n slot numbers of an index and writes the slot there.
inline void InsererDansIndex(TDynArray<Integer>& index, Integer n, Integer position,
                             Integer slot) {
  if (index.Length() <= n) index.SetLength(LongueurAgrandie(n));
  Integer* d = index.DonneesModifiables();
  std::memmove(d + position + 1, d + position, std::size_t(n - position) * sizeof(Integer));
  d[position] = slot;
}
}  // namespace Stockage

QL_MAPPING_TEMPLATE
void QL_MAPPING::Initialiser(bool avecLookupInverse) {
  AvecLookupInverse = avecLookupInverse && AvecOrdreValeurs;
  if constexpr (!std::is_trivially_destructible_v<TAssoc<K, V>>) {
    // Release what the former pairs hold; a shared array is left to its other holders.
    if (Assocs.EstPartage()) {
      Assocs = _TAB_ASSOCS(Assocs.Length());
    } else {
      TAssoc<K, V>* a = Assocs.DonneesModifiables();
      for (Integer i = 0; i < NbAssocs; ++i) a[i] = TAssoc<K, V>();
    }
  }
  NbAssocs = 0;
}

QL_MAPPING_TEMPLATE
void QL_MAPPING::Assigner(const _TEMPLATE_MAPPING& source) {
  // The arrays are shared and copied before the first change on either side.
  if (&source != this) *this = source;
}

// --- Searches: binary, midpoint (low + high) / 2. ---

QL_MAPPING_TEMPLATE
bool QL_MAPPING::ChercherCle(const K& cle, Integer& position) const {
  return ChercherDichotomie(
      NbAssocs, [&](Integer i) { return OrdreCle::Comparer(AssocA(i).Cle, cle); }, position);
}

QL_MAPPING_TEMPLATE
bool QL_MAPPING::ChercherValeurCle(const V& valeur, const K& cle, Integer& position) const {
  if constexpr (AvecOrdreValeurs) {
    return ChercherDichotomie(NbAssocs, [&](Integer i) {
      const TAssoc<K, V>& a = Assocs[IndexParValeur[i]];
      const Integer c = OrdreValeur::Comparer(a.Valeur, valeur);
      return c != 0 ? c : OrdreCle::Comparer(a.Cle, cle);
    }, position);
  }
  position = 0;
  return false;
}

QL_MAPPING_TEMPLATE
bool QL_MAPPING::ChercherValeur(const V& valeur, Integer& position) const {
  if constexpr (AvecOrdreValeurs) {
    return ChercherDichotomie(
        NbAssocs,
        [&](Integer i) { return OrdreValeur::Comparer(Assocs[IndexParValeur[i]].Valeur, valeur); },
        position, true);
  }
  position = 0;
  return false;
}

// --- Changes ---

QL_MAPPING_TEMPLATE
Integer QL_MAPPING::InsererA(Integer position, const K& cle, const V& valeur) {
  const Integer slot = NbAssocs;
  if (Assocs.Length() <= slot) Assocs.SetLength(Stockage::LongueurAgrandie(slot));
  Assocs.DonneesModifiables()[slot] = TAssoc<K, V>{cle, valeur};
  if (AvecLookupInverse) {
    Integer positionValeur;
    ChercherValeurCle(valeur, cle, positionValeur);
    Stockage::InsererDansIndex(IndexParValeur, NbAssocs, positionValeur, slot);
  }
  Stockage::InsererDansIndex(IndexParCle, NbAssocs, position, slot);
  ++NbAssocs;
  return slot;
}

QL_MAPPING_TEMPLATE
void QL_MAPPING::ChangerValeurA(Integer position, const V& valeur) {
  // Read through the const overload: reading must not copy a shared index.
  const Integer slot = std::as_const(IndexParCle)[position];
  if constexpr (AvecOrdreValeurs) {
    if (AvecLookupInverse) {
      // Keys are unique, so only the value index changes: take the pair out and put it back
      // at the place of its new value.
      const TAssoc<K, V>& a = Assocs[slot];
      Integer ancienne;
      ChercherValeurCle(a.Valeur, a.Cle, ancienne);
      Integer* d = IndexParValeur.DonneesModifiables();
      std::memmove(d + ancienne, d + ancienne + 1,
                   std::size_t(NbAssocs - 1 - ancienne) * sizeof(Integer));
      --NbAssocs;
      Integer nouvelle;
      ChercherValeurCle(valeur, a.Cle, nouvelle);
      ++NbAssocs;
      std::memmove(d + nouvelle + 1, d + nouvelle,
                   std::size_t(NbAssocs - 1 - nouvelle) * sizeof(Integer));
      d[nouvelle] = slot;
    }
  }
  Assocs.DonneesModifiables()[slot].Valeur = valeur;
}

QL_MAPPING_TEMPLATE
void QL_MAPPING::Associer(const K& cle, const V& valeur) {
  Integer position;
  if (ChercherCle(cle, position))
    ChangerValeurA(position, valeur);
  else
    InsererA(position, cle, valeur);
}

QL_MAPPING_TEMPLATE
V& QL_MAPPING::ValeurModifiable(const K& cle) {
  Integer position;
  const Integer slot = ChercherCle(cle, position) ? std::as_const(IndexParCle)[position]
                                                  : InsererA(position, cle, V());
  return Assocs.DonneesModifiables()[slot].Valeur;
}

// --- Look-ups ---

QL_MAPPING_TEMPLATE
V QL_MAPPING::GetValeur(const K& cle) const {
  Integer position;
  if (ChercherCle(cle, position)) return AssocA(position).Valeur;
  return V();
}

QL_MAPPING_TEMPLATE
bool QL_MAPPING::Contient(const K& cle) const {
  Integer position;
  return ChercherCle(cle, position);
}

QL_MAPPING_TEMPLATE
bool QL_MAPPING::CleDeValeur(const V& valeur, K& cle) const
  requires OrdrePour<OrdreValeur, V>
{
  // Always true here; clang 14 also instantiates the body of an unsatisfied member.
  if constexpr (OrdrePour<OrdreValeur, V>) {
    if (AvecLookupInverse) {
      Integer position;
      if (!ChercherValeur(valeur, position)) return false;
      cle = Assocs[IndexParValeur[position]].Cle;
      return true;
    }
    // Without the value index, the same answer by a walk in key order.
    for (Integer i = 0; i < NbAssocs; ++i) {
      if (OrdreValeur::Comparer(AssocA(i).Valeur, valeur) == 0) {
        cle = AssocA(i).Cle;
        return true;
      }
    }
  }
  return false;
}

#undef QL_MAPPING
#undef QL_MAPPING_TEMPLATE

}  // namespace ql::TemplateMapping
