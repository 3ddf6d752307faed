#include "ui/lists/TableElargissementsColonnes.h"

#include <limits>

#include "ui/lists/TymStringList.h"

namespace ql {

void TTableElargissementsColonnes::DefinirElargissement(const String& ANomColonne, Integer ACoefficient,
                                                        Integer AMaximum) {
  if (ACoefficient == 0) return;
  TypeElargissementColonne e;
  e.Nom = ANomColonne;
  e.Coeff = ACoefficient;
  e.Maximum = AMaximum;
  e.Priorite = AMaximum != 0 ? static_cast<Double>(AMaximum) / ACoefficient : std::numeric_limits<Double>::infinity();
  if (FCount == static_cast<Integer>(FColonnes.size())) FColonnes.resize(FColonnes.size() + 5);
  Integer position = FCount;
  if (AMaximum != 0) {
    position = 0;
    while (position < FCount && FColonnes[position].Priorite < e.Priorite) ++position;
  }
  for (Integer i = FCount; i > position; --i) FColonnes[i] = std::move(FColonnes[i - 1]);
  FColonnes[position] = std::move(e);
  ++FCount;
}

Integer TTableElargissementsColonnes::Elargir(TTymStringList* AListe, Integer AEspaceDisponible) const {
  if (!AListe || FCount == 0) return 0;
  Int64 somme = 0;
  for (Integer i = 0; i < FCount; ++i)
    if (AListe->ColonneNommeeVisible(FColonnes[i].Nom)) somme += FColonnes[i].Coeff;
  if (somme == 0) return 0;
  Int64 reste = AEspaceDisponible;
  for (Integer i = 0; i < FCount; ++i) {
    const TypeElargissementColonne& e = FColonnes[i];
    if (!AListe->ColonneNommeeVisible(e.Nom)) continue;
    // In 64 bits: a large space times a large coefficient overflows 32.
    Int64 part = somme != 0 ? reste * e.Coeff / somme : 0;
    if (e.Maximum != 0 && part > e.Maximum) part = e.Maximum;
    AListe->SetLargeurColonneNommee(e.Nom, AListe->LargeurColonneNommee(e.Nom) + static_cast<Integer>(part));
    reste -= part;
    somme -= e.Coeff;
  }
  return AEspaceDisponible - static_cast<Integer>(reste);
}

}  // namespace ql
