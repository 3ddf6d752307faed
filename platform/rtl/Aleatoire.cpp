#include "platform/rtl/Aleatoire.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/Exception.h"

namespace ql::Aleatoire {

void OctetsCryptographiques(void* tampon, std::size_t nombre) {
  auto* o = static_cast<Byte*>(tampon);
  std::size_t lus = 0;
  while (lus < nombre) {
    const ssize_t n = getrandom(o + lus, nombre - lus, 0);
    if (n > 0) {
      lus += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      throw EOSError(u"Générateur aléatoire du système indisponible : " +
                     Utf8ToString(std::strerror(errno)));
    }
  }
}

Cardinal EntierCryptographique(Cardinal borne) {
  if (borne == 0) return 0;
  // Draws in the largest multiple of the bound below 2^32 are kept, the others drawn again.
  const Cardinal rejet = static_cast<Cardinal>((0x100000000ull / borne) * borne - 1);
  for (;;) {
    Cardinal v;
    OctetsCryptographiques(&v, sizeof v);
    if (v <= rejet) return v % borne;
  }
}

}  // namespace ql::Aleatoire
