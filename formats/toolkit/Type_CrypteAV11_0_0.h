// The scrambled login and password of the product's files before 11: byte arrays holding a length
// byte then the old scrambled text (capacity 35 and 15), converted to the current stored forms.
// Nothing here decodes them for the caller.
#pragma once

#include <array>

#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

using TypeLoginCrypteAV11_0_0 = std::array<Byte, 36>;
using TypeMotDePasseCrypteAV11_0_0 = std::array<Byte, 16>;

namespace Type_CrypteAV11_0_0 {
// A length byte over the capacity keeps the capacity: the bytes that follow are all there is.
TypeLoginCrypte ConvertirLogin(const TypeLoginCrypteAV11_0_0& AAncien);
// Upper-cased as the current form stores it (the flag of the conversion false).
TypeMotDePasseCrypte ConvertirMotDePasse(const TypeMotDePasseCrypteAV11_0_0& AAncien);
}  // namespace Type_CrypteAV11_0_0

}  // namespace ql
