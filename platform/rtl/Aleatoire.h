// Random numbers from the system's cryptographic generator, for whatever must not be guessed:
// access codes, passwords, keys.
#pragma once

#include <cstddef>

#include "platform/rtl/Types.h"

namespace ql::Aleatoire {

// Fills the buffer; raises EOSError when the generator cannot be read.
void OctetsCryptographiques(void* tampon, std::size_t nombre);
// A number drawn uniformly in [0, borne) (without the bias of a plain modulo); 0 for a bound
// of 0.
Cardinal EntierCryptographique(Cardinal borne);

}  // namespace ql::Aleatoire
