// Passwords as records hold them: 28 bytes made by the scrambler (a random 4-byte key, then at
// most 12 UTF-16 characters). The clear text exists only in the caller's hands: nothing here
// logs, traces or shows it.
#pragma once

#include <array>

#include "foundation/serialization/BaseComparer.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeMotDePasseCrypte {
  std::array<Byte, 28> FValeurCryptee{};
};
static_assert(sizeof(TypeMotDePasseCrypte) == 28);
QL_RECORD(TypeMotDePasseCrypte, FValeurCryptee)

// Upper-cases the text (locale rules), then protects it.
void CrypterMotDePasse(TypeMotDePasseCrypte& valeur, StringView texte);
void CrypterMotDePasseSansMajuscules(TypeMotDePasseCrypte& valeur, StringView texte);
// The characters up to the first NUL (at most 12); empty for a zeroed value.
String DecrypterMotDePasse(const TypeMotDePasseCrypte& valeur);
// 56 upper-case hexadecimal digits.
String MotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& valeur);
// Raises EConvertError "Valeur héxadécimale incorrecte" unless exactly 56 upper-case digits;
// the value is then left as it was.
void MotDePasseCrypteDepuisHexa(TypeMotDePasseCrypte& valeur, StringView texte);
// 0 for identical bytes; otherwise the clear texts compared ignoring case: -1, 0 or 1.
Integer ComparerMotDePasseCrypte(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b);
bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b);
// From the 8-bit scrambled block of older records; the old marker of an absent password gives
// the empty password.
void ConvertirAncienMotDePasse(TypeMotDePasseCrypte& valeur, const TBytes& ancien,
                               bool conserverCasse);

class TComparerMotDePasseCrypte : public TComparerDecl {
  QL_COMPARER_DECL(TComparerMotDePasseCrypte, TComparerDecl)

 public:
  static Integer ComparerMotDePasseCryptes(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerMotDePasseCryptes; }
};

namespace Type_MotDePasseCrypte {
// The 12 characters older records stored for an absent password.
extern const Char* const SentinelleAbsence;
// Start-up: indexes on the type order by ComparerMotDePasseCrypte.
void Initialiser();
}  // namespace Type_MotDePasseCrypte

}  // namespace ql
