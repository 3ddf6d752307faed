#include "foundation/core/ListeCardinal.h"

#include <vector>

namespace ql {

void TypeListeCardinal::AjouterAbsents(TOpenArray<Cardinal> valeurs) {
  std::vector<Cardinal> a(valeurs.begin(), valeurs.end());
  std::vector<Cardinal> l(FItems.data(), FItems.data() + FCount);
  std::sort(a.begin(), a.end());
  std::sort(l.begin(), l.end());
  std::size_t j = 0;
  for (Cardinal v : a) {
    while (j < l.size() && l[j] < v) ++j;
    if (j < l.size() && l[j] == v) continue;
    AjouterFin(v);
  }
}

void TypeListeCardinal::SupprimerValeurs(TOpenArray<Cardinal> valeurs, bool depuisFin) {
  for (Cardinal v : valeurs) Supprimer(v, depuisFin);
}

namespace {

struct ComparaisonListeCardinal {
  TFonctionComparaisonCardinal Fonction;
  void* Donnees;
  Integer operator()(Cardinal a, Cardinal b) const {
    if (Fonction) return Fonction(a, b, Donnees);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
};

// Middle element as pivot. The smaller side is sorted by recursion and the larger one by the
// loop, which keeps the stack shallow and gives the same order as any other side order, the
// two sides being disjoint.
void TriRapideListeCardinal(Cardinal* d, Integer g, Integer dr, const ComparaisonListeCardinal& cmp) {
  while (g < dr) {
    Integer i = g, j = dr;
    const Cardinal pivot = d[(g + dr) / 2];
    do {
      // The bounds only matter for an inconsistent comparison, which must not run off the array.
      while (i < dr && cmp(d[i], pivot) < 0) ++i;
      while (j > g && cmp(d[j], pivot) > 0) --j;
      if (i <= j) {
        std::swap(d[i], d[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - g < dr - i) {
      if (g < j) TriRapideListeCardinal(d, g, j, cmp);
      g = i;
    } else {
      if (i < dr) TriRapideListeCardinal(d, i, dr, cmp);
      dr = j;
    }
  }
}

}  // namespace

void TypeListeCardinal::Trier(TFonctionComparaisonCardinal fonction, void* donnees) {
  if (FCount < 2) return;
  TriRapideListeCardinal(FItems.DonneesModifiables(), 0, FCount - 1, ComparaisonListeCardinal{fonction, donnees});
}

TCardinalDynArray TypeListeCardinal::EnTableauPartage() {
  if (FItems.Length() != FCount) FItems.SetLength(FCount);
  return FItems;
}

void TypeListeCardinal::SetCapacite(Integer capacite) {
  if (capacite < 0) capacite = 0;
  FItems.SetLength(capacite);
  if (FCount > capacite) FCount = capacite;
}

}  // namespace ql
