#include "business/rules/VecteurSemaineCardinal.h"

#include <algorithm>

namespace ql {

namespace {
using TOp = TVecteurSemaineCardinal::TypeOperation;
bool DansFiltre(const TypeDomaineHebdomadaire& AFiltre, Integer ASemaine) { return AFiltre.Contains(Byte(ASemaine)); }
}  // namespace

TypeDomaineHebdomadaire TVecteurSemaineCardinal::Toutes() {
  TypeDomaineHebdomadaire d;
  for (Integer w = 1; w <= NombreSemaines; ++w) d.Include(Byte(w));
  return d;
}

Cardinal TVecteurSemaineCardinal::Valeur(Integer ASemaine) const {
  return ASemaine >= 1 && ASemaine <= NombreSemaines ? FTab[std::size_t(ASemaine)] : 0;
}

Cardinal TVecteurSemaineCardinal::Operer(TypeOperation AOperation, Cardinal A, Cardinal B) {
  switch (AOperation) {
    case TOp::opAjouter: return A + B;
    case TOp::opSoustraire: return A - B;
    case TOp::opMultiplier: return A * B;
    case TOp::opMin: return std::min(A, B);
    case TOp::opMax: return std::max(A, B);
  }
  return A;
}

void TVecteurSemaineCardinal::OpererVecteur(TypeOperation AOperation, const Cardinal* ASource, std::size_t ANombre,
                                            const TypeDomaineHebdomadaire& AFiltre, Integer APremiereSemaine) {
  for (std::size_t i = 0; i < ANombre; ++i) {
    const Integer w = APremiereSemaine + Integer(i);
    if (w > NombreSemaines) break;
    if (w >= 1 && DansFiltre(AFiltre, w)) FTab[std::size_t(w)] = Operer(AOperation, FTab[std::size_t(w)], ASource[i]);
  }
}

void TVecteurSemaineCardinal::OpererScalaire(TypeOperation AOperation, Cardinal AValeur,
                                             const TypeDomaineHebdomadaire& AFiltreIndices, Integer AIndiceDebut) {
  if (AFiltreIndices.Empty()) return;
  for (Integer w = std::max(AIndiceDebut, 1); w <= NombreSemaines; ++w)
    if (DansFiltre(AFiltreIndices, w)) FTab[std::size_t(w)] = Operer(AOperation, FTab[std::size_t(w)], AValeur);
}

void TVecteurSemaineCardinal::Ajouter(const TVecteurSemaineCardinal& S, const TypeDomaineHebdomadaire& F) {
  OpererVecteur(TOp::opAjouter, &S.FTab[1], NombreSemaines, F);
}
void TVecteurSemaineCardinal::Soustraire(const TVecteurSemaineCardinal& S, const TypeDomaineHebdomadaire& F) {
  OpererVecteur(TOp::opSoustraire, &S.FTab[1], NombreSemaines, F);
}
void TVecteurSemaineCardinal::GarderMin(const TVecteurSemaineCardinal& S, const TypeDomaineHebdomadaire& F) {
  OpererVecteur(TOp::opMin, &S.FTab[1], NombreSemaines, F);
}
void TVecteurSemaineCardinal::GarderMax(const TVecteurSemaineCardinal& S, const TypeDomaineHebdomadaire& F) {
  OpererVecteur(TOp::opMax, &S.FTab[1], NombreSemaines, F);
}
void TVecteurSemaineCardinal::GarderMin(Cardinal V, const TypeDomaineHebdomadaire& F) { OpererScalaire(TOp::opMin, V, F); }
void TVecteurSemaineCardinal::GarderMax(Cardinal V, const TypeDomaineHebdomadaire& F) { OpererScalaire(TOp::opMax, V, F); }
void TVecteurSemaineCardinal::Multiplier(Cardinal V) { OpererScalaire(TOp::opMultiplier, V, Toutes()); }
void TVecteurSemaineCardinal::Incrementer(const TypeDomaineHebdomadaire& F, Cardinal V) { OpererScalaire(TOp::opAjouter, V, F); }
void TVecteurSemaineCardinal::Incrementer(Integer W, Cardinal V) {
  if (W >= 1 && W <= NombreSemaines) FTab[std::size_t(W)] += V;
}
void TVecteurSemaineCardinal::Decrementer(const TypeDomaineHebdomadaire& F, Cardinal V) {
  OpererScalaire(TOp::opSoustraire, V, F);
}
void TVecteurSemaineCardinal::Decrementer(Integer W, Cardinal V) {
  if (W >= 1 && W <= NombreSemaines) FTab[std::size_t(W)] -= V;
}

bool TVecteurSemaineCardinal::ValeurHomogene(const TypeDomaineHebdomadaire& AIndices, Cardinal& AVal) const {
  AVal = 0;
  bool premier = true;
  for (Integer w = 1; w <= NombreSemaines; ++w) {
    if (!DansFiltre(AIndices, w)) continue;
    if (premier) {
      AVal = FTab[std::size_t(w)];
      premier = false;
    } else if (FTab[std::size_t(w)] != AVal) {
      return false;
    }
  }
  return true;
}

template <typename F>
TypeDomaineHebdomadaire TVecteurSemaineCardinal::Ou(F&& ATest) const {
  TypeDomaineHebdomadaire d;
  for (Integer w = 1; w <= NombreSemaines; ++w)
    if (ATest(w)) d.Include(Byte(w));
  return d;
}

TypeDomaineHebdomadaire TVecteurSemaineCardinal::OuEstEgal(Cardinal V) const {
  return Ou([&](Integer w) { return FTab[std::size_t(w)] == V; });
}
TypeDomaineHebdomadaire TVecteurSemaineCardinal::OuEstPlusGrand(Cardinal S) const {
  return Ou([&](Integer w) { return FTab[std::size_t(w)] > S; });
}
TypeDomaineHebdomadaire TVecteurSemaineCardinal::OuEstPlusPetit(Cardinal S) const {
  return Ou([&](Integer w) { return FTab[std::size_t(w)] < S; });
}
TypeDomaineHebdomadaire TVecteurSemaineCardinal::OuEstPlusGrand(const TVecteurSemaineCardinal& S) const {
  return Ou([&](Integer w) { return FTab[std::size_t(w)] > S.FTab[std::size_t(w)]; });
}
TypeDomaineHebdomadaire TVecteurSemaineCardinal::OuEstPlusPetit(const TVecteurSemaineCardinal& S) const {
  return Ou([&](Integer w) { return FTab[std::size_t(w)] < S.FTab[std::size_t(w)]; });
}

}  // namespace ql
