// The options wrapper of the developer options of the libraries.
#pragma once

#include "foundation/core/OptionsLibrairies.h"
#include "foundation/stores/OptionsWrapper.h"

namespace ql {

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
  QL_CLASS(TOptionsWrapperLibrairies, TOptionsWrapperRTTI<TypeOptionsLibrairies>)

 public:
  TOptionsWrapperLibrairies();
};

namespace OptionsWrapperLibrairies {
// Unit start-up: a file beside the executable overrides the defaults.
void Initialiser();
}  // namespace OptionsWrapperLibrairies

}  // namespace ql
