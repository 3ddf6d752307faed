#include "foundation/core/EnsembleCardinal.h"

#include <algorithm>

namespace ql {

bool TypeEnsembleCardinal::Ajouter(Cardinal valeur) {
  // Values usually come in increasing order: append without searching.
  if (FCount == 0 || valeur > FItems.data()[FCount - 1]) {
    AjouterFin(valeur);
    return true;
  }
  Integer position;
  if (Chercher(valeur, position)) return false;
  InsererA(position, valeur);
  return true;
}

void TypeEnsembleCardinal::AjouterValeurs(TOpenArray<Cardinal> valeurs) {
  for (Cardinal v : valeurs) Ajouter(v);
}

void TypeEnsembleCardinal::AffecterTableau(TOpenArray<Cardinal> valeurs) {
  // Same result as adding the values one by one, without the quadratic cost on unsorted input.
  const Integer n = Integer(valeurs.size());
  TCardinalDynArray items(n + 1);
  Cardinal* d = items.DonneesModifiables();
  std::copy(valeurs.begin(), valeurs.end(), d);
  std::sort(d, d + n);
  const Integer unique = Integer(std::unique(d, d + n) - d);
  std::fill(d + unique, d + n, 0u);
  FItems = std::move(items);
  FCount = unique;
}

bool TypeEnsembleCardinal::Supprimer(Cardinal valeur) {
  Integer position;
  if (!Chercher(valeur, position)) return false;
  SupprimerA(position);
  return true;
}

Cardinal TypeEnsembleCardinal::SupprimerIndice(Integer position) {
  return SupprimerA(PositionValide(position));
}

bool TypeEnsembleCardinal::Chercher(Cardinal valeur, Integer& position) const {
  const Cardinal* d = FItems.data();
  Integer bas = 0;
  Integer haut = FCount - 1;
  while (bas <= haut) {
    const Integer milieu = (bas + haut) / 2;
    if (d[milieu] < valeur) {
      bas = milieu + 1;
    } else if (d[milieu] > valeur) {
      haut = milieu - 1;
    } else {
      position = milieu;
      return true;
    }
  }
  position = bas;
  return false;
}

bool TypeEnsembleCardinal::Contient(Cardinal valeur) const {
  Integer position;
  return FCount > 0 && Chercher(valeur, position);
}

Integer TypeEnsembleCardinal::Unir(const TypeEnsembleCardinal& autre) {
  if (autre.FCount == 0) return 0;
  TCardinalDynArray fusion(FCount + autre.FCount);
  Cardinal* f = fusion.DonneesModifiables();
  const Cardinal* a = FItems.data();
  const Cardinal* b = autre.FItems.data();
  Integer i = 0, j = 0, n = 0;
  while (i < FCount && j < autre.FCount) {
    if (a[i] < b[j])
      f[n++] = a[i++];
    else if (b[j] < a[i])
      f[n++] = b[j++];
    else {
      f[n++] = a[i++];
      ++j;
    }
  }
  while (i < FCount) f[n++] = a[i++];
  while (j < autre.FCount) f[n++] = b[j++];
  const Integer ajoutes = n - FCount;
  FItems = std::move(fusion);
  FCount = n;
  return ajoutes;
}

Integer TypeEnsembleCardinal::UnirTableau(TOpenArray<Cardinal> valeurs) {
  return Unir(DepuisTableau(valeurs));
}

Integer TypeEnsembleCardinal::Soustraire(const TypeEnsembleCardinal& autre) {
  if (FCount == 0 || autre.FCount == 0) return 0;
  const TCardinalDynArray b = autre.FItems;  // stays readable when autre is this set
  const Integer nb = autre.FCount;
  Cardinal* d = FItems.DonneesModifiables();
  Integer j = 0, n = 0;
  for (Integer i = 0; i < FCount; ++i) {
    const Cardinal v = d[i];
    while (j < nb && b[j] < v) ++j;
    if (j < nb && b[j] == v) continue;
    d[n++] = v;
  }
  const Integer retires = FCount - n;
  for (Integer i = n; i < FCount; ++i) d[i] = 0;
  FCount = n;
  return retires;
}

Integer TypeEnsembleCardinal::SoustraireTableau(TOpenArray<Cardinal> valeurs) {
  return Soustraire(DepuisTableau(valeurs));
}

void TypeEnsembleCardinal::Intersecter(const TypeEnsembleCardinal& autre) {
  if (FCount == 0) return;
  if (autre.FCount == 0) {
    Vider();
    return;
  }
  const TCardinalDynArray b = autre.FItems;
  const Integer nb = autre.FCount;
  Cardinal* d = FItems.DonneesModifiables();
  Integer j = 0, n = 0;
  for (Integer i = 0; i < FCount; ++i) {
    const Cardinal v = d[i];
    while (j < nb && b[j] < v) ++j;
    if (j < nb && b[j] == v) d[n++] = v;
  }
  for (Integer i = n; i < FCount; ++i) d[i] = 0;
  FCount = n;
}

void TypeEnsembleCardinal::IntersecterTableau(TOpenArray<Cardinal> valeurs) {
  Intersecter(DepuisTableau(valeurs));
}

bool TypeEnsembleCardinal::ContientUnDe(const TypeEnsembleCardinal& autre) const {
  const Cardinal* a = FItems.data();
  const Cardinal* b = autre.FItems.data();
  Integer i = 0, j = 0;
  while (i < FCount && j < autre.FCount) {
    if (a[i] < b[j])
      ++i;
    else if (b[j] < a[i])
      ++j;
    else
      return true;
  }
  return false;
}

bool TypeEnsembleCardinal::EstInclusDans(const TypeEnsembleCardinal& autre) const {
  if (FCount > autre.FCount) return false;
  const Cardinal* a = FItems.data();
  const Cardinal* b = autre.FItems.data();
  Integer j = 0;
  for (Integer i = 0; i < FCount; ++i) {
    while (j < autre.FCount && b[j] < a[i]) ++j;
    if (j == autre.FCount || b[j] != a[i]) return false;
    ++j;
  }
  return true;
}

bool TypeEnsembleCardinal::EgalTableau(TOpenArray<Cardinal> valeurs) const {
  return Integer(valeurs.size()) == FCount &&
         std::equal(valeurs.begin(), valeurs.end(), FItems.data());
}

Integer TypeEnsembleCardinal::Comparer(const TypeEnsembleCardinal& autre) const {
  if (FCount != autre.FCount) return FCount - autre.FCount;
  const Cardinal* a = FItems.data();
  const Cardinal* b = autre.FItems.data();
  for (Integer i = 0; i < FCount; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

TypeEnsembleCardinal TypeEnsembleCardinal::DepuisTableau(TOpenArray<Cardinal> valeurs) {
  TypeEnsembleCardinal e;
  e.AffecterTableau(valeurs);
  return e;
}

}  // namespace ql
