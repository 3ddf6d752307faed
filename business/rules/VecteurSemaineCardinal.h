// A value per week of the school year (weeks 1 to 52), unsigned 32-bit, with element-wise and
// scalar operations over a set of weeks, and the week-set queries. Arithmetic wraps modulo 2^32.
#pragma once

#include <array>
#include <vector>

#include "foundation/values/Domaine.h"

namespace ql {

class TVecteurSemaineCardinal {
 public:
  enum class TypeOperation : Byte { opAjouter, opSoustraire, opMultiplier, opMin, opMax };
  static constexpr Integer NombreSemaines = 52;

  TVecteurSemaineCardinal() { Vider(); }
  void Vider() { FTab.fill(0); }
  // 0 for a week outside 1 to 52.
  Cardinal Valeur(Integer ASemaine) const;
  void Ajouter(const TVecteurSemaineCardinal& ASource, const TypeDomaineHebdomadaire& AIndices = Toutes());
  void Soustraire(const TVecteurSemaineCardinal& ASource, const TypeDomaineHebdomadaire& AIndices = Toutes());
  void GarderMin(const TVecteurSemaineCardinal& ASource, const TypeDomaineHebdomadaire& AIndices = Toutes());
  void GarderMax(const TVecteurSemaineCardinal& ASource, const TypeDomaineHebdomadaire& AIndices = Toutes());
  void GarderMin(Cardinal AVal, const TypeDomaineHebdomadaire& AIndices = Toutes());
  void GarderMax(Cardinal AVal, const TypeDomaineHebdomadaire& AIndices = Toutes());
  void Multiplier(Cardinal AVal);
  void Incrementer(const TypeDomaineHebdomadaire& AIndices, Cardinal AValeur);
  void Incrementer(Integer AIndice, Cardinal AValeur);
  void Decrementer(const TypeDomaineHebdomadaire& AIndices, Cardinal AValeur);
  void Decrementer(Integer AIndice, Cardinal AValeur);
  // Source element i (from 0) pairs with week APremiereSemaine + i, up to week 52 and the
  // source's end; only the filter's weeks change.
  void OpererVecteur(TypeOperation AOperation, const Cardinal* ASource, std::size_t ANombre,
                     const TypeDomaineHebdomadaire& AFiltre, Integer APremiereSemaine = 1);
  // Each filter week from AIndiceDebut to 52.
  void OpererScalaire(TypeOperation AOperation, Cardinal AValeur, const TypeDomaineHebdomadaire& AFiltreIndices,
                      Integer AIndiceDebut = 1);
  // Whether every filter week holds one value (the first's; 0 and true for an empty filter).
  bool ValeurHomogene(const TypeDomaineHebdomadaire& AIndices, Cardinal& AVal) const;
  TypeDomaineHebdomadaire OuEstEgal(Cardinal AVal) const;
  TypeDomaineHebdomadaire OuEstPlusGrand(Cardinal ASeuil) const;
  TypeDomaineHebdomadaire OuEstPlusPetit(Cardinal ASeuil) const;
  TypeDomaineHebdomadaire OuEstPlusGrand(const TVecteurSemaineCardinal& ASeuils) const;
  TypeDomaineHebdomadaire OuEstPlusPetit(const TVecteurSemaineCardinal& ASeuils) const;

  static TypeDomaineHebdomadaire Toutes();

 private:
  static Cardinal Operer(TypeOperation AOperation, Cardinal A, Cardinal B);
  template <typename F>
  TypeDomaineHebdomadaire Ou(F&& ATest) const;
  // Index w holds week w (index 0 unused).
  std::array<Cardinal, NombreSemaines + 1> FTab{};
};

}  // namespace ql
