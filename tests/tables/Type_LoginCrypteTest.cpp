#include "tables/types/Type_LoginCrypte.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/crypto/Cryptage.h"
#include "platform/rtl/Exception.h"

namespace TypeLoginCrypteTests {
using namespace ql;

TEST(TypeLoginCrypte, TrimsUpperCasesAndKeeps32Characters) {
  TypeLoginCrypte a, b;
  CrypterLogin(a, u" \t\u0001jean.dupont\r\n ");
  EXPECT_EQ(DecrypterLogin(a), u"JEAN.DUPONT");
  CrypterLogin(b, u"Jean.Dupont");
  EXPECT_NE(a.FValeurCryptee, b.FValeurCryptee);
  EXPECT_TRUE(LoginsCryptesEgaux(a, b));
  EXPECT_EQ(ComparerLoginCrypte(a, a), 0);
  CrypterLogin(b, u"jean.dupond");
  EXPECT_EQ(ComparerLoginCrypte(b, a), -1);
  CrypterLogin(a, String(40, u'x'));
  EXPECT_EQ(DecrypterLogin(a), String(32, u'X'));
  // One character to one: a login of "ß" does not grow into "SS" and meet another once cut.
  CrypterLogin(a, String(16, u'ß') + u"abc");
  CrypterLogin(b, String(16, u'ß') + u"xyz");
  EXPECT_FALSE(LoginsCryptesEgaux(a, b));
  EXPECT_EQ(DecrypterLogin(a), String(16, u'ß') + u"ABC");
  EXPECT_EQ(DecrypterLogin(TypeLoginCrypte{}), u"");
  EXPECT_EQ(BaseComparer::GetComparateurType(TypeInfoOf<TypeLoginCrypte>(), 68),
            &TComparerLoginCrypte::ComparerLoginsCryptes);
}

TEST(TypeLoginCrypte, HexadecimalFormIs136UpperCaseDigits) {
  TypeLoginCrypte v;
  CrypterLogin(v, u"prof");
  const String hexa = LoginCrypteEnHexa(v);
  EXPECT_EQ(hexa.size(), 136u);
  TypeLoginCrypte relu;
  LoginCrypteDepuisHexa(relu, hexa);
  EXPECT_EQ(relu.FValeurCryptee, v.FValeurCryptee);
  EXPECT_EQ(DecrypterLogin(relu), u"PROF");
  for (const String& mauvais : {hexa.substr(0, 135), String(), LowerCase(hexa)})
    EXPECT_THROW(LoginCrypteDepuisHexa(relu, mauvais), EConvertError);
  EXPECT_EQ(DecrypterLogin(relu), u"PROF");  // left as it was
}

TEST(TypeLoginCrypte, OlderFormsConvert) {
  RawByteString ancien(24, '\0');
  BrouillerVersBloc(" \xE9l\xE8ve ", 7, ancien.data(), ancien.size(), true);
  TypeLoginCrypte v;
  ConvertirAncienLogin(v, ancien);
  EXPECT_EQ(DecrypterLogin(v), u"ÉLÈVE");
  const TBytes tableau(ancien.begin(), ancien.end());
  ConvertirAncienLoginTableau(v, tableau);
  EXPECT_EQ(DecrypterLogin(v), u"ÉLÈVE");
}

}  // namespace TypeLoginCrypteTests
