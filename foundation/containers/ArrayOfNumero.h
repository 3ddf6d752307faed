// Growable array of record numbers, by default always sorted with duplicates allowed.
#pragma once

#include "foundation/containers/ArrayOfCardinal.h"

namespace ql {

class TArrayOfNumero : public TArrayOfCardinal {
  QL_ARRAY(TArrayOfNumero, TArrayOfCardinal)

 public:
  using TArrayOfCardinal::TArrayOfCardinal;
  // Size 0, increment 100, then SetDoublonsAutorises and SetToujoursTrie, in that order.
  TArrayOfNumero(bool doublonsAutorises, bool toujoursTrie);
};

namespace ArrayOfNumero {
// Start-up: declares the class's metadata, so that arrays of numbers can be read back by name.
void Initialiser();
}  // namespace ArrayOfNumero

}  // namespace ql
