// The options wrapper of the application options: "Options VERDANE.xml" beside the executable,
// when there is one, overrides the defaults at start-up.
#pragma once

#include "foundation/stores/OptionsWrapper.h"
#include "tables/parameters/VerOptionsApplication.h"

namespace ql {

class TOptionsWrapperVERDANE : public TOptionsWrapperRTTI<TypeOptionsApplication> {
  QL_CLASS(TOptionsWrapperVERDANE, TOptionsWrapperRTTI<TypeOptionsApplication>)

 public:
  TOptionsWrapperVERDANE();
};

namespace VerOptionsWrapperApplication {
// Unit start-up: the options file, when there is one, is read.
void Initialiser();
}  // namespace VerOptionsWrapperApplication

}  // namespace ql
