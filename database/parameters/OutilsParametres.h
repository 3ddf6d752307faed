// The setter protocol of the school base's parameter sets, for the setters that carry their
// values under names of their own, several at a time, or in another type than they store.
//
// A setter compares first; when nothing differs nothing happens. Otherwise: the rollback copy
// (DebuterModification), the store, then, unless the change is local, the order with the named
// values. Publication stays with each set (only some changes are published).
#pragma once

#include <utility>
#include <vector>

#include "foundation/serialization/Formatter.h"
#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {
struct IFormatter;
struct TypeVersion;
class TBaseXi;
class TNetParametresBaseKelvra;
}  // namespace ql

namespace ql::OutilsParametres {

// An enumeration from a stored or replayed number (its low byte): a value past the
// enumeration's last is refused with ERangeError "Valeur hors limites", so that nothing out of
// range is ever stored.
[[noreturn]] void LeverHorsLimites(Cardinal valeur);
template <typename E>
E EnumDepuisCardinal(Cardinal valeur) {
  const Cardinal octet = valeur & 0xFFu;
  if (Int64(octet) > TypeInfoOf<E>()->MaxValue) LeverHorsLimites(valeur);
  return static_cast<E>(octet);
}
// An enumeration value given by a caller, before it indexes an array: the same refusal.
template <typename E>
E EnumVerifiee(E valeur) {
  return EnumDepuisCardinal<E>(Cardinal(valeur));
}
// A set's bytes as the low bytes of a cardinal (bit i for value i), and back; bits of values
// the set cannot hold are dropped.
template <typename S>
Cardinal EnsembleEnCardinal(const S& ensemble) {
  Cardinal valeur = 0;
  for (std::size_t i = 0; i < S::Taille && i < 4; ++i)
    valeur |= Cardinal(ensemble.Octets()[i]) << (8 * i);
  return valeur;
}
template <typename S>
S CardinalEnEnsemble(Cardinal valeur) {
  S brut;
  for (std::size_t i = 0; i < S::Taille && i < 4; ++i) brut.Octets()[i] = Byte(valeur >> (8 * i));
  S ensemble;
  brut.PourChaque([&](auto e) {
    if (S::DansBornes(int(e))) ensemble.Include(e);
  });
  return ensemble;
}

// An index (a mode, a kind, a place) taken from a replayed order, checked against its bounds.
Cardinal IndiceVerifie(Cardinal valeur, Cardinal minimum, Cardinal maximum);

// Checked reads of a block (a value that cannot be read whole raises EReadError).
bool LireBooleen(IFormatter* lecteur);
Integer LireInteger(IFormatter* lecteur);
Cardinal LireCardinal(IFormatter* lecteur);
Int64 LireInt64(IFormatter* lecteur);
Double LireDouble(IFormatter* lecteur);
TDateTime LireDateHeure(IFormatter* lecteur);
String LireChaine(IFormatter* lecteur);
void EcrireBooleen(IFormatter* ecrivain, bool valeur);

// Whether a block's data version is lower than `majeure`.0.0.0; a base without version (a new
// base, a block without base) reads the current layout.
bool VersionAvant(const TypeVersion& version, Byte majeure);
// The same against any version (numbers compared one by one).
bool VersionAvant(const TypeVersion& version, const std::vector<Byte>& numeros);

// The product code of a block's base (2: the timetabling product's, 3: the product's own); 0
// without a base.
inline constexpr Integer CodeProduitTym = 2;
inline constexpr Integer CodeProduitVer = 3;
Integer CodeProduit(const TNetParametresBaseKelvra& bloc);

// The base's parameter set of that class, or nil.
TParametresBase* ChercherParametres(TBaseXi* tables, TClass classe);
template <typename T>
T* ChercherParametres(TBaseXi* tables) {
  return static_cast<T*>(ChercherParametres(tables, T::ClassInfo()));
}

// The named values of one order.
class TValeursOrdre {
 public:
  // A value that always opens the order (the key of an entry: "CS", "GR"...); it does not count
  // as a change.
  template <typename T>
  void Cle(const T& valeur, const String& nom) {
    FParametres.push_back(TParametresBase::CreerParametre(valeur, nom));
  }
  // `ordre` (the value as the order carries it) when the stored and the new value differ.
  template <typename T, typename O>
  void SiDifferent(const T& ancien, const T& nouveau, const O& ordre, const String& nom) {
    if (ancien == nouveau) return;
    FParametres.push_back(TParametresBase::CreerParametre(ordre, nom));
    ++FChangements;
  }
  template <typename T>
  void SiDifferent(const T& ancien, const T& nouveau, const String& nom) {
    SiDifferent(ancien, nouveau, nouveau, nom);
  }
  // A value that changed in any case.
  template <typename O>
  void Toujours(const O& ordre, const String& nom) {
    FParametres.push_back(TParametresBase::CreerParametre(ordre, nom));
    ++FChangements;
  }
  bool Change() const { return FChangements > 0; }
  const TableauParametres& Parametres() const { return FParametres; }

 private:
  TableauParametres FParametres;
  Integer FChangements = 0;
};

// The protocol once the comparison is known: false (nothing) when unchanged.
template <typename F>
bool Modifier(TParametresBase& jeu, Integer identifiant, const TValeursOrdre& valeurs,
              F stocker, bool forcer = false) {
  if (!valeurs.Change()) return false;
  jeu.DebuterModification();
  stocker();
  if (!jeu.EnregistrementInutile())
    jeu.EnregistrerModification(identifiant, valeurs.Parametres(),
                                Integer(valeurs.Parametres().size()), forcer);
  return true;
}

// One value whose order carries `ordre` (an enumeration as a cardinal, say), unnamed unless a
// name is given.
template <typename T, typename O>
bool ModifierUn(TParametresBase& jeu, T& champ, const T& valeur, Integer identifiant,
                const O& ordre, const String& nom = {}) {
  TValeursOrdre valeurs;
  valeurs.SiDifferent(champ, valeur, ordre, nom);
  return Modifier(jeu, identifiant, valeurs, [&] { champ = valeur; });
}

// One plain value (Boolean, Integer, Cardinal, string, real, date-time, Int64, week domain).
template <typename T>
bool ModifierUn(TParametresBase& jeu, T& champ, const T& valeur, Integer identifiant) {
  return ModifierUn(jeu, champ, valeur, identifiant, valeur);
}

}  // namespace ql::OutilsParametres
