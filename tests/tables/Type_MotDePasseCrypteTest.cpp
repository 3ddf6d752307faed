#include "tables/types/Type_MotDePasseCrypte.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/crypto/Cryptage.h"
#include "platform/rtl/Exception.h"

namespace TypeMotDePasseCrypteTests {
using namespace ql;

namespace {
TypeMotDePasseCrypte Protege(StringView texte, bool majuscules = true) {
  TypeMotDePasseCrypte v;
  if (majuscules)
    CrypterMotDePasse(v, texte);
  else
    CrypterMotDePasseSansMajuscules(v, texte);
  return v;
}
}  // namespace

TEST(TypeMotDePasseCrypte, ProtectsWithAFreshKeyAndComparesTheClearTexts) {
  const TypeMotDePasseCrypte a = Protege(u"sésame"), b = Protege(u"sésame");
  EXPECT_NE(a.FValeurCryptee, b.FValeurCryptee);
  EXPECT_TRUE(MotsDePasseCryptesEgaux(a, b));
  EXPECT_EQ(DecrypterMotDePasse(a), u"SÉSAME");
  // Lower case upper-cased, against upper case kept: equal; so are two cases kept apart.
  EXPECT_TRUE(MotsDePasseCryptesEgaux(Protege(u"abc"), Protege(u"ABC", false)));
  EXPECT_TRUE(MotsDePasseCryptesEgaux(Protege(u"abc", false), Protege(u"ABC", false)));
  EXPECT_EQ(DecrypterMotDePasse(Protege(u"abc", false)), u"abc");
  EXPECT_EQ(ComparerMotDePasseCrypte(Protege(u"abc"), Protege(u"abd")), -1);
  EXPECT_EQ(ComparerMotDePasseCrypte(Protege(u"abd"), Protege(u"abc")), 1);
  EXPECT_EQ(ComparerMotDePasseCrypte(a, a), 0);
  // At most 12 characters are kept.
  EXPECT_EQ(DecrypterMotDePasse(Protege(u"ABCDEFGHIJKLM")), u"ABCDEFGHIJKL");
  // Upper-casing maps one character to one, so two passwords that differ stay apart after the cut.
  EXPECT_FALSE(MotsDePasseCryptesEgaux(Protege(u"ßßßßßßabc"), Protege(u"ßßßßßßxyz")));
  EXPECT_EQ(DecrypterMotDePasse(Protege(u"ßßßßßßabc")), u"ßßßßßßABC");
  // A zeroed value (a new record) is the empty password, as is a protected empty text.
  EXPECT_EQ(DecrypterMotDePasse(TypeMotDePasseCrypte{}), u"");
  EXPECT_TRUE(MotsDePasseCryptesEgaux(TypeMotDePasseCrypte{}, Protege(u"")));
  // Indexes on the type order through its comparer.
  EXPECT_EQ(BaseComparer::GetComparateurType(TypeInfoOf<TypeMotDePasseCrypte>(), 28),
            &TComparerMotDePasseCrypte::ComparerMotDePasseCryptes);
}

TEST(TypeMotDePasseCrypte, HexadecimalFormIs56UpperCaseDigits) {
  TypeMotDePasseCrypte v;
  for (std::size_t i = 0; i < 28; ++i) v.FValeurCryptee[i] = Byte(i * 9 + 0xA0);
  const String hexa = MotDePasseCrypteEnHexa(v);
  EXPECT_EQ(hexa.size(), 56u);
  EXPECT_EQ(hexa.substr(0, 8), u"A0A9B2BB");
  TypeMotDePasseCrypte relu;
  MotDePasseCrypteDepuisHexa(relu, hexa);
  EXPECT_EQ(relu.FValeurCryptee, v.FValeurCryptee);
  for (const String& mauvais : {hexa.substr(0, 55), hexa + u"0", LowerCase(hexa)}) {
    TypeMotDePasseCrypte garde;
    try {
      MotDePasseCrypteDepuisHexa(garde, mauvais);
      ADD_FAILURE();
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
    EXPECT_EQ(garde.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  }
}

TEST(TypeMotDePasseCrypte, OlderFormsConvert) {
  // An older record: the password as a scrambled 8-bit text in a 4-byte-key block.
  const auto ancien = [](const char* texte) {
    TBytes octets(20);
    BrouillerVersBloc(texte, std::strlen(texte), octets.data(), octets.size(), true);
    return octets;
  };
  TypeMotDePasseCrypte v;
  ConvertirAncienMotDePasse(v, ancien("Caf\xE9"), true);  // windows-1252
  EXPECT_EQ(DecrypterMotDePasse(v), u"Café");
  ConvertirAncienMotDePasse(v, ancien("Caf\xE9"), false);
  EXPECT_EQ(DecrypterMotDePasse(v), u"CAFÉ");
  ConvertirAncienMotDePasse(v, ancien("#AUCUNMOTDP#"), true);
  EXPECT_EQ(DecrypterMotDePasse(v), u"");
}

}  // namespace TypeMotDePasseCrypteTests
