#include "platform/Demarrage.h"

#include "platform/crypto/CryptographieMS.h"
#include "platform/rtl/Units.h"

namespace ql::platform {
void DeclarerUnites() {
  // The cryptography provider is acquired at start-up and released last.
  DeclarerUnite({"CryptographieMS", &CryptographieMS::Initialiser, &CryptographieMS::Finaliser});
}
}  // namespace ql::platform
