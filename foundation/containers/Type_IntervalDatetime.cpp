#include "foundation/containers/Type_IntervalDatetime.h"

#include <algorithm>
#include <utility>

namespace ql {

namespace {

using Comparaison = TComparaisonIntervalDatetime;

Integer ParDebut(const TypeIntervalDatetime& a, const TypeIntervalDatetime& b) {
  return a.DateDebut < b.DateDebut ? -1 : (b.DateDebut < a.DateDebut ? 1 : 0);
}

// Hoare quicksort on a copy of the pivot; the index guards keep a comparison that is not an
// order (or that answers NaN dates oddly) from running outside the array.
void TriRapide(TypeIntervalDatetime* d, Integer gauche, Integer droite,
               const Comparaison& comparer) {
  while (gauche < droite) {
    Integer i = gauche, j = droite;
    const TypeIntervalDatetime pivot = d[gauche + (droite - gauche) / 2];
    while (i <= j) {
      while (i < droite && comparer(d[i], pivot) < 0) ++i;
      while (j > gauche && comparer(d[j], pivot) > 0) --j;
      if (i <= j) {
        std::swap(d[i], d[j]);
        ++i;
        --j;
      }
    }
    // Recurse on the smaller part so that the depth stays logarithmic.
    if (j - gauche < droite - i) {
      if (gauche < j) TriRapide(d, gauche, j, comparer);
      gauche = i;
    } else {
      if (i < droite) TriRapide(d, i, droite, comparer);
      droite = j;
    }
  }
}

}  // namespace

bool TypeIntervalDatetime::ChevaucheUnIntervalle(TOpenArray<TypeIntervalDatetime> AIntervalles,
                                                 const TypeIntervalDatetime& AIntervalle) {
  return std::any_of(AIntervalles.begin(), AIntervalles.end(), [&](const TypeIntervalDatetime& i) {
    return i.DateDebut <= AIntervalle.DateFin && i.DateFin >= AIntervalle.DateDebut;
  });
}

void TypeListeIntervalDatetime::AjouterTableau(TOpenArray<TypeIntervalDatetime> AIntervalles) {
  for (const TypeIntervalDatetime& i : AIntervalles) AjouterFin(i);
}

void TypeListeIntervalDatetime::Assigner(TOpenArray<TypeIntervalDatetime> AIntervalles) {
  // Copied first: the array may be this list's own storage.
  const TDynArray<TypeIntervalDatetime> copie(AIntervalles);
  Liberer();
  AjouterTableau(TOpenArray<TypeIntervalDatetime>(copie.data(), copie.size()));
}

void TypeListeIntervalDatetime::Trier(TComparaisonIntervalDatetime AComparaison) {
  if (FCount < 2) return;
  const Comparaison comparer = AComparaison ? AComparaison : Comparaison(&ParDebut);
  TriRapide(FItems.DonneesModifiables(), 0, FCount - 1, comparer);
}

void TypeListeIntervalDatetime::Regrouper(TypeListeIntervalDatetime& AResultat) const {
  TypeListeIntervalDatetime tries = *this;  // also keeps the source when AResultat is this list
  AResultat.Liberer();
  if (tries.FCount <= 1) {
    AResultat = tries;
    return;
  }
  tries.Trier();
  TypeIntervalDatetime courant = tries.FItems[0];
  for (Integer i = 1; i < tries.FCount; ++i) {
    const TypeIntervalDatetime& suivant = tries.FItems[i];
    if (suivant.DateDebut.Valeur <= courant.DateFin.Valeur + 1.0) {
      courant.DateFin = std::max(courant.DateFin, suivant.DateFin);
    } else {
      AResultat.Ajouter(courant);
      courant = suivant;
    }
  }
  AResultat.Ajouter(courant);
}

}  // namespace ql
