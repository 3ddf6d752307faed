// Logins and passwords: records of a person by kind, logins held by others, the generation rules
// (name preparation, padding, US-ASCII, numbered variants, random logins), the failure when no
// unique login is left, and the texts shown.
#include <gtest/gtest.h>

#include <set>

#include "queries/data/Requetes_AuthentifiantEleve.h"
#include "queries/data/Requetes_AuthentifiantProfesseur.h"
#include "queries/data/Requetes_AuthentifiantResponsable.h"
#include "queries/texts/RequetesVisu_AuthentifiantResponsable.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesAuthentifiantTest {

using namespace BaseRequetesEssai;
using G = TypeGenreAuthentifiant;

class RequetesAuthentifiantTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TRequetesAuthentifiantEleve& Eleves = *Base->RequetesAuthentifiantEleve;

  // A login record of that kind and connection; attached to the pupil when one is given.
  Cardinal Authentifiant(const String& ALogin, G AGenre, TypeGenreConnexion AConnexion, Cardinal AEleve = 0,
                         bool AMasquer = false, const String& AMotDePasse = u"SECRET") {
    TypeAuthentifiant a = Base->XiAuthentifiant->NouvelArticle();
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = AConnexion;
    CrypterLogin(a.Login, ALogin);
    CrypterMotDePasse(a.MotDePasse, AMotDePasse);
    a.MasquerMDP = AMasquer;
    const Cardinal n = Creer(Base->XiAuthentifiant, a);
    EXPECT_NE(n, 0u);
    if (AEleve != 0) {
      TypeEleve e;
      Base->XiEleve->Lire(AEleve, e);
      if (AGenre == G::GAut_Kelvra) e.NumeroAuthentifiant = n;
      if (AGenre == G::GAut_ENT) e.NumeroAuthentifiantENT = n;
      if (AGenre == G::GAut_CAS) e.NumeroAuthentifiantCAS = n;
      Base->XiEleve->RemplacerArticle(AEleve, e);
    }
    return n;
  }
  static TypeLoginCrypte Login(const String& ATexte) {
    TypeLoginCrypte l;
    CrypterLogin(l, ATexte);
    return l;
  }
  static bool ChiffresZeroAHuit(StringView ATexte) {
    for (Char c : ATexte)
      if (c < u'0' || c > u'8') return false;
    return true;
  }
};

TEST_F(RequetesAuthentifiantTest, EnregistrementsDUnePersonne) {
  const Cardinal e = Eleve(*Base, u"LI", u"Anne");
  const Cardinal a = Authentifiant(u"lianne", G::GAut_Kelvra, TypeGenreConnexion::GConnex_Eleves, e, true);
  EXPECT_EQ(Eleves.GetNumeroAuthentifiant(e, G::GAut_Kelvra), a);
  EXPECT_EQ(Eleves.GetNumeroAuthentifiant(e, G::GAut_ENT), 0u);
  EXPECT_EQ(Eleves.GetNumeroAuthentifiant(0, G::GAut_Kelvra), 0u);
  EXPECT_EQ(Eleves.GetPersonneDAuthentifiant(a, G::GAut_Kelvra), e);
  EXPECT_EQ(Eleves.GetPersonneDAuthentifiant(0, G::GAut_Kelvra), 0u);
  EXPECT_EQ(DecrypterLogin(Eleves.GetLogin(e)), u"LIANNE");  // stored upper-cased
  TypeAuthentifiant r;
  EXPECT_FALSE(Eleves.GetAuthentifiantENT(e, r));
  EXPECT_EQ(r.GenreAuthentifiant, G::GAut_ENT);
  EXPECT_EQ(r.GenreConnexion, TypeGenreConnexion::GConnex_Eleves);
  EXPECT_TRUE(Eleves.EstMotDePasseMasque(e));
  EXPECT_EQ(DecrypterMotDePasse(Eleves.GetMotDePasseAffiche(e)), u"*****");
  EXPECT_EQ(DecrypterMotDePasse(Eleves.GetMotDePasse(e)), u"SECRET");
  EXPECT_TRUE(Base->RequetesAuthentifiantProfesseur->AccepteGenre(G::GAut_Quillary));
  EXPECT_FALSE(Eleves.AccepteGenre(G::GAut_Quillary));
}

TEST_F(RequetesAuthentifiantTest, LoginTenuParUnAutre) {
  const Cardinal e = Eleve(*Base, u"LI", u"Anne"), autre = Eleve(*Base, u"MA", u"Jo");
  const Cardinal a = Authentifiant(u"LIANN", G::GAut_Kelvra, TypeGenreConnexion::GConnex_Eleves, e);
  Cardinal numero = 0;
  EXPECT_FALSE(Eleves.LoginUtiliseParUnAutre(Login(u"lIaNn"), G::GAut_Kelvra, numero, e));  // his own
  EXPECT_EQ(numero, a);
  EXPECT_TRUE(Eleves.LoginUtiliseParUnAutre(Login(u"LIANN"), G::GAut_Kelvra, numero, autre));
  EXPECT_FALSE(Eleves.LoginLibre(G::GAut_Kelvra, Login(u"LIANN"), autre));
  EXPECT_TRUE(Eleves.LoginLibre(G::GAut_ENT, Login(u"LIANN"), autre));
  EXPECT_EQ(Eleves.GetPersonneDuLoginKelvra(Login(u"LIANN")), e);
  Cardinal personne = 99;
  EXPECT_FALSE(Eleves.GetPersonneDuLogin(Login(u"LIANN"), G::GAut_Kelvra, personne, e));
  EXPECT_EQ(personne, 0u);
  // Whatever the connection: a guardian's login of the same kind counts too.
  EXPECT_TRUE(Eleves.LoginDejaUtilise(Login(u"LIANN"), G::GAut_Kelvra, 0));
  EXPECT_FALSE(Eleves.LoginDejaUtilise(Login(u"LIANN"), G::GAut_Kelvra, a));
  Authentifiant(u"LIANN", G::GAut_Kelvra, TypeGenreConnexion::GConnex_Resp);
  EXPECT_TRUE(Eleves.LoginDejaUtilise(Login(u"LIANN"), G::GAut_Kelvra, a));
}

TEST_F(RequetesAuthentifiantTest, LoginsDepuisLeNom) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Prenom;
    G Genre;
    const char16_t* Debut;  // the letters before any random digit
    std::size_t Longueur;
  };
  for (const Cas& c : {Cas{u"Li", u"Anne-Marie", G::GAut_Kelvra, u"LIANN", 5},
                       Cas{u"O'Neil-Smith", u"Sean", G::GAut_Kelvra, u"ONEILSMITH", 10},
                       Cas{u"Émile", u"Zoé", G::GAut_Kelvra, u"EMILE", 5},
                       Cas{u"Lé", u"", G::GAut_Kelvra, u"LE", 5},
                       Cas{u"Li", u"Anne", G::GAut_Quillary, u"LI", 5}}) {
    String login;
    Eleves.GenererLogin(c.Nom, c.Prenom, c.Genre, 0, login);
    SCOPED_TRACE(StringToUtf8(login));
    EXPECT_EQ(login.size(), c.Longueur);
    EXPECT_TRUE(login.starts_with(c.Debut));
    EXPECT_TRUE(ChiffresZeroAHuit(StringView(login).substr(String(c.Debut).size())));
  }
  // Mode 3 + 2: DURLÉ, then DURLE in US-ASCII.
  const Cardinal e = Eleve(*Base, u"Durand", u"Léa");
  String login;
  Eleves.GenererLoginSelonMode(e, TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom, login, G::GAut_Kelvra);
  EXPECT_EQ(login, u"DURLE");
  Eleves.GenererLoginSelonMode(e, TypeModeCalculLogin::MCL_Nom, login, G::GAut_Kelvra);
  EXPECT_EQ(login, u"DURAND");
  String cas;
  Eleves.GenererLogin(u"Li", u"Anne", G::GAut_CAS, 0, cas);
  EXPECT_TRUE(cas.empty());
  String donne = u"DEJA";
  Eleves.CompleterLogin(u"Li", u"Anne", donne, G::GAut_Kelvra);
  EXPECT_EQ(donne, u"DEJA");
}

TEST_F(RequetesAuthentifiantTest, VariantesNumeroteesPuisEchec) {
  const Cardinal e = Eleve(*Base, u"LI", u"Anne");
  Authentifiant(u"LIANN", G::GAut_Kelvra, TypeGenreConnexion::GConnex_Eleves);
  EXPECT_EQ(Eleves.GenererLoginDepuisNom(G::GAut_Kelvra, u"Li", u"Anne", e), u"LIANN1");
  // The person's own login is not taken from him.
  const Cardinal propre = Eleve(*Base, u"PRO", u"Pre");
  Authentifiant(u"PROPR", G::GAut_Kelvra, TypeGenreConnexion::GConnex_Eleves, propre);
  EXPECT_EQ(Eleves.RendreLoginUnique(u"PROPR", G::GAut_Kelvra, propre), u"PROPR");
  for (Integer i = 1; i <= 999; ++i) Authentifiant(u"LIANN" + IntToStr(i), G::GAut_Kelvra, TypeGenreConnexion::GConnex_Resp);
  try {
    Eleves.RendreLoginUnique(u"LIANN", G::GAut_Kelvra, e);
    ADD_FAILURE() << "a login held by someone was given";
  } catch (const EEchecObtentionLoginUnique& x) {
    EXPECT_EQ(x.Message(), u"Impossible de générer un identifiant unique.");
  }
}

TEST_F(RequetesAuthentifiantTest, LoginsAleatoires) {
  std::set<String> vus;
  for (Integer i = 0; i < 50; ++i) {
    const String ent = Eleves.GenererLoginAleatoire(G::GAut_ENT);
    ASSERT_EQ(ent.size(), 16u);
    EXPECT_EQ(std::set<Char>(ent.begin(), ent.end()).size(), 16u) << StringToUtf8(ent);
    for (Char c : ent) EXPECT_NE(String(u"ABCDEFHJKMNPQRSTUVWXYZ2345789").find(c), String::npos);
    const String kelvra = Eleves.GenererLoginAleatoire(G::GAut_Kelvra);
    ASSERT_EQ(kelvra.size(), 5u);
    for (Char c : kelvra) EXPECT_TRUE(c >= u'A' && c <= u'Z');
    vus.insert(ent);
  }
  EXPECT_GT(vus.size(), 45u);
}

TEST_F(RequetesAuthentifiantTest, MotsDePasse) {
  TypeMotDePasseCrypte m;
  TRequetesAuthentifiant::InitialiserMotDePasse(G::GAut_Kelvra, m);
  const String six = DecrypterMotDePasse(m);
  EXPECT_EQ(six.size(), 6u);
  EXPECT_EQ(std::set<Char>(six.begin(), six.end()).size(), 6u);
  TRequetesAuthentifiant::InitialiserMotDePasse(G::GAut_ENT, m);
  EXPECT_TRUE(DecrypterMotDePasse(m).empty());
  TypeMotDePasseCrypte douze;
  TRequetesAuthentifiant::CompleterMotDePasse(m, douze);
  EXPECT_EQ(DecrypterMotDePasse(douze).size(), 12u);
  TypeMotDePasseCrypte garde;
  TRequetesAuthentifiant::CompleterMotDePasse(douze, garde);
  EXPECT_EQ(DecrypterMotDePasse(garde), DecrypterMotDePasse(douze));
}

TEST_F(RequetesAuthentifiantTest, TextesAffiches) {
  TypeAuthentifiant a = Base->XiAuthentifiant->NouvelArticle();
  CrypterLogin(a.Login, u"durle");
  CrypterMotDePasse(a.MotDePasse, u"ABC234");
  EXPECT_EQ(TRequetesVisuAuthentifiant::StrLogin(a, true), u"DURLE");
  EXPECT_EQ(TRequetesVisuAuthentifiant::StrLogin(a, false), u"*****");
  EXPECT_EQ(TRequetesVisuAuthentifiant::StrMotDePasse(a), u"ABC234");
  a.MasquerMDP = true;
  EXPECT_EQ(TRequetesVisuAuthentifiant::StrMotDePasse(a), u"*****");
  ASSERT_NE(Base->RequetesVisuAuthentifiantResponsable, nullptr);
  EXPECT_EQ(Base->RequetesVisuAuthentifiantResponsable->StrLoginDe(0, true), u"");
}

}  // namespace RequetesAuthentifiantTest
}  // namespace ql
