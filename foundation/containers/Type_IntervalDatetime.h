// Date intervals and their value list.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeIntervalDatetime {
  TDateTime DateDebut;
  TDateTime DateFin;

  static TypeIntervalDatetime Creer(TDateTime ADateDebut, TDateTime ADateFin) {
    return TypeIntervalDatetime{ADateDebut, ADateFin};
  }
  // Both dates 0.
  static TypeIntervalDatetime Vide() { return TypeIntervalDatetime{}; }
  // Whether some interval of the array shares at least an instant with AIntervalle.
  static bool ChevaucheUnIntervalle(TOpenArray<TypeIntervalDatetime> AIntervalles,
                                    const TypeIntervalDatetime& AIntervalle);

  bool operator==(const TypeIntervalDatetime&) const = default;
};
QL_RECORD(TypeIntervalDatetime, DateDebut, DateFin)

// -1, 0 or 1.
using TComparaisonIntervalDatetime =
    Delegate<Integer(const TypeIntervalDatetime&, const TypeIntervalDatetime&)>;

// Insertion order; copies share the storage until one changes.
class TypeListeIntervalDatetime : public detail::ListeValeurs<TypeIntervalDatetime> {
 public:
  void Ajouter(const TypeIntervalDatetime& AIntervalle) { AjouterFin(AIntervalle); }
  void AjouterTableau(TOpenArray<TypeIntervalDatetime> AIntervalles);
  // Releases the storage, then appends each.
  void Assigner(TOpenArray<TypeIntervalDatetime> AIntervalles);
  // Negative positions count from the end; raises ERangeError outside the list.
  TypeIntervalDatetime Element(Integer APosition) const { return GetItem(APosition); }
  // By the comparison, or by DateDebut ascending without one. Safe with any comparison.
  void Trier(TComparaisonIntervalDatetime AComparaison = nullptr);
  // The intervals merged: sorted by start, each absorbing those that start no more than one
  // day after its end. AResultat is emptied first.
  void Regrouper(TypeListeIntervalDatetime& AResultat) const;
};

}  // namespace ql
