#include "foundation/core/OptionsDynamiques.h"

namespace ql {

DeclOption::DeclOption(String description) : FDescr(std::move(description)) {}

}  // namespace ql
