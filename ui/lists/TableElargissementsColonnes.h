// Distributes spare width among the shown columns of a list by coefficients and maxima: the
// columns that reach their maximum soonest are served first, so that the space they cannot
// take flows to the columns after them.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TTymStringList;

struct TypeElargissementColonne {
  String Nom;
  Integer Coeff = 0;
  Integer Maximum = 0;     // largest widening in pixels, 0 for none
  Double Priorite = 0;     // Maximum / Coeff, +infinity without maximum
};

class TTableElargissementsColonnes : public TObject {
  QL_CLASS(TTableElargissementsColonnes, TObject)

 public:
  TTableElargissementsColonnes() = default;
  // A coefficient of 0 is ignored.
  void DefinirElargissement(const String& ANomColonne, Integer ACoefficient, Integer AMaximum);
  // Widens the shown columns by their shares of the space; answers the width given out.
  Integer Elargir(TTymStringList* AListe, Integer AEspaceDisponible) const;
  Integer Count() const { return FCount; }
  const TypeElargissementColonne& Colonne(Integer AIndex) const { return FColonnes.at(static_cast<std::size_t>(AIndex)); }

 private:
  Integer FCount = 0;
  std::vector<TypeElargissementColonne> FColonnes;
};

}  // namespace ql
