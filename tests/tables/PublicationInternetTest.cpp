// Web spaces, the web-publication settings tree, timetable publications and web statistics.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_Publication.h"
#include "tables/tables/TableKel_PublicationSurInternet.h"
#include "tables/tables/TableKel_StatsPageInternet.h"
#include "tables/tables/TableKel_StatsUtilisateurInternet.h"
#include "tests/tables/ReunionsEssai.h"

namespace ql {
namespace PublicationInternetTest {

using namespace ReunionsEssai;
using E = TypeGenreEspace;
using H = TypeHttpVariable;
using V = std::vector<Cardinal>;

TEST(GenresEspace, EspacesEtPublics) {
  auto bits = [](const TypeGenresEspace& AEspaces) {
    Integer b = 0;
    AEspaces.PourChaque([&](E e) { b |= 1 << Integer(e); });
    return b;
  };
  EXPECT_EQ(bits(TTypeGenreEspace::GetListeEspaces(false, false)), 8254);
  EXPECT_EQ(bits(TTypeGenreEspace::GetListeEspaces(true, false)), 8702);
  EXPECT_EQ(bits(TTypeGenreEspace::GetListeEspaces(false, true)), 8255);
  EXPECT_EQ(bits(TTypeGenreEspace::GetListeEspaces(true, true)), 8703);
  using P = TypeGenreInternetPublic;
  const struct {
    E Espace;
    P Public;
    E Mobile;
  } cas[] = {{E::Espace_Commun, P::InternetPublic_Parent, E::Espace_Commun},
             {E::Espace_Professeur, P::InternetPublic_Professeur, E::Mobile_Professeur},
             {E::Espace_Parent, P::InternetPublic_Parent, E::Mobile_Parent},
             {E::Espace_Eleve, P::InternetPublic_Eleve, E::Mobile_Eleve},
             {E::Espace_Entreprise, P::InternetPublic_MaitreDeStage, E::Espace_Entreprise},
             {E::Espace_Academie, P::InternetPublic_Inspecteur, E::Espace_Academie},
             {E::Mobile_Eleve, P::InternetPublic_Parent, E::Mobile_Eleve},
             {E::Espace_Etablissement, P::InternetPublic_Personnel, E::Espace_Etablissement}};
  for (const auto& c : cas) {
    EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(c.Espace), c.Public) << int(c.Espace);
    EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(c.Espace), c.Mobile) << int(c.Espace);
    EXPECT_EQ(TTypeGenreEspace::EstUnEspaceVS(c.Espace), c.Espace == E::Espace_Academie) << int(c.Espace);
  }
}

class ArbreTest : public ::testing::Test {
 protected:
  ArbreTest() { Arbre->DeclarerReferences(); }
  // The ident of the new node.
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, H AType = H::TypeHttpCategorie,
                 const String& AValeur = String(), Cardinal ARang = 0, bool APublie = false) {
    TypePublicationSurInternet n = Arbre->NouvelArticle();
    n.IdentPere = APere;
    n.Nom = ANom;
    n.Indice = AIndice;
    n.TypeVariable = AType;
    n.Valeur = AValeur;
    n.Rang = ARang;
    n.Publie = APublie;
    Arbre->Creer(n);
    return n.Ident;
  }
  Cardinal Numero(Cardinal AIdent) { return Arbre->NumeroDepuisIdent(AIdent); }
  Possede<TXiPublicationSurInternet> Arbre = CreerPossede<TXiPublicationSurInternet>();
};

TEST_F(ArbreTest, VariablesEtCategories) {
  const Cardinal divers = Noeud(0, u"Divers", 0);
  const Cardinal envoi = Noeud(divers, u"EnvoiEmail", 0);
  Noeud(envoi, u"Webmaster", 0, H::TypeHttpString, u"web@lycee.fr");
  const Cardinal secretariat = Noeud(envoi, u"Secretariat", 0, H::TypeHttpCardinal, u"12");
  EXPECT_EQ(Arbre->EmailWebmaster(), u"web@lycee.fr");
  EXPECT_EQ(Arbre->NumeroEmailSecretariat(), Numero(secretariat));
  EXPECT_EQ(Arbre->EmailSecretariat(), u"");  // not a text
  EXPECT_EQ(Arbre->LireValeurSiType(H::TypeHttpCardinal, envoi, u"Secretariat", 0), u"12");
  // Empty name and index 0: the node of that ident, not a child of it.
  EXPECT_EQ(Arbre->ChercherVariable(envoi, u"", 0), Numero(envoi));
  EXPECT_EQ(Arbre->ChercherVariable(envoi, u"webmaster", 0), Numero(envoi) + 1);  // names ignore case
  EXPECT_EQ(Arbre->IdentPere(envoi), divers);
  EXPECT_EQ(Arbre->IdentPereVariable(divers, u"EnvoiEmail", 0), divers);
  EXPECT_EQ(Arbre->IdentCategorie(0, u"Divers", 0), divers);
  EXPECT_EQ(Arbre->IdentCategorie(envoi, u"Secretariat", 0), 0u);  // a value is no category
  EXPECT_EQ(Arbre->ChercherVariable(0, u"Absent", 3), 0u);
  EXPECT_FALSE(Arbre->EstPublie(999));
  EXPECT_EQ(Arbre->Indice(999), 0u);
  // Siblings of one name differ by index.
  Noeud(0, u"Espace", 1);
  EXPECT_THROW(Noeud(0, u"ESPACE", 1), EExceptionCreationImpossible);
  EXPECT_EQ(Arbre->ChercherVariable(0, u"Espace", 1), Numero(Arbre->IdentCategorie(0, u"Espace", 1)));
  // The parent must exist (by ident).
  TypePublicationSurInternet orphelin = Arbre->NouvelArticle();
  orphelin.IdentPere = 999;
  orphelin.Nom = u"Orphelin";
  EXPECT_THROW(Arbre->Creer(orphelin), EExceptionReferencementInvalide);
  EXPECT_THROW(Arbre->Supprimer(Numero(divers)), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ArbreTest, CheminCoupeParUneValeur) {
  // "Divers" holds a value: the paths through it find nothing.
  const Cardinal divers = Noeud(0, u"Divers", 0, H::TypeHttpString, u"x");
  const Cardinal envoi = Noeud(divers, u"EnvoiEmail", 0);
  Noeud(envoi, u"Webmaster", 0, H::TypeHttpString, u"web@lycee.fr");
  // A root category of the same name must not be taken for it either.
  const Cardinal racine = Noeud(0, u"EnvoiEmail", 0);
  Noeud(racine, u"Webmaster", 0, H::TypeHttpString, u"autre@lycee.fr");
  EXPECT_EQ(Arbre->NumeroEmailWebmaster(), 0u);
  EXPECT_EQ(Arbre->EmailWebmaster(), u"");
  EXPECT_EQ(Arbre->AdresseServeur(), u"");
  EXPECT_EQ(Arbre->NumeroPortTCP(), 0u);
  EXPECT_EQ(Arbre->ListeOnglets(E::Espace_Professeur), V{});
}

TEST_F(ArbreTest, Onglets) {
  const Cardinal espace = Noeud(0, u"Espace", Cardinal(E::Espace_Professeur));
  const Cardinal onglets = Noeud(espace, u"Onglet", 0);
  const Cardinal notes = Noeud(onglets, u"Onglet", 3, H::TypeHttpCategorie, u"", 2, true);
  const Cardinal saisie = Noeud(notes, u"Onglet", 23, H::TypeHttpCategorie, u"", 0, true);
  const Cardinal telechargement = Noeud(onglets, u"Onglet", 33, H::TypeHttpCategorie, u"", 1, false);
  Noeud(telechargement, u"AdresseServeur", 0, H::TypeHttpString, u"serveur.lycee.fr");
  Noeud(telechargement, u"PortTCP", 0, H::TypeHttpString, u"8080");
  // Not named "Onglet": left out, its "Onglet" descendants are not.
  const Cardinal groupe = Noeud(onglets, u"Groupe", 0);
  const Cardinal sousGroupe = Noeud(groupe, u"Onglet", 16, H::TypeHttpCategorie, u"", 0, true);
  const Cardinal general = Noeud(onglets, u"Onglet", 0, H::TypeHttpCategorie, u"", 5);  // tab kind 0: a general tab
  EXPECT_EQ(Arbre->ListeOnglets(E::Espace_Professeur),
            (V{Numero(sousGroupe), Numero(telechargement), Numero(notes), Numero(saisie), Numero(general)}));
  EXPECT_EQ(Arbre->ListeOnglets(E::Espace_Parent), V{});
  // The index filters the direct children only; every descendant follows its parent.
  EXPECT_EQ(Arbre->ListeDescendants(onglets, u"", 33),
            (V{Numero(sousGroupe), Numero(telechargement), Arbre->NumeroAdresseServeur(), Arbre->NumeroPortTCP(),
               Numero(saisie)}));
  EXPECT_EQ(Arbre->IdentOnglet(E::Espace_Professeur, 23), saisie);
  EXPECT_EQ(Arbre->IdentOnglet(E::Espace_Professeur, 99), 0u);
  EXPECT_TRUE(Arbre->OngletPublie(E::Espace_Professeur, 16));
  EXPECT_FALSE(Arbre->OngletPublie(E::Espace_Professeur, 33));
  EXPECT_FALSE(Arbre->OngletPublie(E::Espace_Professeur, 99));
  EXPECT_EQ(Arbre->GenreOngletParent(E::Espace_Professeur, 23), 3u);
  EXPECT_EQ(Arbre->AdresseServeur(), u"serveur.lycee.fr");
  EXPECT_EQ(Arbre->PortTCP(), u"8080");
  const V tous = Arbre->ListeGenresOnglets(E::Espace_Professeur, true, true);
  EXPECT_EQ(tous, (V{16, 33, 3, 23, 0}));
  // Tab 3 is a general tab, tab 33 a settings tab.
  EXPECT_EQ(Arbre->ListeGenresOnglets(E::Espace_Professeur, false, true), (V{16, 33, 23, 0}));
  EXPECT_EQ(Arbre->ListeGenresOnglets(E::Espace_Professeur, true, false), (V{16, 3, 23, 0}));
  EXPECT_EQ(Arbre->ListeGenresOnglets(E::Espace_Professeur, false, false), (V{16, 23, 0}));
}

TEST_F(ArbreTest, DescendantsDansUnArbreBoucle) {
  const Cardinal a = Noeud(0, u"A", 0);
  const Cardinal b = Noeud(a, u"B", 0);
  const Cardinal c = Noeud(b, u"C", 0);
  EXPECT_EQ(Arbre->ListeDescendants(a, u"", 0), (V{Numero(b), Numero(c)}));
  EXPECT_EQ(Arbre->ListeDescendants(0, u"C", 0), V{Numero(c)});
  // A stored loop (a under c) ends the walk instead of recursing for ever.
  TypePublicationSurInternet n;
  Arbre->Lire(Numero(a), n);
  n.IdentPere = c;
  Arbre->RemplacerArticle(Numero(a), n);
  EXPECT_EQ(Arbre->ListeDescendants(a, u"", 0), (V{Numero(b), Numero(c), Numero(a)}));
}

class PublicationsTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  PublicationsTest() {
    Associations->Declarer(TypeGenreRessourceEx::ProfesseurEx, Professeurs.get());
    Associations->Declarer(TypeGenreRessourceEx::ClasseEx, Classes.get());
    Associations->Declarer(TypeGenreRessourceEx::SalleEx, Salles.get());
    Associations->Declarer(E::Espace_Professeur, Professeurs.get());
    Associations->Declarer(E::Espace_Parent, Responsables.get());
    Associations->Declarer(E::Espace_Academie, Inspecteurs.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Publications.get(), Utilisateurs.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
  }
  Possede<TXiPublication> Publications =
      CreerPossede<TXiPublication>(Calendriers.get(), Classes.get(), Eleves.get(), Groupes.get(), nullptr,
                                   Personnels.get(), Professeurs.get(), Responsables.get(), Salles.get());
  Possede<TXiStatsPageInternet> Pages = CreerPossede<TXiStatsPageInternet>();
  Possede<TXiStatsUtilisateurInternet> Utilisateurs = CreerPossede<TXiStatsUtilisateurInternet>(
      Eleves.get(), Inspecteurs.get(), nullptr, Personnels.get(), Professeurs.get(), Responsables.get());
};

TEST_F(PublicationsTest, UnePublicationParGenreEtCalendrier) {
  using GX = TypeGenreRessourceEx;
  using GP = TypeGenrePublication;
  const Cardinal prof = AjouterNomme(*Professeurs, u"Prof");
  const Cardinal calendrier = AjouterVide(*Calendriers);
  auto publication = [&](GP AGenre, GX ARessourceEx, Cardinal ARessource, Cardinal ACalendrier) {
    TypePublication p = Publications->NouvelArticle();
    p.GenrePublication = AGenre;
    p.GenreRessourceEx = ARessourceEx;
    p.NumeroRessource = ARessource;
    p.NumeroCalendrier = ACalendrier;
    p.DatesPublication[51] = TDateTime(46200.5);
    return Publications->Creer(p);
  };
  const Cardinal html = publication(GP::gpDazHTML, GX::ProfesseurEx, prof, 0);
  EXPECT_THROW(publication(GP::gpDazHTML, GX::ProfesseurEx, prof, 0), EExceptionCreationImpossible);
  const Cardinal imprime = publication(GP::gpDazImpression, GX::ProfesseurEx, prof, 0);
  const Cardinal htmlCalendrier = publication(GP::gpDazHTML, GX::ProfesseurEx, prof, calendrier);
  EXPECT_THROW(publication(GP::gpDazHTML, GX::ClasseEx, prof, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(publication(GP::gpDazHTML, GX::ProfesseurEx, 0, 0), EExceptionReferencementInvalide);
  EXPECT_NE(publication(GP::gpDazHTML, GX::InvalideEx, 42, 0), 0u);  // no table for that kind
  EXPECT_EQ(Publications->ListeParRessourceGenreRessourceEx(prof, GX::ProfesseurEx), (V{html, imprime, htmlCalendrier}));
  EXPECT_EQ(Publications->ListeParCalendrier(calendrier), V{htmlCalendrier});
  TypePublication lue;
  Publications->Lire(html, lue);
  EXPECT_EQ(lue.DatesPublication[51], TDateTime(46200.5));
  EXPECT_THROW(Calendriers->Supprimer(calendrier), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST_F(PublicationsTest, Statistiques) {
  TypeStatsPageInternet page{};
  page.Onglet = TypeGenreOngletInternet::Onglet_Actualites;
  page.Espace = E::Espace_Parent;
  page.Date = TDateTime(46000);
  EXPECT_NE(Pages->Creer(page), 0u);
  EXPECT_THROW(Pages->Creer(page), EExceptionCreationImpossible);
  page.Espace = E::Espace_Eleve;
  EXPECT_NE(Pages->Creer(page), 0u);

  const Cardinal parent = AjouterNomme(*Responsables, u"Parent");
  auto utilisateur = [&](E AEspace, Cardinal AUtilisateur, Cardinal ARang) {
    TypeStatsUtilisateurInternet u{};
    u.Espace = AEspace;
    u.NumeroUtilisateur = AUtilisateur;
    u.RangUtilisateur = ARang;
    u.Connexion.SetValeur(0, TypeDomaineJours{Byte(5)});
    return Utilisateurs->Creer(u);
  };
  const Cardinal u1 = utilisateur(E::Espace_Parent, parent, 0);
  const Cardinal u2 = utilisateur(E::Espace_Parent, parent, 1);
  EXPECT_THROW(utilisateur(E::Espace_Parent, parent, 1), EExceptionCreationImpossible);
  EXPECT_THROW(utilisateur(E::Espace_Parent, parent + 3, 0), EExceptionReferencementInvalide);
  const Cardinal commun = utilisateur(E::Espace_Commun, 77, 0);  // no table for the common space
  EXPECT_EQ(Utilisateurs->ListeParEspace(E::Espace_Parent), (V{u1, u2}));
  EXPECT_EQ(Utilisateurs->NombreParEspace(E::Espace_Parent), 2);
  EXPECT_EQ(Utilisateurs->NombreParEspace(E::Espace_Eleve), 0);
  EXPECT_EQ(Utilisateurs->ListeParEspaceUtilisateur(E::Espace_Parent, parent), (V{u1, u2}));
  EXPECT_EQ(Utilisateurs->ListeParEspaceUtilisateur(E::Espace_Commun, 77), V{commun});
  TypeStatsUtilisateurInternet lu;
  Utilisateurs->Lire(u1, lu);
  EXPECT_TRUE(lu.Connexion.EstJourDansDomaine(1, 5));
  EXPECT_FALSE(lu.Connexion.EstJourDansDomaine(2, 5));
}

TEST(TableauFixeDeDomaineJour, BornesDesMoisEtDesJours) {
  TypeTableauFixeDeDomaineJour t;
  t.SetValeur(11, TypeDomaineJours{Byte(31), Byte(1)});
  t.SetValeur(12, TypeDomaineJours{Byte(3)});  // nothing beyond December
  t.SetValeur(-1, TypeDomaineJours{Byte(3)});
  EXPECT_EQ(t.GetValeur(12), TypeDomaineJours{});
  EXPECT_EQ(t.GetValeur(-1), TypeDomaineJours{});
  EXPECT_EQ(t.GetValeur(11), (TypeDomaineJours{Byte(1), Byte(31)}));
  const struct {
    Integer Mois, Jour;
    bool Attendu;
  } cas[] = {{12, 31, true}, {12, 1, true}, {12, 2, false}, {12, 32, false}, {12, -1, false},
             {13, 31, false}, {0, 31, false}, {1, 31, false}};
  for (const auto& c : cas) EXPECT_EQ(t.EstJourDansDomaine(c.Mois, c.Jour), c.Attendu) << c.Mois << "/" << c.Jour;
}

}  // namespace PublicationInternetTest
}  // namespace ql
