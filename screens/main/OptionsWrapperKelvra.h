// The options wrapper of the shared school-data family's developer options: "Options
// KELVRA.xml" beside the executable, when there is one, overrides the defaults at start-up.
#pragma once

#include "database/parameters/OptionsKelvra.h"
#include "foundation/core/OptionsDynamiques.h"
#include "foundation/stores/OptionsWrapper.h"

namespace ql {

class TOptionsWrapperKelvra : public TOptionsWrapperRTTI<TypeOptionsKelvra> {
  QL_CLASS(TOptionsWrapperKelvra, TOptionsWrapperRTTI<TypeOptionsKelvra>)

 public:
  TOptionsWrapperKelvra();
};

namespace OptionsWrapperKelvra {
inline constexpr const Char* NomOptions = u"Options KELVRA";
// The record's name attribute and its two option fields (its other field is not an option).
const TypeDescriptionOptions& Description();
// Unit start-up: the options file, when there is one, is read.
void Initialiser();
}  // namespace OptionsWrapperKelvra

}  // namespace ql
