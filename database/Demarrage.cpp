#include "database/Demarrage.h"

#include "database/NetTransaction.h"
#include "platform/rtl/Units.h"
#include "tables/Demarrage.h"

namespace ql::database {
void DeclarerUnites() {
  tables::DeclarerUnites();
  // The base files' transactions: from now on they collect their orders until the outermost
  // commit.
  DeclarerUnite({"NetTransaction", &NetTransaction::Initialiser, &NetTransaction::Finaliser});
}
}  // namespace ql::database
