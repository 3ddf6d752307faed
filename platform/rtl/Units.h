// The explicit start-up and shut-down sequence of units.
//
// What the original did in unit initialization and finalization sections is written as a pair
// of functions per unit and run in an explicit order: main() and the test main() call
// DemarrerUnites once, and ArreterUnites undoes the started units in reverse order.
// Static-initialisation order is never relied on.
#pragma once

#include <string_view>

namespace ql {

struct TUnite {
  std::string_view Nom;
  void (*Initialiser)() = nullptr;
  void (*Finaliser)() = nullptr;
};

// Appends a unit to the sequence; units must be declared before DemarrerUnites, in dependency
// order. Declaring a unit twice (same name) keeps the first declaration.
void DeclarerUnite(const TUnite& unite);
// Runs every declared unit's Initialiser in declaration order. Idempotent.
void DemarrerUnites();
// Runs the Finaliser of every started unit in reverse order, swallowing their exceptions,
// then forgets the sequence.
void ArreterUnites();
bool UniteDemarree(std::string_view nom);

}  // namespace ql
