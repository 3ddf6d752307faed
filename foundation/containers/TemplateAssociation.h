// The sorted association maps: one class template, instantiated once per pair of types in the
// units named Association followed by the key and value types.
//
// A map keeps its pairs in slots that never move, a key index of slot numbers (ordered by key,
// then by value when a key may have several values) and, with reverse look-up, a value index
// (ordered by value, then by key). A removed pair leaves a hole that the next insertion reuses.
// An owning map frees the values that leave it through LibererValeur.
//
// The member functions are defined in TemplateAssociationImpl.h, which only the unit that
// instantiates a pair of types includes; users include the unit's header.
#pragma once

#include <vector>

#include "foundation/containers/OrdreNaturel.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Delegate.h"

namespace ql::TemplateAssociation {

template <typename K, typename V, typename OrdreCle = OrdreNaturel<K>,
          typename OrdreValeur = OrdreNaturel<V>>
class TAssociation_BASE : public TObjetInterfacable {
 public:
  struct TCouple {
    K Cle;
    V Valeur;
  };
  // Answers true to stop the walk.
  using TRappelCouple = Delegate<bool(const K& cle, const V& valeur, void* argument)>;

  // The map does not free itself on its last release: its holder frees it.
  TAssociation_BASE(const V& valeurNulle, bool unique, bool libererValeurs,
                    bool avecLookupInverse);
  ~TAssociation_BASE() override;
  // Empties the map while the whole object is alive, so that LibererValeur reaches the
  // member's override.
  void BeforeDestruction() override;

  // ValeurNulle removes the key's first pair; any other value inserts the pair, or changes the
  // value of the key's first pair.
  void Associer(const K& cle, const V& valeur);
  // The value of the key's first pair, or ValeurNulle.
  V GetValeur(const K& cle) const;
  bool Contient(const K& cle) const;
  // The key at a place of the key index; raises ERangeError outside the live pairs.
  K CleA(Integer position) const;
  Integer NombreCles() const;

  // One cursor walks the distinct keys, or every pair, in key order.
  bool PremiereCle(K& cle);
  bool CleSuivante(K& cle);
  bool PremierCouple(K& cle, V& valeur);
  bool CoupleSuivant(K& cle, V& valeur);
  // Distinct values in value order; without reverse look-up, the values in key order.
  bool PremiereValeur(V& valeur);
  bool ValeurSuivante(V& valeur);
  // The values of one key, in value order.
  bool PremiereValeurDe(const K& cle, V& valeur);
  bool ValeurSuivanteDe(const K& cle, V& valeur);
  void ReinitialiserCurseurs();
  // Calls the callback for each pair in value order (key order without reverse look-up) and
  // stops at the first true answer, which it returns.
  bool ParcourirParValeur(TRappelCouple rappel, void* argument);

  // Several values per key: ValeurNulle removes every pair of the key; otherwise the pair is
  // made present or absent.
  void SetCouple(const K& cle, const V& valeur, bool present);
  // Removes every pair of the key; answers how many went.
  Integer SupprimerCle(const K& cle);

  // Removals queued while a walk runs, applied afterwards in the order queued. A queued
  // ValeurNulle stands for every pair of the key.
  void SupprimerPlusTard(const K& cle, const V& valeur);
  Integer AppliquerSuppressions();

  // Takes a copy of the pairs of a map of the same member. The values themselves are shared:
  // only one of two owning maps may keep them.
  void Assigner(const TAssociation_BASE& source);
  // Frees the owned values, then forgets every pair; the storage is kept.
  void Vider();

  bool Unique() const { return FUnique; }
  bool LibererValeurs() const { return FLibererValeurs; }
  bool AvecLookupInverse() const { return FAvecLookupInverse; }
  const V& ValeurNulle() const { return FValeurNulle; }

 protected:
  // Frees a value leaving the map; nothing for values that own nothing.
  virtual void LibererValeur(V& valeur) {}

 private:
  static bool MemeValeur(const V& a, const V& b) { return OrdreValeur::Comparer(a, b) == 0; }
  const TCouple& CoupleA(Integer position) const { return FAssociations[FIndexCles[position]]; }
  bool EstNulle(const V& valeur) const { return MemeValeur(valeur, FValeurNulle); }

  bool ChercherCle(const K& cle, Integer& position) const;
  bool ChercherCleValeur(const K& cle, const V& valeur, Integer& position) const;
  bool ChercherValeurCle(const V& valeur, const K& cle, Integer& position) const;
  bool ChercherValeur(const V& valeur, Integer& position) const;
  // The place of a slot in the value index.
  Integer PositionDansIndexValeurs(Integer slot) const;

  void InsererA(Integer position, const K& cle, const V& valeur);
  void SupprimerA(Integer position);
  void ChangerValeurA(Integer position, const V& valeur);
  void ReconstruireIndexValeurs();

  std::vector<TCouple> FAssociations;       // slots written
  std::vector<TCouple> FSuppressions;       // queued removals
  std::vector<Integer> FTrous;              // free slots, a stack
  std::vector<Integer> FIndexCles;          // live slots by key
  std::vector<Integer> FIndexValeurs;       // live slots by value, with reverse look-up
  // Places in the key or value index; -1 when idle. Keys and pairs share one cursor.
  Integer FCurseurCles = -1;
  Integer FCurseurValeurs = -1;
  Integer FCurseurValeursDe = -1;
  bool FUnique;
  bool FLibererValeurs;
  bool FAvecLookupInverse;
  V FValeurNulle;
};

}  // namespace ql::TemplateAssociation
