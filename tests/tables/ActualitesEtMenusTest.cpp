// Web news, events, categories and establishment documents; canteen menus and the answers to
// the news items' questions.
#include <gtest/gtest.h>

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_DocJointEtablissement.h"
#include "tables/tables/TableKel_InternetAliment.h"
#include "tables/tables/TableKel_InternetCategorie.h"
#include "tables/tables/TableKel_InternetEnumere.h"
#include "tables/tables/TableKel_InternetEvenement.h"
#include "tables/tables/TableKel_InternetInfosDiverses.h"
#include "tables/tables/TableKel_InternetListeReponse.h"
#include "tables/tables/TableKel_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/tables/TableKel_InternetRelationActualitePublic.h"
#include "tables/tables/TableKel_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/tables/TableKel_InternetRelationEvenementPublic.h"
#include "tables/tables/TableKel_InternetRelationRepasAliment.h"
#include "tables/tables/TableKel_InternetRepas.h"
#include "tables/tables/TableKel_InternetReponseQuest.h"
#include "tests/tables/ReunionsEssai.h"

namespace ql {
namespace ActualitesEtMenusTest {

using namespace ReunionsEssai;
using OC = TypeOrigineCreationInternetCategorie;
using P = TypeGenreInternetPublic;
using GI = TypeGenreIndividu;
using V = std::vector<Cardinal>;

class ActualitesTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  ActualitesTest() {
    Associations->Declarer(P::InternetPublic_Classe, Classes.get());
    Associations->Declarer(P::InternetPublic_Groupe, Groupes.get());
    Associations->Declarer(P::InternetPublic_Professeur, Professeurs.get());
    Associations->Declarer(P::InternetPublic_Parent, Responsables.get());
    Associations->Declarer(P::InternetPublic_Eleve, Eleves.get());
    Associations->Declarer(P::InternetPublic_Inspecteur, Inspecteurs.get());
    Associations->Declarer(P::InternetPublic_Personnel, Personnels.get());
    Associations->Declarer(GI::tGI_Inspecteur, Inspecteurs.get());
    Associations->Declarer(GI::tGI_Personnel, Personnels.get());
    Associations->Declarer(GI::tGI_Professeur, Professeurs.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Documents.get(), Categories.get(), Evenements.get(), Actualites.get(), DocsActualites.get(),
             PublicsActualites.get(), DocsEvenements.get(), PublicsEvenements.get(), Reponses.get(),
             ListesReponses.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    Categorie = NouvelleCategorie(u"Vie du lycée", OC::OCIC_Utilisateur);
  }
  Cardinal NouvelleCategorie(const String& ANom, OC AOrigine) {
    TypeInternetCategorie c = Categories->NouvelArticle();
    c.Nom = ANom;
    c.OrigineCreation = AOrigine;
    return Categories->Creer(c);
  }
  Cardinal Actualite(const String& ATitre, Cardinal ACategorie) {
    TypeInternetInfosDiverses a{};
    a.Titre = ATitre;
    a.NumeroCategorie = ACategorie;
    return Actualites->Creer(a);
  }
  Cardinal Evenement(TypeGenreInternetEvenement AGenre, Double ADebut) {
    TypeInternetEvenement e = Evenements->NouvelArticle();
    e.Genre = AGenre;
    e.DateDeDebut = TDateTime(ADebut);
    return Evenements->Creer(e);
  }

  Possede<TXiFichierExterne> Fichiers = CreerPossede<TXiFichierExterne>();
  Possede<TXiDocJointEtablissement> Documents = CreerPossede<TXiDocJointEtablissement>(Fichiers.get());
  Possede<TXiInternetCategorie> Categories = CreerPossede<TXiInternetCategorie>(Fichiers.get());
  Possede<TXiInternetEnumere> Enumeres = CreerPossede<TXiInternetEnumere>();
  Possede<TXiInternetEvenement> Evenements =
      CreerPossede<TXiInternetEvenement>(Inspecteurs.get(), Personnels.get(), Professeurs.get());
  Possede<TXiInternetInfosDiverses> Actualites =
      CreerPossede<TXiInternetInfosDiverses>(Categories.get(), Enumeres.get(), Personnels.get(), Professeurs.get());
  Possede<TXiInternetRelationActualiteDocJointEtablissement> DocsActualites =
      CreerPossede<TXiInternetRelationActualiteDocJointEtablissement>(Documents.get(), Actualites.get());
  Possede<TXiInternetRelationActualitePublic> PublicsActualites = CreerPossede<TXiInternetRelationActualitePublic>(
      Classes.get(), Eleves.get(), Groupes.get(), Inspecteurs.get(), Actualites.get(), nullptr, Personnels.get(),
      Professeurs.get(), Responsables.get());
  Possede<TXiInternetRelationEvenementDocJointEtablissement> DocsEvenements =
      CreerPossede<TXiInternetRelationEvenementDocJointEtablissement>(Documents.get(), Evenements.get());
  Possede<TXiInternetRelationEvenementPublic> PublicsEvenements = CreerPossede<TXiInternetRelationEvenementPublic>(
      Classes.get(), Groupes.get(), Inspecteurs.get(), Evenements.get(), Personnels.get(), Professeurs.get());
  Possede<TXiInternetReponseQuest> Reponses = CreerPossede<TXiInternetReponseQuest>(Eleves.get(), Actualites.get());
  Possede<TXiInternetListeReponse> ListesReponses = CreerPossede<TXiInternetListeReponse>(Enumeres.get());
  Cardinal Categorie = 0;
};

TEST_F(ActualitesTest, CategoriesPredefinies) {
  EXPECT_EQ(Categories->NouvelArticle().OrigineCreation, OC::OCIC_Utilisateur);
  const Cardinal sorties = NouvelleCategorie(u"Sorties", OC::OCIC_Pre_Sorties);
  const Cardinal divers = NouvelleCategorie(u"Divers", OC::OCIC_Pre_Divers);
  const Cardinal autreUtilisateur = NouvelleCategorie(u"Clubs", OC::OCIC_Utilisateur);
  const Cardinal horsBornes = NouvelleCategorie(u"Ancienne", OC(5));
  EXPECT_THROW(NouvelleCategorie(u"Sorties 2", OC::OCIC_Pre_Sorties), EExceptionCreationImpossible);
  EXPECT_THROW(NouvelleCategorie(u"CLUBS", OC::OCIC_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(Categories->ChercherParOrigineCreation(OC::OCIC_Pre_Divers), divers);
  EXPECT_EQ(Categories->ChercherParOrigineCreation(OC::OCIC_Pre_EvenementsSportifs), 0u);
  EXPECT_EQ(Categories->ChercherParOrigineCreation(OC::OCIC_Utilisateur), 0u);
  EXPECT_EQ(Categories->ChercherParNom(u"clubs"), autreUtilisateur);
  const struct {
    Cardinal Numero;
    bool Modifiable;
  } cas[] = {{sorties, false}, {divers, false}, {Categorie, true}, {autreUtilisateur, true}, {horsBornes, true},
             {99, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(Categories->EstModifiable(c.Numero), c.Modifiable) << c.Numero;
    EXPECT_EQ(Categories->EstSupprimable(c.Numero), c.Modifiable) << c.Numero;
  }
  // A news item needs an existing category; a referenced category cannot go.
  const Cardinal actualite = Actualite(u"Rentrée", Categorie);
  EXPECT_THROW(Actualite(u"Sans catégorie", 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Actualite(u"RENTRÉE", Categorie), EExceptionCreationImpossible);
  EXPECT_EQ(Actualites->ListeParCategorie(Categorie), V{actualite});
  EXPECT_THROW(Categories->Supprimer(Categorie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ActualitesTest, EvenementsEtAuteurs) {
  const TypeInternetEvenement defaut = Evenements->NouvelArticle();
  EXPECT_EQ(defaut.Genre, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(defaut.IdentTYMSession, 0u);
  EXPECT_EQ(TXiInternetEvenement::CouleurConseilDeClasse(), TColor(11313407));
  EXPECT_EQ(TXiInternetEvenement::LibelleConseilDeClasse(), u"Conseil de classe");
  using G = TypeGenreInternetEvenement;
  const Cardinal c1 = Evenement(G::GIE_ConseilDeClasse, 46100);
  const Cardinal autre = Evenement(G::GIE_Autres, 46000);
  const Cardinal c2 = Evenement(G::GIE_ConseilDeClasse, 46050);
  const Cardinal c3 = Evenement(G::GIE_ConseilDeClasse, 46050);
  EXPECT_EQ(Evenements->ListeConseilsDeClasse(), (V{c2, c3, c1}));
  EXPECT_EQ(Evenements->ListeParGenre(G::GIE_Autres), V{autre});

  TypeInternetEvenement e = Evenements->NouvelArticle();
  e.IdentTYMSession = 7;
  e.GenreIndividu = GI::tGI_Administratif;  // no table: any author number
  e.NumeroIndividu = 4242;
  const Cardinal importe = Evenements->Creer(e);
  EXPECT_EQ(Evenements->ListeParTYMSession(7), V{importe});
  EXPECT_EQ(Evenements->ListeParGenreIndividuIndividu(4242, GI::tGI_Administratif), V{importe});
  e.GenreIndividu = GI::tGI_Professeur;
  EXPECT_THROW(Evenements->Creer(e), EExceptionReferencementInvalide);
  e.NumeroIndividu = 0;  // no author
  EXPECT_NE(Evenements->Creer(e), 0u);
  const Cardinal prof = AjouterNomme(*Professeurs, u"Prof");
  TypeInternetInfosDiverses a{};
  a.Titre = u"Signée";
  a.NumeroCategorie = Categorie;
  a.GenreIndividu = GI::tGI_Professeur;
  a.NumeroIndividu = prof;
  const Cardinal signee = Actualites->Creer(a);
  EXPECT_EQ(Actualites->ListeParGenreIndividuIndividu(prof, GI::tGI_Professeur), V{signee});
  EXPECT_THROW(Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ActualitesTest, PublicsEtDocuments) {
  const Cardinal evenement = Evenement(TypeGenreInternetEvenement::GIE_ConseilDeClasse, 46000);
  const Cardinal vide = Evenement(TypeGenreInternetEvenement::GIE_Autres, 46001);
  const Cardinal c3a = AjouterNomme(*Classes, u"3A");
  const Cardinal c3b = AjouterNomme(*Classes, u"3B");
  const Cardinal prof = AjouterNomme(*Professeurs, u"Prof");
  auto publicEvenement = [&](P AGenre, Cardinal APublic) {
    TypeInternetRelationEvenementPublic p{};
    p.NumeroInternetEvenement = evenement;
    p.GenrePublic = AGenre;
    p.NumeroPublic = APublic;
    return PublicsEvenements->Creer(p);
  };
  const Cardinal pb = publicEvenement(P::InternetPublic_Classe, c3b);
  const Cardinal pa = publicEvenement(P::InternetPublic_Classe, c3a);
  const Cardinal pp = publicEvenement(P::InternetPublic_Professeur, prof);
  EXPECT_THROW(publicEvenement(P::InternetPublic_Classe, c3a), EExceptionCreationImpossible);
  EXPECT_THROW(publicEvenement(P::InternetPublic_Eleve, c3a), EExceptionReferencementInvalide);
  EXPECT_EQ(PublicsEvenements->ListeParInternetEvenement(evenement), (V{pa, pb, pp}));
  EXPECT_EQ(PublicsEvenements->ListeParInternetEvenementGenrePublic(evenement, P::InternetPublic_Classe), (V{pa, pb}));
  EXPECT_EQ(PublicsEvenements->ListeParGenrePublicPublic(prof, P::InternetPublic_Professeur), V{pp});
  EXPECT_EQ(PublicsEvenements->NumeroPublic(pb), c3b);
  EXPECT_EQ(PublicsEvenements->NumeroPublic(99), 0u);
  EXPECT_EQ(PublicsEvenements->EnsembleClassesDEvenement(evenement), (V{c3a, c3b}));
  EXPECT_EQ(PublicsEvenements->EnsembleClassesDEvenement(vide), V{});
  EXPECT_THROW(Evenements->Supprimer(evenement), EExceptionReferencementArticleSurSuppression);

  const Cardinal actualite = Actualite(u"Rentrée", Categorie);
  TypeInternetRelationActualitePublic pa2{};
  pa2.NumeroInternetActualite = actualite;
  pa2.GenrePublic = P::InternetPublic_Classe;
  pa2.NumeroPublic = c3a;
  const Cardinal lienActualite = PublicsActualites->Creer(pa2);
  EXPECT_THROW(PublicsActualites->Creer(pa2), EExceptionCreationImpossible);
  EXPECT_EQ(PublicsActualites->ListeParGenrePublicPublic(c3a, P::InternetPublic_Classe), V{lienActualite});
  EXPECT_EQ(PublicsActualites->ListeParInternetActualite(actualite), V{lienActualite});

  // Documents: the published title is unique; links to news items and events.
  auto document = [&](const String& ATitre) {
    TypeDocJointEtablissement d{};
    TypeLienExterne::Initialiser(d.LienExterne);
    d.LienExterne.LibellePublie = ATitre;
    return Documents->Creer(d);
  };
  const Cardinal reglement = document(u"Règlement");
  EXPECT_THROW(document(u"RÈGLEMENT"), EExceptionCreationImpossible);
  EXPECT_EQ(TXiDocJointEtablissement::PrefixeNomFichier(), u"");
  TypeInternetRelationActualiteDocJointEtablissement da{};
  da.NumeroDocJointEtablissement = reglement;
  da.NumeroInternetActualite = actualite;
  const Cardinal lienDoc = DocsActualites->Creer(da);
  EXPECT_EQ(DocsActualites->ListeParDocJointEtablissement(reglement), V{lienDoc});
  EXPECT_EQ(DocsActualites->ListeParInternetActualite(actualite), V{lienDoc});
  TypeInternetRelationEvenementDocJointEtablissement de{};
  de.NumeroDocJointEtablissement = reglement;
  de.NumeroInternetEvenement = vide;
  const Cardinal lienEvenement = DocsEvenements->Creer(de);
  de.NumeroInternetEvenement = 0;
  EXPECT_THROW(DocsEvenements->Creer(de), EExceptionReferencementInvalide);
  EXPECT_EQ(DocsEvenements->ListeParInternetEvenement(vide), V{lienEvenement});
  EXPECT_EQ(DocsEvenements->ListeParDocJointEtablissement(reglement), V{lienEvenement});
  EXPECT_THROW(Documents->Supprimer(reglement), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ActualitesTest, QuestionsEtReponses) {
  TypeInternetEnumere liste{};
  liste.Nom = u"Choix du repas";
  const Cardinal enumere = Enumeres->Creer(liste);
  auto reponse = [&](const String& ATexte, Cardinal ARang) {
    TypeInternetListeReponse r{};
    r.NumeroEnumere = enumere;
    r.Texte = ATexte;
    r.RangAffiche = ARang;
    return ListesReponses->Creer(r);
  };
  const Cardinal poisson = reponse(u"Poisson", 1);
  const Cardinal viande = reponse(u"viande", 2);
  const Cardinal legumes = reponse(u"Légumes", 3);
  EXPECT_THROW(reponse(u"POISSON", 4), EExceptionCreationImpossible);
  EXPECT_EQ(ListesReponses->ListeParEnumere(enumere), (V{legumes, poisson, viande}));

  TypeInternetInfosDiverses a{};
  a.Titre = u"Sondage";
  a.NumeroCategorie = Categorie;
  a.GenreReponse = TypeGenreReponseInternetInfosDiverses::Enumere;
  a.NumeroEnumere = enumere;
  const Cardinal sondage = Actualites->Creer(a);
  EXPECT_EQ(Actualites->ListeParEnumere(enumere), V{sondage});
  EXPECT_THROW(Enumeres->Supprimer(enumere), EExceptionReferencementArticleSurSuppression);
  const Cardinal eleve2 = AjouterNomme(*Eleves, u"B");
  const Cardinal eleve1 = AjouterNomme(*Eleves, u"A");
  auto repondre = [&](Cardinal AEleve) {
    TypeInternetReponseQuest r{};
    r.NumeroInternetInfosDiverses = sondage;
    r.NumeroEleve = AEleve;
    r.ReponseEnumere.Include(1);
    return Reponses->Creer(r);
  };
  const Cardinal r1 = repondre(eleve1);
  const Cardinal r2 = repondre(eleve2);
  EXPECT_THROW(repondre(eleve1), EExceptionCreationImpossible);
  EXPECT_EQ(Reponses->ListeParInternetInfosDiverses(sondage), (V{r2, r1}));
  EXPECT_EQ(Reponses->ListeParEleve(eleve1), V{r1});
  EXPECT_THROW(Actualites->Supprimer(sondage), EExceptionReferencementArticleSurSuppression);
}

TEST(Menus, RepasEtPlats) {
  EXPECT_EQ(LibellesGenrePlat[TypeGenrePlat::Fromage], u"Fromage");
  EXPECT_EQ(LibellesGenrePlat[TypeGenrePlat::Entree], u"Entrée");
  EXPECT_EQ(Format(u"Plat_%s", {String(LibellesGenrePlat[TypeGenrePlat::Accompagnement])}), u"Plat_Accompagnement");

  Possede<TXiInternetRepas> repas = CreerPossede<TXiInternetRepas>();
  Possede<TXiInternetAliment> aliments = CreerPossede<TXiInternetAliment>();
  Possede<TXiInternetRelationRepasAliment> liens =
      CreerPossede<TXiInternetRelationRepasAliment>(aliments.get(), repas.get());
  liens->DeclarerReferences();
  auto unRepas = [&](Double ADate) {
    TypeInternetRepas r{};
    r.Date = TDateTime(ADate);
    return repas->Creer(r);
  };
  const Cardinal midi = unRepas(46000);
  const Cardinal soir = unRepas(46000.5);
  EXPECT_THROW(unRepas(46000), EExceptionCreationImpossible);
  EXPECT_EQ(repas->ChercherParDate(TDateTime(46000)), midi);
  EXPECT_EQ(repas->ChercherParDate(TDateTime(46000.5)), soir);
  EXPECT_EQ(repas->ChercherParDate(TDateTime(46001)), 0u);

  auto aliment = [&](const String& ANom, TypeGenrePlat APlat) {
    TypeInternetAliment a{};
    a.Nom = ANom;
    a.Plat = APlat;
    return aliments->Creer(a);
  };
  const Cardinal puree = aliment(u"Purée", TypeGenrePlat::Accompagnement);
  const Cardinal brie = aliment(u"Brie", TypeGenrePlat::Fromage);
  EXPECT_THROW(aliment(u"PURÉE", TypeGenrePlat::Entree), EExceptionCreationImpossible);
  EXPECT_EQ(aliments->ChercherParNom(u"purée"), puree);
  EXPECT_EQ(aliments->ChercherParNom(u"puree"), 0u);  // accents count
  auto lien = [&](Cardinal ARepas, Cardinal AAliment) {
    TypeInternetRelationRepasAliment l{};
    l.NumeroInternetRepas = ARepas;
    l.NumeroInternetAliment = AAliment;
    return liens->Creer(l);
  };
  const Cardinal l1 = lien(midi, brie);
  const Cardinal l2 = lien(midi, puree);
  const Cardinal l3 = lien(soir, brie);
  EXPECT_THROW(lien(midi, brie), EExceptionCreationImpossible);
  EXPECT_THROW(lien(midi, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(liens->ChercherParInternetRepasInternetAliment(midi, puree), l2);
  EXPECT_EQ(liens->ListeParInternetRepas(midi), (V{l2, l1}));
  EXPECT_EQ(liens->ListeParInternetAliment(brie), (V{l1, l3}));
  EXPECT_THROW(repas->Supprimer(soir), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(aliments->Supprimer(puree), EExceptionReferencementArticleSurSuppression);
}

}  // namespace ActualitesEtMenusTest
}  // namespace ql
