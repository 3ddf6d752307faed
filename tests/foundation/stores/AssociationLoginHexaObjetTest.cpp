#include <gtest/gtest.h>

#include "foundation/stores/AssociationLoginHexaObjet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace AssociationLoginHexaObjetTests {
using namespace ql::AssociationLoginHexaObjet;
namespace {

// A stand-in for the login type: the clear text XOR 0x5A, zero-padded to 68 bytes.
TypeLoginCrypte Crypter(const std::string& clair) {
  TypeLoginCrypte l;
  for (std::size_t i = 0; i < clair.size(); ++i) l.FValeurCryptee[i] = static_cast<Byte>(clair[i]);
  for (Byte& o : l.FValeurCryptee) o ^= 0x5A;
  return l;
}

String Clair(const TypeLoginCrypte& l) {
  String s;
  for (Byte o : l.FValeurCryptee) {
    if ((o ^ 0x5A) == 0) break;
    s += static_cast<Char>(o ^ 0x5A);
  }
  return s;
}

String Hexa(const std::string& clair) {
  String h;
  for (Byte o : Crypter(clair).FValeurCryptee) h += IntToHex(o, 2);
  return h;
}

class DoublureLogin {
 public:
  DoublureLogin()
      : FPrecedente(
            DefinirComparaisonLogins([](const TypeLoginCrypte& a, const TypeLoginCrypte& b) {
              return AnsiCompareText(Clair(a), Clair(b));
            })) {}
  ~DoublureLogin() { DefinirComparaisonLogins(FPrecedente); }

 private:
  TProcedureComparaisonLogins FPrecedente;
};

// Counts its own destructions.
class TMessagesLus : public TObject {
  QL_CLASS(TMessagesLus, TObject)

 public:
  explicit TMessagesLus(int& liberes) : FLiberes(liberes) {}
  ~TMessagesLus() override { ++FLiberes; }

 private:
  int& FLiberes;
};

}  // namespace

TEST(AssociationLoginHexaObjet, HexadecimalTextBackToTheScrambledBytes) {
  EXPECT_EQ(LoginCrypteDepuisHexa(Hexa("dupont")), Crypter("dupont"));
  String minuscules = LowerCase(Hexa("dupont"));
  EXPECT_EQ(LoginCrypteDepuisHexa(minuscules), Crypter("dupont"));
  EXPECT_THROW(LoginCrypteDepuisHexa(u"0A1"), EConvertError);
  String faux = Hexa("dupont");
  faux[5] = u'G';
  EXPECT_THROW(LoginCrypteDepuisHexa(faux), EConvertError);
}

TEST(AssociationLoginHexaObjet, LoginsDifferingOnlyByCaseAreOneKey) {
  DoublureLogin doublure;
  int liberes = 0;
  auto m = CreerPossede<TAssociationLoginHexaObjet>(true, false);
  auto* lus = Construire<TMessagesLus>(liberes);
  m->Associer(Hexa("Dupont"), lus);
  EXPECT_EQ(m->GetValeur(Hexa("DUPONT")), lus);
  EXPECT_TRUE(m->Contient(Hexa("dupont")));
  EXPECT_EQ(m->GetValeur(Hexa("durand")), nullptr);
  m->Associer(Hexa("durand"), Construire<TMessagesLus>(liberes));
  EXPECT_EQ(m->NombreCles(), 2);

  // Replacing a user's list under another spelling keeps one key; owned lists are freed when
  // they leave the map.
  m->Associer(Hexa("DURAND"), nullptr);
  EXPECT_EQ(liberes, 1);
  EXPECT_EQ(m->NombreCles(), 1);
  String cle;
  TObject* valeur = nullptr;
  ASSERT_TRUE(m->PremierCouple(cle, valeur));
  EXPECT_EQ(cle, Hexa("Dupont"));
  EXPECT_FALSE(m->CoupleSuivant(cle, valeur));
  m.reset();
  EXPECT_EQ(liberes, 2);
}

TEST(AssociationLoginHexaObjet, WithoutTheLoginTypeOnlyEqualBytesMatch) {
  auto m = CreerPossede<TAssociationLoginHexaObjet>(false, true);
  TMessagesLus* lus = nullptr;
  int liberes = 0;
  lus = Construire<TMessagesLus>(liberes);
  m->Associer(Hexa("Dupont"), lus);
  EXPECT_EQ(m->GetValeur(Hexa("Dupont")), lus);
  EXPECT_EQ(m->GetValeur(Hexa("DUPONT")), nullptr);
  TObject* valeur = nullptr;
  EXPECT_TRUE(m->PremiereValeur(valeur));
  EXPECT_EQ(valeur, lus);
  EXPECT_FALSE(m->ValeurSuivante(valeur));
  m.reset();
  EXPECT_EQ(liberes, 0);  // not owned
  TObject::Free(lus);
}

}  // namespace AssociationLoginHexaObjetTests
