// The position of every cursor of a base, taken before a handler and compared after it: a handler
// that moves a cursor must put it back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/toolkit/Parcours.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/XiCS.h"

namespace ql::essai_metier {

class InstantaneCurseurs {
 public:
  explicit InstantaneCurseurs(const TBaseXi& ABase) : FBase(ABase), FNumeros(Lire(ABase)) {}

  // Success when every cursor stands where it stood; else the tables whose cursor moved.
  ::testing::AssertionResult Inchanges() const {
    const std::vector<Cardinal> apres = Lire(FBase);
    std::string ecarts;
    for (std::size_t i = 0; i < apres.size() && i < FNumeros.size(); ++i)
      if (apres[i] != FNumeros[i])
        ecarts += " " + std::string(FBase.GetTableParIndice(Integer(i))->ClassType()->Nom) + " " +
                  std::to_string(FNumeros[i]) + "->" + std::to_string(apres[i]);
    if (ecarts.empty() && apres.size() == FNumeros.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cursors moved:" << ecarts;
  }

 private:
  static std::vector<Cardinal> Lire(const TBaseXi& ABase) {
    std::vector<Cardinal> numeros;
    for (Integer i = 0; i < ABase.NombreTables(); ++i) numeros.push_back(Parcours::NumeroCourant(ABase.GetTableParIndice(i)));
    return numeros;
  }

  const TBaseXi& FBase;
  std::vector<Cardinal> FNumeros;
};

}  // namespace ql::essai_metier
