#include "tables/tables/TableKel_Authentifiant.h"

#include <gtest/gtest.h>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/DateTime.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
namespace TableKel_AuthentifiantTest {

TypeLoginCrypte Login(StringView ATexte) {
  TypeLoginCrypte l;
  CrypterLogin(l, ATexte);
  return l;
}

// A headless loop with its clock fixed, so that the date a new identity takes is known.
class AuthentifiantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrecedente = BoucleEvenements::Definir(&FBoucle);
    FBoucle.DefinirHeure(T0);
  }
  void TearDown() override { BoucleEvenements::Definir(FPrecedente); }

  Cardinal Ajouter(StringView ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    TypeAuthentifiant a;
    Table->InitialiserAuthentifiant(AConnexion, AGenre, a);
    a.Login = Login(ALogin);
    return Table->Creer(a);
  }
  const TypeAuthentifiant& Lire(Cardinal ANumero) {
    const TypeAuthentifiant* a = OutilsTables::ContenuSiExiste(*Table, ANumero);
    if (!a) throw Exception(u"no such identity");
    return *a;
  }

  const TDateTime T0 = EncodeDateTime(2026, 9, 1, 7, 45, 0, 0);
  TBoucleEvenementsManuelle FBoucle;
  TBoucleEvenements* FPrecedente = nullptr;
  Possede<TXiAuthentifiant> Table = CreerPossede<TXiAuthentifiant>();
};

TEST_F(AuthentifiantTest, NewIdentitiesTakeTheirDefaultsAtTheTimeOfCreation) {
  TypeAuthentifiant a;
  a.MasquerMDP = true;
  CrypterMotDePasse(a.MotDePasse, u"ancien");
  Table->InitialiserAuthentifiantENT(TypeGenreConnexion::GConnex_Eleves, a);
  const Cardinal n = Table->Creer(a);
  ASSERT_NE(n, 0u);
  const TypeAuthentifiant& lu = Lire(n);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(lu.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_ENT);
  EXPECT_EQ(lu.GenreConnexion, TypeGenreConnexion::GConnex_Eleves);
  EXPECT_FALSE(bool(lu.MasquerMDP));
  EXPECT_EQ(DecrypterLogin(lu.Login), u"");
  EXPECT_EQ(DecrypterMotDePasse(lu.MotDePasse), u"");
  // Protected, not zeroed: the stored empty password has a key like any other.
  EXPECT_NE(lu.MotDePasse.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_EQ(lu.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_EQ(lu.DateModifMDP, T0);

  FBoucle.Avancer(90'000);
  TypeAuthentifiant b;
  Table->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_Academie,
                                  TypeGenreAuthentifiant::GAut_CAS, b);
  EXPECT_EQ(b.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_CAS);
  EXPECT_EQ(b.GenreConnexion, TypeGenreConnexion::GConnex_Academie);
  EXPECT_EQ(b.DateModifMDP, BoucleEvenements::Maintenant());
  EXPECT_GT(b.DateModifMDP.Valeur, T0.Valeur);
}

// One identity "DUPONT" for pupils of the digital workspace; which second identities the
// unique key lets in.
TEST_F(AuthentifiantTest, TheKeyComparesLoginsByTheirClearTexts) {
  using G = TypeGenreAuthentifiant;
  using C = TypeGenreConnexion;
  Ajouter(u"  Dupont\t", G::GAut_ENT, C::GConnex_Eleves);
  struct Cas {
    const char16_t* Login;
    G Genre;
    C Connexion;
    bool Accepte;
  };
  const Cas cas[] = {
      {u"DUPONT", G::GAut_ENT, C::GConnex_Eleves, false},    // another random key
      {u"dupont ", G::GAut_ENT, C::GConnex_Eleves, false},   // case and blanks
      {u"DUPONT", G::GAut_CAS, C::GConnex_Eleves, true},     // another system
      {u"DUPONT", G::GAut_ENT, C::GConnex_Resp, true},       // another population
      {u"DUPONTE", G::GAut_ENT, C::GConnex_Eleves, true},    // another login
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(String(c.Login)));
    const Integer avant = Table->NombreArticles();
    if (c.Accepte) {
      EXPECT_NE(Ajouter(c.Login, c.Genre, c.Connexion), 0u);
      EXPECT_EQ(Table->NombreArticles(), avant + 1);
    } else {
      EXPECT_THROW(Ajouter(c.Login, c.Genre, c.Connexion), EExceptionCreationImpossible);
      EXPECT_EQ(Table->NombreArticles(), avant);
    }
  }
}

TEST_F(AuthentifiantTest, SearchByLoginAndKinds) {
  using G = TypeGenreAuthentifiant;
  using C = TypeGenreConnexion;
  const Cardinal eleve = Ajouter(u"martin", G::GAut_ENT, C::GConnex_Eleves);
  const Cardinal prof = Ajouter(u"martin", G::GAut_Quillary, C::GConnex_PersonnelProfs);
  struct Cas {
    const char16_t* Login;
    G Genre;
    C Connexion;
    Cardinal Attendu;
  };
  const Cas cas[] = {
      {u"MARTIN", G::GAut_ENT, C::GConnex_Eleves, eleve},
      {u" Martin", G::GAut_Quillary, C::GConnex_PersonnelProfs, prof},
      {u"MARTIN", G::GAut_ENT, C::GConnex_PersonnelProfs, 0},
      {u"MARTIN", G::GAut_Kelvra, C::GConnex_Eleves, 0},
      {u"MARTINE", G::GAut_ENT, C::GConnex_Eleves, 0},
      {u"", G::GAut_ENT, C::GConnex_Eleves, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(String(c.Login)));
    EXPECT_EQ(Table->ChercherParLoginGenreAuthentifiantGenreConnexion(Login(c.Login), c.Genre,
                                                                      c.Connexion),
              c.Attendu);
  }
}

}  // namespace TableKel_AuthentifiantTest
}  // namespace ql
