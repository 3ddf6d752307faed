#include "platform/rtl/Units.h"

#include <vector>

namespace ql {
namespace {
struct Sequence {
  std::vector<TUnite> Declarees;
  std::size_t Demarrees = 0;
};
Sequence& Seq() {
  static Sequence s;
  return s;
}
}  // namespace

void DeclarerUnite(const TUnite& unite) {
  for (const auto& u : Seq().Declarees)
    if (u.Nom == unite.Nom) return;
  Seq().Declarees.push_back(unite);
}

void DemarrerUnites() {
  auto& s = Seq();
  // A unit's Initialiser may declare further units; they start in the same pass.
  while (s.Demarrees < s.Declarees.size()) {
    const TUnite u = s.Declarees[s.Demarrees];
    ++s.Demarrees;
    if (u.Initialiser) u.Initialiser();
  }
}

void ArreterUnites() {
  auto& s = Seq();
  while (s.Demarrees > 0) {
    const TUnite u = s.Declarees[--s.Demarrees];
    if (u.Finaliser) {
      try {
        u.Finaliser();
      } catch (...) {
      }
    }
  }
  s.Declarees.clear();
}

bool UniteDemarree(std::string_view nom) {
  const auto& s = Seq();
  for (std::size_t i = 0; i < s.Demarrees; ++i)
    if (s.Declarees[i].Nom == nom) return true;
  return false;
}

}  // namespace ql
