#include "tables/Demarrage.h"

#include "engine/Demarrage.h"

namespace ql::tables {
void DeclarerUnites() {
  // The school tables hold no unit state of their own yet: their record types describe
  // themselves at first use.
  engine::DeclarerUnites();
}
}  // namespace ql::tables
