#include "tables/tables/TableCP_VeraDud.h"

#include <gtest/gtest.h>

#include "tables/toolkit/OutilsTables.h"

namespace ql {
namespace TableCP_VeraDudTest {

class VeraDudTest : public ::testing::Test {
 protected:
  Possede<TXiVeraDud> Table = CreerPossede<TXiVeraDud>();
};

TEST_F(VeraDudTest, NewAccountsAreSynchronisedWithAZeroedPassword) {
  const TypeVeraDud v = Table->NouvelArticle();
  EXPECT_TRUE(bool(v.Synchronise));
  EXPECT_EQ(v.Etat, TypeEtatVeraDud::ELE_DemandeCreation);
  EXPECT_EQ(v.MotDePasse.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_EQ(v.Email, u"");
  EXPECT_EQ(v.Guid, u"");
}

// An account answered by the service, then what each reader gives for it and for numbers that
// are no account.
TEST_F(VeraDudTest, ReadersOfExistingAndMissingAccounts) {
  TypeVeraDud v = Table->NouvelArticle();
  v.Email = u"eleve@exemple.fr";
  CrypterMotDePasse(v.MotDePasse, u"secret");
  v.Guid = u"6f1c";
  v.Etat = TypeEtatVeraDud::ELE_Normal;
  const Cardinal n = Table->Creer(v);
  ASSERT_NE(n, 0u);

  struct Cas {
    Cardinal Numero;
    const char16_t* Email;
    const char16_t* MotDePasse;
    TypeEtatVeraDud Etat;
  };
  const Cas cas[] = {
      {n, u"eleve@exemple.fr", u"SECRET", TypeEtatVeraDud::ELE_Normal},
      {0, u"", u"", TypeEtatVeraDud::ELE_DemandeCreation},
      {n + 1, u"", u"", TypeEtatVeraDud::ELE_DemandeCreation},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Numero);
    EXPECT_EQ(Table->LireEmail(c.Numero), c.Email);
    TypeMotDePasseCrypte mdp;
    mdp.FValeurCryptee.fill(0xAB);
    Table->LireMotDePasse(c.Numero, mdp);
    // Compared without decrypting into the test output.
    TypeMotDePasseCrypte attendu;
    CrypterMotDePasseSansMajuscules(attendu, c.MotDePasse);
    EXPECT_TRUE(MotsDePasseCryptesEgaux(mdp, attendu));
    EXPECT_NE(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
    EXPECT_EQ(Table->LireEtat(c.Numero), c.Etat);
  }
}

}  // namespace TableCP_VeraDudTest
}  // namespace ql
