// Logins as records hold them: 68 bytes made by the scrambler (a random 4-byte key, then at most
// 32 UTF-16 characters). The clear text exists only in the caller's hands.
#pragma once

#include <array>

#include "foundation/serialization/BaseComparer.h"
#include "foundation/stores/LoginCrypte.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

static_assert(sizeof(TypeLoginCrypte) == 68);
QL_RECORD(TypeLoginCrypte, FValeurCryptee)

// Removes leading and trailing characters below 33, upper-cases (locale rules), protects.
void CrypterLogin(TypeLoginCrypte& valeur, StringView texte);
// The characters up to the first NUL (at most 32); empty for a zeroed value.
String DecrypterLogin(const TypeLoginCrypte& valeur);
// 136 upper-case hexadecimal digits.
String LoginCrypteEnHexa(const TypeLoginCrypte& valeur);
// Raises EConvertError "Valeur héxadécimale incorrecte" unless exactly 136 upper-case digits;
// the value is then left as it was.
void LoginCrypteDepuisHexa(TypeLoginCrypte& valeur, StringView texte);
// 0 for identical bytes; otherwise the clear texts compared ignoring case: -1, 0 or 1.
Integer ComparerLoginCrypte(const TypeLoginCrypte& a, const TypeLoginCrypte& b);
bool LoginsCryptesEgaux(const TypeLoginCrypte& a, const TypeLoginCrypte& b);
// From the 8-bit scrambled text of older records (the whole text is one block).
void ConvertirAncienLogin(TypeLoginCrypte& valeur, const RawByteString& ancien);
void ConvertirAncienLoginTableau(TypeLoginCrypte& valeur, const TBytes& ancien);

class TComparerLoginCrypte : public TComparerDecl {
  QL_COMPARER_DECL(TComparerLoginCrypte, TComparerDecl)

 public:
  static Integer ComparerLoginsCryptes(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerLoginsCryptes; }
};

namespace Type_LoginCrypte {
// Start-up: indexes on the type order by ComparerLoginCrypte.
void Initialiser();
}  // namespace Type_LoginCrypte

}  // namespace ql
