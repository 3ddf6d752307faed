// Member definitions of the association template. Included only by the unit that instantiates a
// pair of types (explicit instantiation); every other file includes that unit's header.
#pragma once

#include <algorithm>

#include "foundation/containers/TemplateAssociation.h"
#include "foundation/core/TypesUtiles.h"

namespace ql::TemplateAssociation {

#define QL_ASSOCIATION_TEMPLATE \
  template <typename K, typename V, typename OrdreCle, typename OrdreValeur>
#define QL_ASSOCIATION TAssociation_BASE<K, V, OrdreCle, OrdreValeur>

QL_ASSOCIATION_TEMPLATE
QL_ASSOCIATION::TAssociation_BASE(const V& valeurNulle, bool unique, bool libererValeurs,
                                  bool avecLookupInverse)
    : TObjetInterfacable(false),
      FUnique(unique),
      FLibererValeurs(libererValeurs),
      FAvecLookupInverse(avecLookupInverse),
      FValeurNulle(valeurNulle) {}

QL_ASSOCIATION_TEMPLATE
QL_ASSOCIATION::~TAssociation_BASE() { Vider(); }

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  Vider();
}

// --- Searches: binary over the live pairs, midpoint (low + high) / 2. ---

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ChercherCle(const K& cle, Integer& position) const {
  // Several values per key: the key's first pair.
  return ChercherDichotomie(
      Integer(FIndexCles.size()),
      [&](Integer i) { return OrdreCle::Comparer(CoupleA(i).Cle, cle); }, position, !FUnique);
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ChercherCleValeur(const K& cle, const V& valeur, Integer& position) const {
  return ChercherDichotomie(Integer(FIndexCles.size()), [&](Integer i) {
    const TCouple& couple = CoupleA(i);
    const Integer c = OrdreCle::Comparer(couple.Cle, cle);
    return c != 0 ? c : OrdreValeur::Comparer(couple.Valeur, valeur);
  }, position);
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ChercherValeurCle(const V& valeur, const K& cle, Integer& position) const {
  return ChercherDichotomie(Integer(FIndexValeurs.size()), [&](Integer i) {
    const TCouple& couple = FAssociations[FIndexValeurs[i]];
    const Integer c = OrdreValeur::Comparer(couple.Valeur, valeur);
    return c != 0 ? c : OrdreCle::Comparer(couple.Cle, cle);
  }, position);
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ChercherValeur(const V& valeur, Integer& position) const {
  return ChercherDichotomie(
      Integer(FIndexValeurs.size()),
      [&](Integer i) { return OrdreValeur::Comparer(FAssociations[FIndexValeurs[i]].Valeur, valeur); },
      position, true);
}

QL_ASSOCIATION_TEMPLATE
Integer QL_ASSOCIATION::PositionDansIndexValeurs(Integer slot) const {
  const TCouple& couple = FAssociations[slot];
  Integer position;
  if (!ChercherValeurCle(couple.Valeur, couple.Cle, position)) return -1;
  // A several-values map may hold one pair twice (Associer onto a value the key already has):
  // the search stops on either, so look for the slot itself among the equal entries.
  auto egal = [&](Integer p) {
    const TCouple& autre = FAssociations[FIndexValeurs[p]];
    return MemeValeur(autre.Valeur, couple.Valeur) &&
           OrdreCle::Comparer(autre.Cle, couple.Cle) == 0;
  };
  while (position > 0 && egal(position - 1)) --position;
  const Integer n = Integer(FIndexValeurs.size());
  for (; position < n && egal(position); ++position)
    if (FIndexValeurs[position] == slot) return position;
  return -1;
}

// --- Changes ---

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::InsererA(Integer position, const K& cle, const V& valeur) {
  Integer slot;
  if (!FTrous.empty()) {
    slot = FTrous.back();
    FTrous.pop_back();
    FAssociations[slot] = TCouple{cle, valeur};
  } else {
    slot = Integer(FAssociations.size());
    FAssociations.push_back(TCouple{cle, valeur});
  }
  if (FAvecLookupInverse) {
    Integer positionValeur;
    ChercherValeurCle(valeur, cle, positionValeur);
    FIndexValeurs.insert(FIndexValeurs.begin() + positionValeur, slot);
  }
  FIndexCles.insert(FIndexCles.begin() + position, slot);
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::SupprimerA(Integer position) {
  const Integer slot = FIndexCles[position];
  if (FAvecLookupInverse) {
    const Integer positionValeur = PositionDansIndexValeurs(slot);
    if (positionValeur >= 0) FIndexValeurs.erase(FIndexValeurs.begin() + positionValeur);
  }
  FIndexCles.erase(FIndexCles.begin() + position);
  TCouple& couple = FAssociations[slot];
  V liberee = FLibererValeurs ? couple.Valeur : FValeurNulle;
  couple.Valeur = FValeurNulle;
  couple.Cle = K();
  FTrous.push_back(slot);
  if (!FLibererValeurs || EstNulle(liberee)) return;
  // With reverse look-up an object shared by several keys goes with its last pair.
  Integer autre;
  if (FAvecLookupInverse && ChercherValeur(liberee, autre)) return;
  LibererValeur(liberee);
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::ChangerValeurA(Integer position, const V& valeur) {
  const Integer slot = FIndexCles[position];
  if (FUnique && !FAvecLookupInverse) {
    FAssociations[slot].Valeur = valeur;
    return;
  }
  // The pair moves within the indexes; its former value is not freed.
  if (FAvecLookupInverse) {
    const Integer positionValeur = PositionDansIndexValeurs(slot);
    if (positionValeur >= 0) FIndexValeurs.erase(FIndexValeurs.begin() + positionValeur);
  }
  FIndexCles.erase(FIndexCles.begin() + position);
  const K cle = FAssociations[slot].Cle;
  Integer positionCle;
  ChercherCleValeur(cle, valeur, positionCle);
  if (FAvecLookupInverse) {
    Integer positionValeur;
    ChercherValeurCle(valeur, cle, positionValeur);
    FIndexValeurs.insert(FIndexValeurs.begin() + positionValeur, slot);
  }
  FIndexCles.insert(FIndexCles.begin() + positionCle, slot);
  FAssociations[slot].Valeur = valeur;
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::Associer(const K& cle, const V& valeur) {
  Integer position;
  const bool present = ChercherCle(cle, position);
  if (EstNulle(valeur)) {
    if (present) SupprimerA(position);
  } else if (!present) {
    InsererA(position, cle, valeur);
  } else if (!MemeValeur(CoupleA(position).Valeur, valeur)) {
    ChangerValeurA(position, valeur);
  }
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::SetCouple(const K& cle, const V& valeur, bool present) {
  if (EstNulle(valeur)) {
    SupprimerCle(cle);
    return;
  }
  Integer position;
  const bool trouve = ChercherCleValeur(cle, valeur, position);
  if (trouve && !present)
    SupprimerA(position);
  else if (!trouve && present)
    InsererA(position, cle, valeur);
}

QL_ASSOCIATION_TEMPLATE
Integer QL_ASSOCIATION::SupprimerCle(const K& cle) {
  Integer position;
  if (!ChercherCle(cle, position)) return 0;
  Integer supprimees = 0;
  while (position < Integer(FIndexCles.size()) &&
         OrdreCle::Comparer(CoupleA(position).Cle, cle) == 0) {
    SupprimerA(position);
    ++supprimees;
  }
  return supprimees;
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::SupprimerPlusTard(const K& cle, const V& valeur) {
  FSuppressions.push_back(TCouple{cle, valeur});
}

QL_ASSOCIATION_TEMPLATE
Integer QL_ASSOCIATION::AppliquerSuppressions() {
  // Taken out first: a value freed on the way may queue further removals for the next call.
  std::vector<TCouple> file;
  file.swap(FSuppressions);
  Integer supprimees = 0;
  for (const TCouple& couple : file) {
    if (EstNulle(couple.Valeur)) {
      supprimees += SupprimerCle(couple.Cle);
    } else {
      Integer position;
      if (ChercherCleValeur(couple.Cle, couple.Valeur, position)) {
        SupprimerA(position);
        ++supprimees;
      }
    }
  }
  // Keep the queue's storage for the next walk.
  file.clear();
  if (FSuppressions.empty()) FSuppressions.swap(file);
  return supprimees;
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::ReconstruireIndexValeurs() {
  FIndexValeurs = FIndexCles;
  std::sort(FIndexValeurs.begin(), FIndexValeurs.end(), [this](Integer a, Integer b) {
    const TCouple& x = FAssociations[a];
    const TCouple& y = FAssociations[b];
    Integer c = OrdreValeur::Comparer(x.Valeur, y.Valeur);
    if (c == 0) c = OrdreCle::Comparer(x.Cle, y.Cle);
    return c < 0;
  });
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::Assigner(const TAssociation_BASE& source) {
  if (&source == this) return;
  Vider();
  FAssociations = source.FAssociations;
  FTrous = source.FTrous;
  FIndexCles = source.FIndexCles;
  if (FAvecLookupInverse) {
    // A source without reverse look-up has no value index to copy.
    if (source.FAvecLookupInverse)
      FIndexValeurs = source.FIndexValeurs;
    else
      ReconstruireIndexValeurs();
  }
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::Vider() {
  if (FLibererValeurs) {
    if (FAvecLookupInverse) {
      // Each distinct value once: the last of each run of equal values in the value index.
      const Integer n = Integer(FIndexValeurs.size());
      for (Integer i = 0; i < n; ++i) {
        V& valeur = FAssociations[FIndexValeurs[i]].Valeur;
        if (i + 1 < n && MemeValeur(valeur, FAssociations[FIndexValeurs[i + 1]].Valeur)) continue;
        if (!EstNulle(valeur)) LibererValeur(valeur);
      }
    } else {
      for (const Integer slot : FIndexCles) {
        V& valeur = FAssociations[slot].Valeur;
        if (!EstNulle(valeur)) LibererValeur(valeur);
      }
    }
  }
  FAssociations.clear();
  FSuppressions.clear();
  FTrous.clear();
  FIndexCles.clear();
  FIndexValeurs.clear();
  FCurseurCles = -1;
  FCurseurValeurs = -1;
  FCurseurValeursDe = -1;
}

// --- Look-ups and walks ---

QL_ASSOCIATION_TEMPLATE
V QL_ASSOCIATION::GetValeur(const K& cle) const {
  Integer position;
  if (ChercherCle(cle, position)) return CoupleA(position).Valeur;
  return FValeurNulle;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::Contient(const K& cle) const {
  Integer position;
  return ChercherCle(cle, position);
}

QL_ASSOCIATION_TEMPLATE
K QL_ASSOCIATION::CleA(Integer position) const {
  if (position < 0 || position >= Integer(FIndexCles.size())) detail::ErreurEtendue();
  return CoupleA(position).Cle;
}

QL_ASSOCIATION_TEMPLATE
Integer QL_ASSOCIATION::NombreCles() const {
  const Integer n = Integer(FIndexCles.size());
  if (FUnique) return n;
  Integer distinctes = 0;
  for (Integer i = 0; i < n; ++i)
    if (i == 0 || OrdreCle::Comparer(CoupleA(i - 1).Cle, CoupleA(i).Cle) != 0) ++distinctes;
  return distinctes;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::PremiereCle(K& cle) {
  FCurseurCles = FIndexCles.empty() ? -1 : 0;
  if (FCurseurCles < 0) return false;
  cle = CoupleA(0).Cle;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::CleSuivante(K& cle) {
  const Integer n = Integer(FIndexCles.size());
  if (FCurseurCles < 0 || FCurseurCles >= n) {
    FCurseurCles = -1;
    return false;
  }
  Integer i = FCurseurCles + 1;
  if (!FUnique)
    while (i < n && OrdreCle::Comparer(CoupleA(i).Cle, CoupleA(FCurseurCles).Cle) == 0) ++i;
  if (i >= n) {
    FCurseurCles = -1;
    return false;
  }
  FCurseurCles = i;
  cle = CoupleA(i).Cle;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::PremierCouple(K& cle, V& valeur) {
  FCurseurCles = FIndexCles.empty() ? -1 : 0;
  if (FCurseurCles < 0) return false;
  cle = CoupleA(0).Cle;
  valeur = CoupleA(0).Valeur;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::CoupleSuivant(K& cle, V& valeur) {
  if (FCurseurCles < 0 || FCurseurCles + 1 >= Integer(FIndexCles.size())) {
    FCurseurCles = -1;
    return false;
  }
  ++FCurseurCles;
  cle = CoupleA(FCurseurCles).Cle;
  valeur = CoupleA(FCurseurCles).Valeur;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::PremiereValeur(V& valeur) {
  FCurseurValeurs = FIndexCles.empty() ? -1 : 0;
  if (FCurseurValeurs < 0) return false;
  valeur = FAvecLookupInverse ? FAssociations[FIndexValeurs[0]].Valeur : CoupleA(0).Valeur;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ValeurSuivante(V& valeur) {
  const Integer n = Integer(FIndexCles.size());
  if (FCurseurValeurs < 0 || FCurseurValeurs >= n) {
    FCurseurValeurs = -1;
    return false;
  }
  Integer i = FCurseurValeurs + 1;
  if (FAvecLookupInverse) {
    const V& courante = FAssociations[FIndexValeurs[FCurseurValeurs]].Valeur;
    while (i < n && MemeValeur(FAssociations[FIndexValeurs[i]].Valeur, courante)) ++i;
  }
  if (i >= n) {
    FCurseurValeurs = -1;
    return false;
  }
  FCurseurValeurs = i;
  valeur = FAvecLookupInverse ? FAssociations[FIndexValeurs[i]].Valeur : CoupleA(i).Valeur;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::PremiereValeurDe(const K& cle, V& valeur) {
  Integer position;
  if (!ChercherCle(cle, position)) {
    FCurseurValeursDe = -1;
    return false;
  }
  FCurseurValeursDe = position;
  valeur = CoupleA(position).Valeur;
  return true;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ValeurSuivanteDe(const K& cle, V& valeur) {
  const Integer i = FCurseurValeursDe + 1;
  if (FCurseurValeursDe < 0 || i >= Integer(FIndexCles.size()) ||
      OrdreCle::Comparer(CoupleA(i).Cle, cle) != 0) {
    FCurseurValeursDe = -1;
    return false;
  }
  FCurseurValeursDe = i;
  valeur = CoupleA(i).Valeur;
  return true;
}

QL_ASSOCIATION_TEMPLATE
void QL_ASSOCIATION::ReinitialiserCurseurs() {
  FCurseurValeurs = -1;
  FCurseurValeursDe = -1;
}

QL_ASSOCIATION_TEMPLATE
bool QL_ASSOCIATION::ParcourirParValeur(TRappelCouple rappel, void* argument) {
  for (Integer i = 0; i < Integer(FIndexCles.size()); ++i) {
    // A copy: the callback may change the map.
    const TCouple couple = FAvecLookupInverse ? FAssociations[FIndexValeurs[i]] : CoupleA(i);
    if (rappel(couple.Cle, couple.Valeur, argument)) return true;
  }
  return false;
}

#undef QL_ASSOCIATION
#undef QL_ASSOCIATION_TEMPLATE

}  // namespace ql::TemplateAssociation
