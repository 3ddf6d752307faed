// Growable arrays whose changes are journaled while a transaction is open, with nested levels,
// commit and exact rollback.
#pragma once

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#include "foundation/containers/AllocateurObjets.h"
#include "foundation/core/TypesUtiles.h"

namespace ql {

// Each kind names the operation that undoes a change: a deletion is journaled as opInsert.
enum class TypeGenreRollback : Byte { opInsert = 0, opDel = 1, opMove = 2, opRestore = 3, opSet = 4 };

struct TypeOpRollback;
using TOpRollback = TypeOpRollback*;

// One journal entry; its auxiliary data follows it.
struct TypeOpRollback {
  TypeGenreRollback Genre;
  TOpRollback Next;  // the entry recorded just before
  void* DonneesAux() { return this + 1; }
};

// Auxiliary data of a change: a position and one element (opMove: the other position).
template <typename V>
struct TypeDonneesPosVal {
  Integer Position;
  V Valeur;
};
// Auxiliary data of an opRestore entry: the saved count and item array; Count -1 once disposed.
struct TypeDonneesRestauration {
  Integer Count;
  void* Items;
};

// One transaction level.
class TTransaction : public TObject {
  QL_CLASS(TTransaction, TObject)

 public:
  TTransaction* Next = nullptr;         // the enclosing level
  TOpRollback PrevOp = nullptr;         // the journal head when the level began
  TOpRollback FullBackup = nullptr;     // the level's opRestore entry
};

class TJournalRollback : public TAllocateurParBloc {
  QL_CLASS(TJournalRollback, TAllocateurParBloc)

 public:
  explicit TJournalRollback(Integer ATailleMaxAuxData);
  // Closes every open level (disposing their full backups), then frees the entries.
  ~TJournalRollback() override;

  void InitNewTrans();
  // Records one change unless the current level holds a full backup.
  template <typename V>
  void AjouterOpPosVal(TypeGenreRollback genre, Integer position, V valeur) {
    static_assert(std::is_trivially_copyable_v<V> && alignof(V) <= alignof(TypeOpRollback));
    if (FTransactionCourante->FullBackup) return;
    if (Integer(sizeof(TypeDonneesPosVal<V>)) > FTailleMaxAuxData) ErreurTailleAux();
    TOpRollback op = NouvelleOp(genre);
    ::new (op->DonneesAux()) TypeDonneesPosVal<V>{position, valeur};
  }
  // Hands the whole item array to the current level as its full backup.
  void AjouterSauvegarde(Integer count, void* items);
  // Frees a backup's saved array and marks the entry disposed.
  void DisposerSauvegarde(TOpRollback op);
  void TerminerTrans();

  Integer NbBackups() const { return FNbBackups; }
  TOpRollback Op() const { return FOp; }
  TTransaction* TransactionCourante() const { return FTransactionCourante; }
  Integer NbTrans() const { return FNbTrans; }

 private:
  template <typename T>
  friend class TCollection_Transactionnelle;

  TOpRollback NouvelleOp(TypeGenreRollback genre);
  [[noreturn]] static void ErreurTailleAux();

  Integer FNbBackups = 0;
  TOpRollback FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  Integer FNbTrans = 0;
  Integer FTailleMaxAuxData;
};

namespace CollectionTransactionnelle {
// Commit or rollback without an open level.
[[noreturn]] void ErreurSansTransaction();
}  // namespace CollectionTransactionnelle

// Items are trivially copyable (record numbers, object references): they move as bytes and the
// journal can free a saved array without knowing its type.
template <typename T>
class TCollection_Transactionnelle : public TObject {
  QL_CLASS(TCollection_Transactionnelle, TObject)
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TCollection_Transactionnelle() = default;
  // Frees the items and the journal with every level still open.
  ~TCollection_Transactionnelle() override {
    std::free(FItems);
    TObject::Free(FJournal);
  }

  void InitTrans() {
    if (!FJournal) {
      constexpr std::size_t aux = sizeof(TypeDonneesPosVal<T>) > sizeof(TypeDonneesRestauration)
                                      ? sizeof(TypeDonneesPosVal<T>)
                                      : sizeof(TypeDonneesRestauration);
      FJournal = Construire<TJournalRollback>(Integer(aux));
    }
    FJournal->InitNewTrans();
  }
  void Commit();
  void Rollback();

  Integer Count() const { return FCount; }
  Integer Capacity() const { return FCapacity; }
  const TJournalRollback* Journal() const { return FJournal; }
  const T& operator[](Integer APos) const {
    Verifier(APos, FCount);
    return FItems[APos];
  }
  // A copy of the elements.
  TDynArray<T> Items() const { return TDynArray<T>(TOpenArray<T>(FItems, std::size_t(FCount))); }

  T Delete(Integer APos) {
    Verifier(APos, FCount);
    const T valeur = FItems[APos];
    if (FJournal) FJournal->AjouterOpPosVal(TypeGenreRollback::opInsert, APos, valeur);
    --FCount;
    if (APos < FCount) {
      std::memmove(FItems + APos, FItems + APos + 1, std::size_t(FCount - APos) * sizeof(T));
      FItems[FCount] = T{};
    }
    return valeur;
  }
  // Inside a transaction the whole array goes to the journal in one step.
  void Clear() {
    if (FJournal) {
      if (FJournal->FTransactionCourante->FullBackup)
        std::free(FItems);
      else
        FJournal->AjouterSauvegarde(FCount, FItems);
      FItems = nullptr;
      FCapacity = 0;
    }
    FCount = 0;
  }
  // Capacity exactly ALength, truncating the collection when below the count; not journaled.
  void Grow(Integer ALength) {
    if (ALength < 0) ALength = 0;
    Reallouer(ALength);
    if (FCount > ALength) FCount = ALength;
  }
  bool IsEqual(TOpenArray<T> valeurs) const {
    return Integer(valeurs.size()) == FCount &&
           (FCount == 0 || std::memcmp(valeurs.data(), FItems, std::size_t(FCount) * sizeof(T)) == 0);
  }

  void InsererA(Integer APos, T AVal) {
    Verifier(APos, FCount + 1);
    if (FCount == FCapacity) Reallouer(FCapacity == 0 ? 20 : FCount + FCount / 2 + 1);
    if (FJournal) FJournal->AjouterOpPosVal(TypeGenreRollback::opDel, APos, AVal);
    std::memmove(FItems + APos + 1, FItems + APos, std::size_t(FCount - APos) * sizeof(T));
    FItems[APos] = AVal;
    ++FCount;
  }
  void DeplacerA(Integer APos1, Integer APos2) {
    Verifier(APos1, FCount);
    Verifier(APos2, FCount);
    if (APos1 == APos2) return;
    if (FJournal) FJournal->AjouterOpPosVal(TypeGenreRollback::opMove, APos2, APos1);
    const T valeur = FItems[APos1];
    if (APos1 < APos2)
      std::memmove(FItems + APos1, FItems + APos1 + 1, std::size_t(APos2 - APos1) * sizeof(T));
    else
      std::memmove(FItems + APos2 + 1, FItems + APos2, std::size_t(APos1 - APos2) * sizeof(T));
    FItems[APos2] = valeur;
  }
  void RemplacerA(Integer APos, T AVal) {
    Verifier(APos, FCount);
    if (FJournal) FJournal->AjouterOpPosVal(TypeGenreRollback::opSet, APos, FItems[APos]);
    FItems[APos] = AVal;
  }

 protected:
  // Undoes one journaled change; runs with no journal attached, so it records nothing.
  virtual void AppliquerOp(TOpRollback op) {
    switch (op->Genre) {
      case TypeGenreRollback::opInsert: {
        const auto& d = *static_cast<TypeDonneesPosVal<T>*>(op->DonneesAux());
        InsererA(d.Position, d.Valeur);
        break;
      }
      case TypeGenreRollback::opDel:
        Delete(static_cast<TypeDonneesPosVal<T>*>(op->DonneesAux())->Position);
        break;
      case TypeGenreRollback::opMove: {
        const auto& d = *static_cast<TypeDonneesPosVal<Integer>*>(op->DonneesAux());
        DeplacerA(d.Position, d.Valeur);
        break;
      }
      case TypeGenreRollback::opSet: {
        const auto& d = *static_cast<TypeDonneesPosVal<T>*>(op->DonneesAux());
        RemplacerA(d.Position, d.Valeur);
        break;
      }
      case TypeGenreRollback::opRestore:
        break;
    }
  }
  static void Verifier(Integer position, Integer limite) {
    if (static_cast<Cardinal>(position) >= static_cast<Cardinal>(limite)) detail::ErreurEtendue();
  }
  void Reallouer(Integer capacite) {
    if (capacite == 0) {
      std::free(FItems);
      FItems = nullptr;
    } else {
      void* p = std::realloc(FItems, std::size_t(capacite) * sizeof(T));
      if (!p) throw std::bad_alloc();
      FItems = static_cast<T*>(p);
    }
    FCapacity = capacite;
  }

  Integer FCount = 0;
  Integer FCapacity = 0;
  T* FItems = nullptr;
  TJournalRollback* FJournal = nullptr;
};

template <typename T>
void TCollection_Transactionnelle<T>::Commit() {
  if (!FJournal) CollectionTransactionnelle::ErreurSansTransaction();
  if (FJournal->FNbTrans == 1) {
    // Leaving the outermost level: the changes stay, the journal goes.
    TObject::Free(std::exchange(FJournal, nullptr));
    return;
  }
  TTransaction* t = FJournal->FTransactionCourante;
  if (t->FullBackup) {
    if (!t->Next->FullBackup)
      t->Next->FullBackup = t->FullBackup;
    else
      FJournal->DisposerSauvegarde(t->FullBackup);
    t->FullBackup = nullptr;
  }
  FJournal->TerminerTrans();
}

template <typename T>
void TCollection_Transactionnelle<T>::Rollback() {
  if (!FJournal) CollectionTransactionnelle::ErreurSansTransaction();
  TJournalRollback* j = std::exchange(FJournal, nullptr);  // undoing records nothing
  try {
    TTransaction* t = j->FTransactionCourante;
    if (t->FullBackup) {
      // The backup restores the state of its moment: later entries are dropped unapplied.
      while (j->FOp != t->FullBackup) {
        TOpRollback op = j->FOp;
        j->FOp = op->Next;
        j->LibererElement(op);
      }
    }
    while (j->FOp != t->PrevOp) {
      TOpRollback op = j->FOp;
      if (op->Genre == TypeGenreRollback::opRestore) {
        auto* r = static_cast<TypeDonneesRestauration*>(op->DonneesAux());
        if (r->Count >= 0) {
          t->FullBackup = nullptr;
          std::free(FItems);
          FItems = static_cast<T*>(r->Items);
          FCount = FCapacity = r->Count;
          r->Count = -1;
          r->Items = nullptr;
          --j->FNbBackups;
        }
      } else {
        AppliquerOp(op);
      }
      j->FOp = op->Next;
      j->LibererElement(op);
    }
  } catch (...) {
    FJournal = j;
    throw;
  }
  if (j->FNbTrans == 1) {
    TObject::Free(j);
  } else {
    j->TerminerTrans();
    FJournal = j;
  }
}

extern template class TCollection_Transactionnelle<Cardinal>;

// Walks positions 0 to Count - 1 of the live collection.
struct TypeEnumerateur_Collection_Cardinal {
  const TCollection_Transactionnelle<Cardinal>* FColl = nullptr;
  Integer FPos = -1;
  Cardinal FCurrent = 0;

  bool MoveNext() {
    if (++FPos >= FColl->Count()) return false;
    FCurrent = (*FColl)[FPos];
    return true;
  }
  Cardinal GetCurrent() const { return FCurrent; }

  Cardinal operator*() const { return FCurrent; }
  TypeEnumerateur_Collection_Cardinal& operator++() {
    MoveNext();
    return *this;
  }
  friend bool operator==(const TypeEnumerateur_Collection_Cardinal& e, std::default_sentinel_t) {
    return e.FPos >= e.FColl->Count();
  }
};

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<Cardinal> {
  QL_CLASS(TCollection_Transactionnelle_Cardinal, TCollection_Transactionnelle<Cardinal>)

 public:
  TypeEnumerateur_Collection_Cardinal GetEnumerator() const { return {this, -1, 0}; }
  TypeEnumerateur_Collection_Cardinal begin() const {
    TypeEnumerateur_Collection_Cardinal e = GetEnumerator();
    e.MoveNext();
    return e;
  }
  std::default_sentinel_t end() const { return {}; }

  // Removal of a value as the collection understands it (every occurrence, or the element).
  virtual void RemoveValue(Cardinal AVal) = 0;
};

// A list of record numbers: insertion order, repetitions allowed.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
  QL_CLASS(TListe_Transactionnelle, TCollection_Transactionnelle_Cardinal)

 public:
  void Append(Cardinal AVal) { InsererA(FCount, AVal); }
  void Insert(Integer APos, Cardinal X) { InsererA(APos, X); }
  void MovePos(Integer APos1, Integer APos2) { DeplacerA(APos1, APos2); }
  void Assign(TOpenArray<Cardinal> valeurs);
  bool Contains(Cardinal AVal) const;
  // Removes every occurrence, from the last; returns how many.
  Integer RemoveAll(Cardinal AVal);
  void RemoveValue(Cardinal AVal) override { RemoveAll(AVal); }
};

// A set of record numbers kept strictly ascending (unsigned order).
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
  QL_CLASS(TEnsemble_Transactionnel, TCollection_Transactionnelle_Cardinal)

 public:
  bool Add(Cardinal AVal);
  bool Remove(Cardinal AVal);
  bool Contains(Cardinal AVal) const { return FCount > 0 && Find(AVal) >= 0; }
  // The position when present, else the complement of the insertion point (negative).
  Integer Find(Cardinal AVal) const;
  // Values in increasing order; repeated values are kept once. Raises ERangeError on a value
  // below its predecessor and leaves the set empty.
  void AssignSorted(TOpenArray<Cardinal> valeurs);
  void RemoveValue(Cardinal AVal) override { Remove(AVal); }
};

}  // namespace ql
