// Dynamic arrays, open-array parameters and the shared part of the value lists.
//
// TDynArray<T> is the original's dynamic array given value semantics: copies share one block
// and the first change through a copy makes it private (copy on write), so an array handed out
// by a list can never change the list behind its back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

namespace ql {

// An open-array parameter: any contiguous run of elements, or a braced list at the call site.
template <typename T>
class TOpenArray : public std::span<const T> {
 public:
  using std::span<const T>::span;
  TOpenArray(std::initializer_list<T> l) : std::span<const T>(l.begin(), l.size()) {}
};

template <typename T>
class TDynArray {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

 public:
  using value_type = T;
  using iterator = const T*;
  using const_iterator = const T*;

  TDynArray() noexcept = default;
  // Length elements, each the type's empty value.
  explicit TDynArray(Integer longueur) {
    if (longueur <= 0) return;
    FBloc = Allouer(longueur);
    std::uninitialized_value_construct_n(Elements(), longueur);
  }
  explicit TDynArray(TOpenArray<T> valeurs) { Copier(valeurs.data(), Integer(valeurs.size())); }
  TDynArray(std::initializer_list<T> l) { Copier(l.begin(), Integer(l.size())); }
  TDynArray(const TDynArray& o) noexcept : FBloc(o.FBloc) {
    if (FBloc) ++FBloc->Refs;
  }
  TDynArray(TDynArray&& o) noexcept : FBloc(std::exchange(o.FBloc, nullptr)) {}
  TDynArray& operator=(TDynArray o) noexcept {
    std::swap(FBloc, o.FBloc);
    return *this;
  }
  ~TDynArray() { Relacher(); }

  Integer Length() const { return FBloc ? FBloc->Longueur : 0; }
  std::size_t size() const { return std::size_t(Length()); }
  bool empty() const { return FBloc == nullptr; }
  const T* data() const { return FBloc ? Elements() : nullptr; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + Length(); }
  const T& operator[](Integer i) const { return Elements()[i]; }
  // Writable access makes the storage private first.
  T& operator[](Integer i) {
    Detacher();
    return Elements()[i];
  }
  T* DonneesModifiables() {
    Detacher();
    return FBloc ? Elements() : nullptr;
  }

  // New length, keeping the leading elements; added elements are empty. The result is private.
  void SetLength(Integer longueur) {
    if (longueur <= 0) {
      Relacher();
      return;
    }
    if (FBloc && FBloc->Longueur == longueur) {
      Detacher();
      return;
    }
    const Integer gardes = std::min(longueur, Length());
    Bloc* nouveau = Allouer(longueur);
    T* dest = reinterpret_cast<T*>(reinterpret_cast<char*>(nouveau) + Decalage);
    try {
      if (gardes > 0 && FBloc->Refs == 1)
        std::uninitialized_move_n(Elements(), gardes, dest);
      else if (gardes > 0)
        std::uninitialized_copy_n(Elements(), gardes, dest);
      try {
        std::uninitialized_value_construct_n(dest + gardes, longueur - gardes);
      } catch (...) {
        std::destroy_n(dest, gardes);
        throw;
      }
    } catch (...) {
      ::operator delete(nouveau);
      throw;
    }
    Relacher();
    FBloc = nouveau;
  }

  // Makes the storage private when another array shares it.
  void Detacher() {
    if (FBloc && FBloc->Refs > 1) {
      TDynArray copie;
      copie.Copier(Elements(), FBloc->Longueur);
      std::swap(FBloc, copie.FBloc);
    }
  }
  bool EstPartage() const { return FBloc && FBloc->Refs > 1; }
  bool PartageAvec(const TDynArray& o) const { return FBloc && FBloc == o.FBloc; }

  friend bool operator==(const TDynArray& a, const TDynArray& b) {
    return a.FBloc == b.FBloc || std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  struct Bloc {
    Integer Refs;
    Integer Longueur;
  };
  static constexpr std::size_t Decalage = (sizeof(Bloc) + alignof(T) - 1) / alignof(T) * alignof(T);

  static Bloc* Allouer(Integer longueur) {
    void* p = ::operator new(Decalage + std::size_t(longueur) * sizeof(T));
    return ::new (p) Bloc{1, longueur};
  }
  T* Elements() const { return reinterpret_cast<T*>(reinterpret_cast<char*>(FBloc) + Decalage); }
  void Copier(const T* source, Integer n) {
    if (n <= 0) return;
    Bloc* b = Allouer(n);
    try {
      std::uninitialized_copy_n(source, n, reinterpret_cast<T*>(reinterpret_cast<char*>(b) + Decalage));
    } catch (...) {
      ::operator delete(b);
      throw;
    }
    FBloc = b;
  }
  void Relacher() noexcept {
    Bloc* b = std::exchange(FBloc, nullptr);
    if (b && --b->Refs == 0) Detruire(b);
  }
  // Kept out of line: the common path is the decrement alone.
  [[gnu::noinline]] static void Detruire(Bloc* b) noexcept {
    std::destroy_n(reinterpret_cast<T*>(reinterpret_cast<char*>(b) + Decalage), b->Longueur);
    ::operator delete(b);
  }

  Bloc* FBloc = nullptr;
};

class TObject;
using TCardinalDynArray = TDynArray<Cardinal>;
using TStringDynArray = TDynArray<String>;
using TObjectDynArray = TDynArray<TObject*>;

namespace detail {

// Raises ERangeError "Erreur de vérification d'étendue".
[[noreturn]] void ErreurEtendue();

// Forward iterator over a shared copy of a list's storage: changes made to the list while
// iterating go to a private copy and are not seen. Also usable in a range-based for.
template <typename T>
struct IterateurFwd {
  TDynArray<T> FItems;
  Integer FLimIndex = 0;
  Integer FIndexCourant = 0;

  bool MoveNext() const { return FIndexCourant < FLimIndex; }
  T GetCurrent() { return FItems[FIndexCourant++]; }

  IterateurFwd begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }
  const T& operator*() const { return FItems[FIndexCourant]; }
  IterateurFwd& operator++() {
    ++FIndexCourant;
    return *this;
  }
  friend bool operator==(const IterateurFwd& i, std::default_sentinel_t) { return !i.MoveNext(); }
};

// The count and storage shared by the value lists and sets: growth rule, negative positions,
// range checks and copy on write. Elements beyond the count are kept empty.
template <typename T>
class ListeValeurs {
 public:
  using TIterateurFwd = IterateurFwd<T>;

  Integer Count() const { return FCount; }
  Integer Capacite() const { return FItems.Length(); }

  TIterateurFwd GetEnumerator() const { return TIterateurFwd{FItems, FCount, 0}; }
  TIterateurFwd begin() const { return GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

  // Exactly Count elements, sharing the storage when it has no spare room.
  TDynArray<T> EnTableau() const {
    if (FItems.Length() == FCount) return FItems;
    return TDynArray<T>(TOpenArray<T>(FItems.data(), std::size_t(FCount)));
  }

  void Vider() {
    if (FItems.EstPartage()) {
      FItems = TDynArray<T>(FItems.Length());
    } else {
      T* d = FItems.DonneesModifiables();
      for (Integer i = 0; i < FCount; ++i) d[i] = T();
    }
    FCount = 0;
  }
  void Liberer() {
    FItems = TDynArray<T>();
    FCount = 0;
  }

 protected:
  const T& GetItem(Integer position) const { return FItems[PositionValide(position)]; }

  // A position in 0 .. Count - 1, negative ones counted from the end; raises outside.
  Integer PositionValide(Integer position) const {
    if (position < 0) position += FCount;
    if (position < 0 || position >= FCount) ErreurEtendue();
    return position;
  }
  // Makes room for one more element and returns the private storage.
  T* AssurerPlace() {
    if (FCount == FItems.Length()) FItems.SetLength(FCount < 8 ? 8 : FCount + FCount / 2);
    return FItems.DonneesModifiables();
  }
  Integer AjouterFin(T valeur) {
    AssurerPlace()[FCount] = std::move(valeur);
    return FCount++;
  }
  // Position already checked, 0 .. Count.
  void InsererA(Integer position, T valeur) {
    T* d = AssurerPlace();
    std::move_backward(d + position, d + FCount, d + FCount + 1);
    d[position] = std::move(valeur);
    ++FCount;
  }
  // Position already checked.
  T SupprimerA(Integer position) {
    T* d = FItems.DonneesModifiables();
    T valeur = std::move(d[position]);
    std::move(d + position + 1, d + FCount, d + position);
    d[--FCount] = T();
    return valeur;
  }
  void Deplacer(Integer de, Integer vers) {
    de = PositionValide(de);
    vers = PositionValide(vers);
    if (de == vers) return;
    T* d = FItems.DonneesModifiables();
    T valeur = std::move(d[de]);
    if (de < vers)
      std::move(d + de + 1, d + vers + 1, d + de);
    else
      std::move_backward(d + vers, d + de, d + de + 1);
    d[vers] = std::move(valeur);
  }
  // Removes every element equal to the value, keeping the order; returns how many.
  Integer SupprimerToutes(const T& valeur) {
    const T* lu = FItems.data();
    Integer premier = 0;
    while (premier < FCount && !(lu[premier] == valeur)) ++premier;
    if (premier == FCount) return 0;
    T* d = FItems.DonneesModifiables();
    Integer ecrit = premier;
    for (Integer i = premier + 1; i < FCount; ++i)
      if (!(d[i] == valeur)) d[ecrit++] = std::move(d[i]);
    const Integer supprimes = FCount - ecrit;
    for (Integer i = ecrit; i < FCount; ++i) d[i] = T();
    FCount = ecrit;
    return supprimes;
  }
  bool MemesElements(const ListeValeurs& o) const {
    return FCount == o.FCount && std::equal(FItems.data(), FItems.data() + FCount, o.FItems.data());
  }

  Integer FCount = 0;
  TDynArray<T> FItems;
};

// The operations shared by the lists of cardinals and of strings: insertion order, duplicates
// allowed, positions negative from the end.
template <typename T>
class ListeSequence : public ListeValeurs<T> {
  using Base = ListeValeurs<T>;

 public:
  using Base::GetItem;
  using Base::Deplacer;

  void AjouterValeurs(TOpenArray<T> valeurs) {
    for (const T& v : valeurs) Base::AjouterFin(v);
  }
  void AjouterListe(const ListeSequence& autre) {
    const TDynArray<T> items = autre.FItems;  // keeps them readable when autre is this list
    const Integer n = autre.FCount;
    for (Integer i = 0; i < n; ++i) Base::AjouterFin(items[i]);
  }
  // Position 0 .. Count (Count appends).
  void Inserer(Integer position, T valeur) {
    if (position < 0) position += this->FCount;
    if (position < 0 || position > this->FCount) ErreurEtendue();
    Base::InsererA(position, std::move(valeur));
  }
  T SupprimerIndice(Integer position) { return Base::SupprimerA(Base::PositionValide(position)); }
  // Removes the first occurrence (the last one with depuisFin); returns its former position,
  // or a negative number when absent.
  Integer Supprimer(const T& valeur, bool depuisFin = false) {
    const Integer position = depuisFin ? ChercherDepuisFin(valeur) : Chercher(valeur);
    if (position >= 0) Base::SupprimerA(position);
    return position;
  }
  Integer SupprimerOccurrences(const T& valeur) { return Base::SupprimerToutes(valeur); }

  // First occurrence at or after depuis; the complement of the count when absent.
  Integer Chercher(const T& valeur, Integer depuis = 0) const {
    if (depuis < 0) depuis = std::max(depuis + this->FCount, 0);
    const T* d = this->FItems.data();
    for (Integer i = depuis; i < this->FCount; ++i)
      if (d[i] == valeur) return i;
    return ~this->FCount;
  }
  // Last occurrence before avant (before the end when avant is 0).
  Integer ChercherDepuisFin(const T& valeur, Integer avant = 0) const {
    if (avant == 0 || avant > this->FCount)
      avant = this->FCount;
    else if (avant < 0)
      avant += this->FCount;
    const T* d = this->FItems.data();
    for (Integer i = avant - 1; i >= 0; --i)
      if (d[i] == valeur) return i;
    return ~this->FCount;
  }
  bool Contient(const T& valeur) const { return Chercher(valeur) >= 0; }
  bool EstEgal(const ListeSequence& autre) const { return Base::MemesElements(autre); }

  void AffecterTableau(TOpenArray<T> valeurs) {
    Base::Liberer();
    AjouterValeurs(valeurs);
  }
  // Takes the array as storage; it is copied before the first change.
  void AffecterTableauPartage(const TDynArray<T>& tableau) {
    this->FItems = tableau;
    this->FCount = tableau.Length();
  }
  void Affecter(const ListeSequence& autre) {
    this->FItems = autre.FItems;
    this->FCount = autre.FCount;
  }
  void SetItem(Integer position, T valeur) {
    const Integer p = Base::PositionValide(position);
    this->FItems[p] = std::move(valeur);
  }
};

}  // namespace detail

namespace TypesUtiles {
TCardinalDynArray CreerTableauCardinal(TOpenArray<Cardinal> valeurs);
TStringDynArray CreerTableauString(TOpenArray<String> valeurs);
}  // namespace TypesUtiles

}  // namespace ql
