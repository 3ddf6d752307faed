#include "formats/Demarrage.h"

#include "database/Demarrage.h"

namespace ql::formats {
void DeclarerUnites() {
  database::DeclarerUnites();
}
}  // namespace ql::formats
