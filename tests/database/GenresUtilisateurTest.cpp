// Users, user groups and assignments as the user-administration base gives them: the look-ups
// of a group, of a user and of a user's authorisation kind.
#include <gtest/gtest.h>

#include "database/base/BaseUtilisateurs.h"
#include "database/base/Type_GenreAutorisation.h"
#include "database/base/Type_GenreUtilisateur.h"
#include "database/parameters/Type_RessourceEx.h"
#include "engine/tables/XiObj.h"

namespace ql {
namespace GenresUtilisateurTest {

using namespace Type_GenreAutorisation;
using namespace Type_GenreUtilisateur;
using A = TypeGenreAutorisation;

class GenresUtilisateur : public ::testing::Test {
 protected:
  GenresUtilisateur() {
    Super = Utilisateur(u"SUPER", u"secret", TypeGenreUtilisateur::GU_SuperUtilisateur);
    Second = Utilisateur(u"INVITE", u"", TypeGenreUtilisateur::GU_Invite);
    Prof = Utilisateur(u"dupont", u"", TypeGenreUtilisateur::GU_Standard);
    Autre = Utilisateur(u"martin", u"", TypeGenreUtilisateur::GU_Standard);
    Utilisateurs->NumeroSuperUtilisateur = Super;
    Utilisateurs->NumeroSecondUtilisateurReserve = Second;
    Admins = Groupe(u"Administrateurs", A::GA_Admin);
    Profs = Groupe(u"Professeurs", A::GA_Modif);
    Groupes->NumeroGroupeAdministrateurs = Admins;
  }
  Cardinal Utilisateur(const String& ALogin, const String& AMotDePasse, TypeGenreUtilisateur AGenre) {
    TypeUtilisateur u = Utilisateurs->NouvelArticle();
    u.GenreUtilisateur = AGenre;
    u.NomUtilisateur = ALogin;
    CrypterLogin(u.LoginUtilisateur, ALogin);
    CrypterMotDePasse(u.MotDePasse, AMotDePasse);
    return Utilisateurs->Creer(u);
  }
  Cardinal Groupe(const String& ANom, A AAutorisations) {
    TypeGroupeUtilisateurs g = Groupes->NouvelArticle();
    g.Nom = ANom;
    g.Autorisations = AAutorisations;
    g.Droits = {1, 2, 3};
    return Groupes->Creer(g);
  }
  void Affecter(Cardinal ACle, Cardinal AUtilisateur, Cardinal AGroupe) {
    TypeAffectationGroupeUtilisateurs a{0, ACle, AUtilisateur, AGroupe};
    Affectations->Creer(a);
  }

  Possede<TXiUtilisateurs> Utilisateurs = CreerPossede<TXiUtilisateurs>();
  Possede<TXiGroupesUtilisateurs> Groupes = CreerPossede<TXiGroupesUtilisateurs>();
  Possede<TXiAffectationsGroupesUtilisateurs> Affectations =
      CreerPossede<TXiAffectationsGroupesUtilisateurs>(Utilisateurs.get(), Groupes.get());
  Cardinal Super = 0, Second = 0, Prof = 0, Autre = 0, Admins = 0, Profs = 0;
};

TEST_F(GenresUtilisateur, GroupesEtUtilisateurs) {
  TypeGroupeUtilisateurs g;
  EXPECT_TRUE(LireGroupeUtilisateurs(*Groupes, Profs, g));
  EXPECT_EQ(g.Nom, u"Professeurs");
  EXPECT_EQ(g.Droits, (std::vector<Byte>{1, 2, 3}));
  EXPECT_FALSE(LireGroupeUtilisateurs(*Groupes, 99, g));
  EXPECT_THROW(LireGroupeUtilisateursExistant(*Groupes, 99, g), EExceptionArticleInexistant);
  EXPECT_TRUE(EstGroupeAdministrateur(*Groupes, Admins));
  EXPECT_FALSE(EstGroupeAdministrateur(*Groupes, Profs));
  EXPECT_THROW(EstGroupeAdministrateur(*Groupes, 99), EExceptionArticleInexistant);
  EXPECT_EQ(ChercherGroupeParNom(*Groupes, u"Professeurs"), Profs);
  EXPECT_EQ(ChercherGroupeParNom(*Groupes, u"Inconnus"), 0u);

  TypeUtilisateur u;
  EXPECT_TRUE(LireUtilisateur(*Utilisateurs, Prof, u));
  EXPECT_EQ(u.NomUtilisateur, u"dupont");
  EXPECT_FALSE(LireUtilisateur(*Utilisateurs, 99, u));
  EXPECT_THROW(LireUtilisateurExistant(*Utilisateurs, 99, u), EExceptionArticleInexistant);
  TypeLoginCrypte login;
  CrypterLogin(login, u" Dupont ");  // logins compare by their clear texts, case aside
  EXPECT_EQ(ChercherUtilisateurParLogin(*Utilisateurs, login), Prof);
  CrypterLogin(login, u"durand");
  EXPECT_EQ(ChercherUtilisateurParLogin(*Utilisateurs, login), 0u);

  // Only the super-user has a password: none counts; then another user's does.
  EXPECT_FALSE(ExisteMotDePasseUtilisateur(*Utilisateurs));
  TypeUtilisateur m;
  ASSERT_TRUE(LireUtilisateur(*Utilisateurs, Autre, m));
  CrypterMotDePasse(m.MotDePasse, u"abc");
  ASSERT_TRUE(Utilisateurs->Modifier(Autre, m));
  EXPECT_TRUE(ExisteMotDePasseUtilisateur(*Utilisateurs));
}

// The authorisation kind and the administrator question, user by user and key by key.
TEST_F(GenresUtilisateur, AutorisationsParContexte) {
  Affecter(7, Prof, Profs);
  Affecter(8, Prof, Admins);
  Affecter(7, Second, Admins);
  Affecter(7, Super, Profs);  // the super-user's assignments do not count
  const Cardinal disparu = Groupe(u"Disparu", A::GA_Admin);
  Affecter(9, Autre, disparu);
  Groupes->Supprimer(disparu);
  struct Cas {
    const char* Nom;
    Cardinal Utilisateur, Cle, Groupe;
    A Genre;
    bool Admin;
  };
  const Cas cas[] = {
      {"professeur, clé 7", Prof, 7, Profs, A::GA_Modif, false},
      {"professeur, clé 8", Prof, 8, Admins, A::GA_Admin, true},
      {"sans affectation", Prof, 5, 0, A::GA_Consult, false},
      {"super-utilisateur", Super, 7, Admins, A::GA_Admin, true},
      {"super-utilisateur, clé quelconque", Super, 3, Admins, A::GA_Admin, true},
      {"second réservé, même administrateur", Second, 7, Admins, A::GA_Admin, false},
      {"groupe disparu", Autre, 9, disparu, A::GA_Consult, false},
      {"pas un utilisateur", 99, 7, 0, A::GA_Consult, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(GroupeUtilisateur(*Affectations, c.Utilisateur, c.Cle), c.Groupe);
    EXPECT_EQ(GenreAutorisationUtilisateur(*Affectations, c.Utilisateur, c.Cle), c.Genre);
    EXPECT_EQ(EstAdministrateur(*Affectations, c.Utilisateur, c.Cle), c.Admin);
  }
  TypeGroupeUtilisateurs g;
  EXPECT_EQ(LireGroupeUtilisateur(*Affectations, Prof, 7, g), Profs);
  EXPECT_EQ(g.Nom, u"Professeurs");
  EXPECT_EQ(LireGroupeUtilisateur(*Affectations, Prof, 5, g), 0u);
  EXPECT_THROW(LireGroupeUtilisateur(*Affectations, Autre, 9, g), EExceptionArticleInexistant);

  // Without an administrators' group, the super-user only consults.
  Groupes->NumeroGroupeAdministrateurs = 0;
  EXPECT_EQ(GenreAutorisationUtilisateur(*Affectations, Super, 7), A::GA_Consult);
  EXPECT_TRUE(EstAdministrateur(*Affectations, Super, 7));
}

TEST(GenresRessource, VersGenreArticleDispo) {
  using R = TypeGenreRessourceEx;
  using D = TypeGenreArticleDispo;
  const std::pair<R, D> cas[] = {{R::ClasseEx, D::GA_Classe},       {R::SalleEx, D::GA_Salle},
                                 {R::ProfesseurEx, D::GA_Professeur}, {R::GroupeEx, D::GA_Professeur},
                                 {R::EleveEx, D::GA_Professeur},    {R::PersonnelEx, D::GA_Professeur}};
  for (const auto& [r, d] : cas) EXPECT_EQ(Type_RessourceEx::GenreRessourceExVersGenreArticleDispo(r), d);
}

}  // namespace GenresUtilisateurTest
}  // namespace ql
