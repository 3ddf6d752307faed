// Internships: subjects, kinds, offers, sessions and their resources and date ranges, internships,
// their dates, tutors, referent teachers and follow-up; and the rights precisions.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"
#include "tables/tables/TableKel_CopieUtilisateur.h"
#include "tables/tables/TableKel_DatesSession.h"
#include "tables/tables/TableKel_DatesStage.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_OffreDeStage.h"
#include "tables/tables/TableKel_PrecisionDroit.h"
#include "tables/tables/TableKel_RelationSessionDeStageRessource.h"
#include "tables/tables/TableKel_RelationStageMaitreDeStage.h"
#include "tables/tables/TableKel_RelationStageProfesseur.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tables/tables/TableKel_SessionDeStage.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/tables/TableKel_SuiviStage.h"
#include "tables/tables/TableKel_SujetDeStage.h"
#include "tables/tables/TableKel_TypeDeStage.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tests/tables/ReunionsEssai.h"

namespace ql {
namespace StagesTest {

using namespace ReunionsEssai;
using O = TypeOrigineCreationTypeDeStage;
using V = std::vector<Cardinal>;

TEST(TypesDeStage, OrigineDepuisLibelle) {
  const struct {
    StringView Libelle;
    O Origine;
  } cas[] = {{u"  ouvrier ", O::OCTDS_Pre_Ouvrier},
             {u"OUVRIER", O::OCTDS_Pre_Ouvrier},
             {u"Ouvrier qualifié", O::OCTDS_Utilisateur},
             {u"domaine professionnel", O::OCTDS_Pre_DomaineProfessionnel},
             {u"En Entreprise", O::OCTDS_Pre_EnEntreprise},
             {u"", O::OCTDS_Utilisateur}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiTypeDeStage::OrigineCreationDepuisLibelle(c.Libelle), c.Origine) << StringToUtf8(String(c.Libelle));
}

TEST(TypesDeStage, PredefinisProteges) {
  Possede<TXiTypeDeStage> types = CreerPossede<TXiTypeDeStage>();
  auto type = [&](const String& ALibelle, O AOrigine) {
    TypeTypeDeStage t = types->NouvelArticle();
    t.Libelle = ALibelle;
    t.OrigineCreation = AOrigine;
    return types->Creer(t);
  };
  const Cardinal domaine = type(u"Domaine professionnel", O::OCTDS_Pre_DomaineProfessionnel);
  const Cardinal ouvrier = type(u"Ouvrier", O::OCTDS_Pre_Ouvrier);
  const Cardinal entreprise = type(u"En entreprise", O::OCTDS_Pre_EnEntreprise);
  const Cardinal perso = type(u"Découverte", O::OCTDS_Utilisateur);
  const Cardinal perso2 = type(u"Observation", O::OCTDS_Utilisateur);
  // One record per predefined origin; the users' kinds are out of that index.
  EXPECT_THROW(type(u"Autre", O::OCTDS_Pre_Ouvrier), EExceptionCreationImpossible);
  EXPECT_EQ(types->ChercherParOrigineCreation(O::OCTDS_Pre_Ouvrier), ouvrier);
  EXPECT_EQ(types->ChercherParOrigineCreation(O::OCTDS_Utilisateur), 0u);
  EXPECT_NE(perso2, 0u);
  EXPECT_EQ(types->ChercherParLibelle(u"decouverte", false), 0u);
  EXPECT_EQ(types->ChercherParLibelle(u"decouverte", true), perso);
  EXPECT_EQ(types->ChercherParLibelle(u"DÉCOUVERTE", false), perso);

  EXPECT_EQ(types->NumeroArticleParDefaut(), 0u);
  for (Cardinal n : {domaine, ouvrier, entreprise}) types->AjouterTypePredefini(n);
  types->SetNumeroArticleParDefaut(entreprise);
  EXPECT_EQ(types->NumeroArticleParDefaut(), entreprise);
  for (Cardinal n : {domaine, ouvrier, entreprise})
    EXPECT_FALSE(types->EstModifiable(n) || types->EstSupprimable(n)) << n;
  EXPECT_TRUE(types->EstModifiable(perso) && types->EstSupprimable(perso));
  types->Vider();
  EXPECT_EQ(types->NumeroArticleParDefaut(), 0u);
  EXPECT_TRUE(types->EstModifiable(entreprise) && types->EstSupprimable(ouvrier));
}

class StagesTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  StagesTest() {
    Associations->Declarer(TypeGenreRessource::Classe, Classes.get());
    Associations->Declarer(TypeGenreRessource::Groupe, Groupes.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Types.get(), Offres.get(), Sessions.get(), Ressources.get(), Stages.get(), DatesStages.get(),
             Maitres.get(), LiensMaitres.get(), LiensProfs.get(), Suivis.get(), DatesSessions.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    TypeTypeDeStage t{};
    t.Libelle = u"En entreprise";
    t.OrigineCreation = O::OCTDS_Pre_EnEntreprise;
    EnEntreprise = Types->Creer(t);
    Entreprise = AjouterEntreprise(u"Atelier");
    Autre = AjouterEntreprise(u"Garage");
    TypeSujetDeStage s{};
    s.Libelle = u"Mécanique";
    Sujet = Sujets->Creer(s);
    Eleve = AjouterNomme(*Eleves, u"Eleve");
    Eleve2 = AjouterNomme(*Eleves, u"Eleve2");
  }
  Cardinal AjouterEntreprise(const String& ANom) {
    TypeEntreprise e{};
    e.RaisonSociale = ANom;
    return Entreprises->Creer(e);
  }
  Cardinal Session(const String& ALibelle) {
    TypeSessionDeStage s = Sessions->NouvelArticle();
    s.Libelle = ALibelle;
    return Sessions->Creer(s);
  }
  Cardinal Stage(Cardinal ASession, Cardinal AEleve, Cardinal AEntreprise) {
    TypeStage s = Stages->NouvelArticle();
    s.NumeroSessionDeStage = ASession;
    s.NumeroEleve = AEleve;
    s.NumeroEntreprise = AEntreprise;
    s.NumeroSujetDeStage = Sujet;
    return Stages->Creer(s);
  }
  Cardinal Authentifiant(const String& ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant a{};
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = TypeGenreConnexion::GConnex_MaitresStages;
    CrypterLogin(a.Login, ALogin);
    return Authentifiants->Creer(a);
  }
  Cardinal Maitre(const String& ANom, Cardinal AEntreprise, const String& ALogin = String()) {
    TypeMaitreDeStage m = Maitres->NouvelArticle();
    m.Nom = ANom;
    m.NumeroEntreprise = AEntreprise;
    const String login = ALogin.empty() ? ANom : ALogin;
    m.NumeroAuthentifiant = Authentifiant(login, TypeGenreAuthentifiant::GAut_Kelvra);
    m.NumeroAuthentifiantENT = Authentifiant(login, TypeGenreAuthentifiant::GAut_ENT);
    return Maitres->Creer(m);
  }

  Possede<TXiFonctionEntreprise> Fonctions = CreerPossede<TXiFonctionEntreprise>();
  Possede<TXiEntreprise> Entreprises =
      CreerPossede<TXiEntreprise>(nullptr, nullptr, Coordonnees.get(), nullptr, Fonctions.get(), nullptr);
  Possede<TXiSujetDeStage> Sujets = CreerPossede<TXiSujetDeStage>();
  Possede<TXiTypeDeStage> Types = CreerPossede<TXiTypeDeStage>();
  Possede<TXiOffreDeStage> Offres = CreerPossede<TXiOffreDeStage>(Entreprises.get(), Sujets.get(), Types.get());
  Possede<TXiSessionDeStage> Sessions = CreerPossede<TXiSessionDeStage>(Types.get());
  Possede<TXiRelationSessionDeStageRessource> Ressources =
      CreerPossede<TXiRelationSessionDeStageRessource>(Classes.get(), Groupes.get(), Sessions.get());
  Possede<TXiStage> Stages =
      CreerPossede<TXiStage>(Eleves.get(), Entreprises.get(), Offres.get(), Sessions.get(), Sujets.get());
  Possede<TXiDatesStage> DatesStages = CreerPossede<TXiDatesStage>(Stages.get());
  Possede<TXiMaitreDeStage> Maitres = CreerPossede<TXiMaitreDeStage>(
      Authentifiants.get(), Civilites.get(), Coordonnees.get(), Entreprises.get(), Fonctions.get());
  Possede<TXiRelationStageMaitreDeStage> LiensMaitres =
      CreerPossede<TXiRelationStageMaitreDeStage>(Maitres.get(), Stages.get());
  Possede<TXiRelationStageProfesseur> LiensProfs =
      CreerPossede<TXiRelationStageProfesseur>(Professeurs.get(), Stages.get());
  Possede<TXiObjetDossier> Objets = CreerPossede<TXiObjetDossier>();
  Possede<TXiLieuDossier> Lieux = CreerPossede<TXiLieuDossier>();
  Possede<TXiSMSType> SMSTypes = CreerPossede<TXiSMSType>();
  Possede<TXiSuiviStage> Suivis =
      CreerPossede<TXiSuiviStage>(nullptr, Lieux.get(), Maitres.get(), Objets.get(), SMSTypes.get(), Stages.get());
  Possede<TXiDatesSession> DatesSessions = CreerPossede<TXiDatesSession>(Sessions.get());
  Cardinal EnEntreprise = 0, Entreprise = 0, Autre = 0, Sujet = 0, Eleve = 0, Eleve2 = 0;
};

TEST_F(StagesTest, SessionsEtTypeParDefaut) {
  // Before the initial-records manager: no default kind, so a new session is refused.
  EXPECT_EQ(Sessions->NouvelArticle().NumeroTypeDeStage, 0u);
  EXPECT_THROW(Session(u"Juin"), EExceptionReferencementInvalide);
  Types->SetNumeroArticleParDefaut(EnEntreprise);
  EXPECT_EQ(Sessions->NumeroTypeDeStageParDefaut(), EnEntreprise);
  const Cardinal juin = Session(u"Juin");
  const Cardinal avril = Session(u"Avril été");
  const Cardinal doublon = Session(u"Juin");  // labels need not be unique
  EXPECT_EQ(Sessions->ListeParTypeDeStage(EnEntreprise), (V{avril, juin, doublon}));
  EXPECT_EQ(Sessions->ChercherParTypeDeStageLibelle(EnEntreprise, u"JUIN", false), juin);
  EXPECT_EQ(Sessions->ChercherParTypeDeStageLibelle(EnEntreprise, u"avril ete", false), 0u);
  EXPECT_EQ(Sessions->ChercherParTypeDeStageLibelle(EnEntreprise, u"avril ete", true), avril);
  EXPECT_EQ(Sessions->ChercherParTypeDeStageLibelle(EnEntreprise + 1, u"Juin", true), 0u);
  EXPECT_EQ(Sessions->ChercherParTypeDeStageLibelle(EnEntreprise, u"Mai", true), 0u);
  EXPECT_THROW(Types->Supprimer(EnEntreprise), EExceptionReferencementArticleSurSuppression);

  // Date ranges of a session.
  auto plage = [&](Cardinal ASession, Integer AJour) {
    TypeDatesSession d{};
    d.NumeroSession = ASession;
    d.DateDebut = TDateTime(46000 + AJour);
    d.DateFin = TDateTime(46005 + AJour);
    return DatesSessions->Creer(d);
  };
  const Cardinal tard = plage(juin, 30);
  const Cardinal tot = plage(juin, 2);
  EXPECT_EQ(DatesSessions->ListeParSession(juin), (V{tot, tard}));
  EXPECT_THROW(plage(0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Sessions->Supprimer(juin), EExceptionReferencementArticleSurSuppression);
  EXPECT_NO_THROW(Sessions->Supprimer(doublon));
}

TEST_F(StagesTest, SujetsOffresEtRessources) {
  EXPECT_EQ(Sujets->ChercherParLibelle(u"MÉCANIQUE", false), Sujet);
  EXPECT_EQ(Sujets->ChercherParLibelle(u"mecanique", false), 0u);
  EXPECT_EQ(Sujets->ChercherParLibelle(u"mecanique", true), Sujet);
  TypeSujetDeStage doublon{};
  doublon.Libelle = u"mécanique";
  EXPECT_THROW(Sujets->Creer(doublon), EExceptionCreationImpossible);

  TypeTypeDeStage t{};
  t.Libelle = u"Découverte";
  const Cardinal decouverte = Types->Creer(t);
  auto offre = [&](Cardinal AEntreprise, Cardinal AType) {
    TypeOffreDeStage o{};
    o.NumeroEntreprise = AEntreprise;
    o.NumeroTypeDeStage = AType;
    o.NumeroSujetDeStage = Sujet;
    return Offres->Creer(o);
  };
  const Cardinal o1 = offre(Autre, EnEntreprise);
  const Cardinal o2 = offre(Entreprise, decouverte);
  const Cardinal o3 = offre(Entreprise, EnEntreprise);
  EXPECT_THROW(offre(0, EnEntreprise), EExceptionReferencementInvalide);
  EXPECT_EQ(Offres->ListeParEntreprise(Entreprise), (V{o3, o2}));
  EXPECT_EQ(Offres->ListeParTypeDeStage(EnEntreprise), (V{o3, o1}));
  EXPECT_EQ(Offres->ListeParSujetDeStage(Sujet), (V{o1, o2, o3}));
  EXPECT_THROW(Entreprises->Supprimer(Autre), EExceptionReferencementArticleSurSuppression);

  Types->SetNumeroArticleParDefaut(EnEntreprise);
  const Cardinal session = Session(u"Juin");
  const Cardinal vide = AjouterNomme(*Classes, u"");
  const Cardinal classe = AjouterNomme(*Classes, u"3A");
  TypeGroupe g{};
  g.NomTym = u"G1";
  const Cardinal groupe = Groupes->Creer(g);
  using G = TypeGenreRessource;
  auto ressource = [&](G AGenre, Cardinal ARessource) {
    TypeRelationSessionDeStageRessource r{};
    r.NumeroSessionDeStage = session;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return Ressources->Creer(r);
  };
  const Cardinal rClasse = ressource(G::Classe, classe);
  const Cardinal rGroupe = ressource(G::Groupe, groupe);
  EXPECT_THROW(ressource(G::Classe, classe), EExceptionCreationImpossible);
  EXPECT_THROW(ressource(G::Groupe, groupe + 7), EExceptionReferencementInvalide);
  // The empty class is refused once the base is loaded.
  Classes->SetNumeroClasseVide(vide);
  Ressources->ApresChargement();
  EXPECT_THROW(ressource(G::Classe, vide), EExceptionReferencementInvalide);
  EXPECT_EQ(Ressources->ChercherParSessionDeStageGenreRessourceRessource(session, G::Groupe, groupe), rGroupe);
  EXPECT_EQ(Ressources->ListeParSessionDeStage(session), (V{rGroupe, rClasse}));
  EXPECT_EQ(Ressources->ListeParGenreRessourceRessource(classe, G::Classe), V{rClasse});
  EXPECT_EQ(Ressources->ArticlesParGenreRessourceRessource(classe, G::Classe), V{session});
  EXPECT_EQ(Ressources->ArticlesParSessionDeStageGenreRessource(session, G::Classe), V{classe});
  EXPECT_THROW(Classes->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
}

TEST_F(StagesTest, StagesEtDates) {
  Types->SetNumeroArticleParDefaut(EnEntreprise);
  const Cardinal session = Session(u"Juin");
  const Cardinal a = Stage(session, Eleve2, Entreprise);
  const Cardinal b = Stage(session, Eleve, Autre);
  const Cardinal c = Stage(session, Eleve, Entreprise);
  const Cardinal d = Stage(session, Eleve, Autre);
  EXPECT_THROW(Stage(session, 0, Autre), EExceptionReferencementInvalide);
  EXPECT_EQ(Stages->ListeParSessionDeStage(session), (V{b, c, d, a}));
  EXPECT_EQ(Stages->ListeParSessionDeStageEleve(session, Eleve), (V{b, c, d}));
  EXPECT_EQ(Stages->ListeParSessionDeStageEleveEntreprise(session, Eleve, Autre), (V{b, d}));
  EXPECT_EQ(Stages->ListeParSessionDeStageEleveEntreprise(session, Eleve2, Autre), V{});
  EXPECT_EQ(Stages->ListeStagesDeEleve(Eleve), (V{b, c, d}));
  EXPECT_EQ(Stages->ListeParEntreprise(Entreprise), (V{a, c}));
  EXPECT_EQ(Stages->ListeParSujetDeStage(Sujet).size(), 4u);
  EXPECT_EQ(Stages->ListeParOffreDeStage(0).size(), 4u);
  EXPECT_EQ(Stages->NumeroEleveDuStage(a), Eleve2);
  EXPECT_EQ(Stages->NumeroEntrepriseDuStage(b), Autre);
  EXPECT_EQ(Stages->NumeroSujetDuStage(c), Sujet);
  EXPECT_EQ(Stages->NumeroEleveDuStage(99) + Stages->NumeroEntrepriseDuStage(99) + Stages->NumeroSujetDuStage(99), 0u);

  auto dates = [&](Double ADebut) {
    TypeDatesStage ligne{};
    ligne.NumeroStage = a;
    ligne.DateDebut = TDateTime(ADebut);
    ligne.DateFin = TDateTime(ADebut + 4);
    return DatesStages->Creer(ligne);
  };
  const Cardinal juin = dates(46180);
  const Cardinal mars = dates(46090);
  const Cardinal mai = dates(46150);
  EXPECT_EQ(DatesStages->ListeParStage(a), (V{mars, mai, juin}));
  EXPECT_THROW(Stages->Supprimer(a), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Eleves->Supprimer(Eleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(StagesTest, MaitresDeStage) {
  const TypeMaitreDeStage defaut = Maitres->NouvelArticle();
  EXPECT_TRUE(bool(defaut.EstExtrait) && bool(defaut.DestinataireLettre) && bool(defaut.DestinataireBulletin));
  EXPECT_EQ(defaut.NumeroAuthentifiant + defaut.NumeroAuthentifiantCAS + defaut.NumeroAuthentifiantENT +
                defaut.NumeroCivilite + defaut.NumeroCoordonnees + defaut.NumeroFonctionEntreprise,
            0u);
  // The company and both required logins must be given.
  TypeMaitreDeStage m = defaut;
  m.Nom = u"Sans";
  EXPECT_THROW(Maitres->Creer(m), EExceptionReferencementInvalide);
  m.NumeroEntreprise = Entreprise;
  m.NumeroAuthentifiant = Authentifiant(u"sans", TypeGenreAuthentifiant::GAut_Kelvra);
  EXPECT_THROW(Maitres->Creer(m), EExceptionReferencementInvalide);

  const Cardinal leroy = Maitre(u"Leroy", Entreprise);
  const Cardinal blanc = Maitre(u"Blanc", Entreprise);
  const Cardinal ailleurs = Maitre(u"Leroy", Autre, u"leroy2");  // the same name in another company
  EXPECT_THROW(Maitre(u"LEROY", Entreprise, u"leroy3"), EExceptionCreationImpossible);
  EXPECT_EQ(Maitres->ChercherParEntrepriseNomPrenoms(Entreprise, u"Leroy", u""), leroy);
  EXPECT_EQ(Maitres->ChercherParEntrepriseNomPrenoms(Autre, u"Blanc", u""), 0u);
  EXPECT_EQ(Maitres->ListeParEntreprise(Entreprise), (V{blanc, leroy}));
  EXPECT_EQ(Maitres->ListeParCivilite(0), (V{leroy, blanc, ailleurs}));

  // By login: the base's own authentication of the tutors' connection only.
  TypeLoginCrypte login;
  CrypterLogin(login, u"Blanc");
  EXPECT_EQ(Maitres->NumeroParLogin(login), blanc);
  EXPECT_EQ(Maitres->ListeParAuthentifiant(Authentifiants->ChercherParLoginGenreAuthentifiantGenreConnexion(
                login, TypeGenreAuthentifiant::GAut_Kelvra, TypeGenreConnexion::GConnex_MaitresStages)),
            V{blanc});
  CrypterLogin(login, u"Inconnu");
  EXPECT_EQ(Maitres->NumeroParLogin(login), 0u);
  Authentifiant(u"Seul", TypeGenreAuthentifiant::GAut_Kelvra);  // a login no tutor holds
  CrypterLogin(login, u"Seul");
  EXPECT_EQ(Maitres->NumeroParLogin(login), 0u);

  // Contact details: the defaults when the tutor has none.
  EXPECT_FALSE(Maitres->AUnEmail(leroy));
  EXPECT_FALSE(Maitres->AUnEmail(99));
  TypeCoordonnees c = Coordonnees->NouvelArticle();
  c.Email = u"  ";
  c.EmailAutorise = true;
  const Cardinal blancs = Coordonnees->Creer(c);
  c.Email = u"blanc@exemple.fr";
  c.EmailAutorise = false;
  const Cardinal adresse = Coordonnees->Creer(c);
  TypeMaitreDeStage lu;
  Maitres->Lire(leroy, lu);
  lu.NumeroCoordonnees = blancs;
  Maitres->Modifier(leroy, lu);
  Maitres->Lire(blanc, lu);
  lu.NumeroCoordonnees = adresse;
  Maitres->Modifier(blanc, lu);
  EXPECT_FALSE(Maitres->AUnEmail(leroy));
  EXPECT_TRUE(Maitres->EmailAutorise(leroy));
  EXPECT_TRUE(Maitres->AUnEmail(blanc));
  EXPECT_FALSE(Maitres->EmailAutorise(blanc));
  EXPECT_THROW(Entreprises->Supprimer(Autre), EExceptionReferencementArticleSurSuppression);
}

TEST_F(StagesTest, TuteursReferentsEtSuivi) {
  Types->SetNumeroArticleParDefaut(EnEntreprise);
  const Cardinal stage = Stage(Session(u"Juin"), Eleve, Entreprise);
  const Cardinal m1 = Maitre(u"Leroy", Entreprise);
  const Cardinal m2 = Maitre(u"Blanc", Entreprise);
  const Cardinal m3 = Maitre(u"Noir", Entreprise);
  auto lienMaitre = [&](Cardinal AMaitre, Integer AOrdre) {
    TypeRelationStageMaitreDeStage l = LiensMaitres->NouvelArticle();
    l.NumeroStage = stage;
    l.NumeroMaitreDeStage = AMaitre;
    l.OrdreHierarchique = AOrdre;
    return LiensMaitres->Creer(l);
  };
  const Cardinal l3 = lienMaitre(m3, 1);
  const Cardinal l1 = lienMaitre(m1, 2);
  const Cardinal l2 = lienMaitre(m2, 1);
  EXPECT_THROW(lienMaitre(m1, 5), EExceptionCreationImpossible);
  EXPECT_EQ(LiensMaitres->ChercherParStageMaitreDeStage(stage, m2), l2);
  EXPECT_EQ(LiensMaitres->ListeParStage(stage), (V{l3, l2, l1}));  // equal ranks by link number
  EXPECT_EQ(static_cast<TXiRelationStageMaitreDeStage_Base&>(*LiensMaitres).ArticlesParStage(stage), (V{m1, m2, m3}));
  EXPECT_EQ(LiensMaitres->ArticlesParStage(stage), (V{m3, m2, m1}));
  EXPECT_EQ(LiensMaitres->ArticlesParMaitreDeStage(m2), V{stage});
  EXPECT_EQ(LiensMaitres->ListeParMaitreDeStage(m1), V{l1});

  Professeurs->SetNumeroProfesseurVide(AjouterNomme(*Professeurs, u""));
  const Cardinal p1 = AjouterNomme(*Professeurs, u"P1");
  const Cardinal p2 = AjouterNomme(*Professeurs, u"P2");
  AjouterNomme(*Professeurs, u"P3");
  auto lienProf = [&](Cardinal AProfesseur, Integer AOrdre, const String& AAppreciation) {
    TypeRelationStageProfesseur l{};
    l.NumeroStage = stage;
    l.NumeroProfesseur = AProfesseur;
    l.OrdreHierarchique = AOrdre;
    l.Appreciation = AAppreciation;
    return LiensProfs->Creer(l);
  };
  const Cardinal lp2 = lienProf(p2, 0, u"Très bien");
  const Cardinal lp1 = lienProf(p1, 3, u"");
  lienProf(Professeurs->NumeroProfesseurVide(), 1, u"");
  EXPECT_THROW(lienProf(p2, 1, u""), EExceptionCreationImpossible);
  EXPECT_TRUE(LiensProfs->EstProfesseurDuStage(stage, p1));
  EXPECT_EQ(LiensProfs->ChercherParStageProfesseur(stage, p1), lp1);
  EXPECT_EQ(LiensProfs->AppreciationDeStageEtProfesseur(stage, p2), u"Très bien");
  EXPECT_EQ(LiensProfs->AppreciationDeStageEtProfesseur(stage, 99), u"");
  EXPECT_EQ(LiensProfs->ListeParStage(stage).front(), lp2);
  EXPECT_EQ(LiensProfs->ArticlesParStageBis(stage), (V{Professeurs->NumeroProfesseurVide(), p1, p2}));
  EXPECT_EQ(LiensProfs->ArticlesParStage(stage), (V{p2, Professeurs->NumeroProfesseurVide(), p1}));
  EXPECT_EQ(LiensProfs->ArticlesParProfesseur(p2), V{stage});
  EXPECT_EQ(LiensProfs->ListeParProfesseur(p2), V{lp2});
  // The reserved teacher is never listed.
  EXPECT_EQ(LiensProfs->ListeProfesseursAvecStage(), (V{p1, p2}));
  EXPECT_EQ(LiensProfs->NombreProfesseursAvecStage(), 2);
  TypeProfesseur p;
  Professeurs->Lire(p1, p);
  p.EstExtrait = true;
  Professeurs->Modifier(p1, p);
  EXPECT_EQ(LiensProfs->ListeProfesseursExtraitsAvecStage(), V{p1});

  // Follow-up, by date; the object is required.
  TypeObjetDossier objet{};
  objet.Libelle = u"Visite";
  const Cardinal visite = Objets->Creer(objet);
  EXPECT_EQ(Suivis->NouvelArticle().NumeroLettreType, 0u);
  auto suivi = [&](Cardinal AObjet, Double ADate) {
    TypeSuiviStage s = Suivis->NouvelArticle();
    s.NumeroStage = stage;
    s.NumeroObjetDossier = AObjet;
    s.Date = TDateTime(ADate);
    s.NumeroMaitreDeStage = m1;
    return Suivis->Creer(s);
  };
  const Cardinal s2 = suivi(visite, 46200);
  const Cardinal s1 = suivi(visite, 46100);
  EXPECT_THROW(suivi(0, 46000), EExceptionReferencementInvalide);
  EXPECT_EQ(Suivis->ListeParStage(stage), (V{s1, s2}));
  EXPECT_EQ(Suivis->ListeParObjetDossier(visite), (V{s2, s1}));
  EXPECT_EQ(Suivis->ListeParLettreType(0), (V{s2, s1}));
  EXPECT_EQ(Suivis->ListeParSMSType(1), V{});
  TypeSMSTypeCP sms{};
  sms.Libelle = u"Rappel";
  const Cardinal rappel = SMSTypes->Creer(sms);
  TypeSuiviStage parSMS;
  Suivis->Lire(s1, parSMS);
  parSMS.NumeroSMSType = rappel;
  Suivis->Modifier(s1, parSMS);
  parSMS.NumeroSMSType = rappel + 1;
  EXPECT_THROW(Suivis->Modifier(s1, parSMS), EExceptionReferencementInvalide);
  EXPECT_EQ(Suivis->ListeParSMSType(rappel), V{s1});
  EXPECT_THROW(SMSTypes->Supprimer(rappel), EExceptionReferencementArticleSurSuppression);
  TypeLieuDossier l{};
  l.Nom = u"Entreprise";
  const Cardinal lieu = Lieux->Creer(l);
  Suivis->Lire(s2, parSMS);
  parSMS.NumeroLieuDossier = lieu;
  Suivis->Modifier(s2, parSMS);
  EXPECT_EQ(Suivis->ListeParLieuDossier(lieu), V{s2});
  EXPECT_THROW(Lieux->Supprimer(lieu), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Suivis->ListeParLieuDossier(0), V{s1});
  EXPECT_THROW(Objets->Supprimer(visite), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Maitres->Supprimer(m1), EExceptionReferencementArticleSurSuppression);
}

class PrecisionsDroitTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  PrecisionsDroitTest() {
    Associations->Declarer(TypeGenrePrecisionDroitPour::GPDP_GroupeUtilisateur, GroupesUtilisateur.get());
    Associations->Declarer(TypeGenrePrecisionDroitPour::GPDP_Utilisateur, Utilisateurs.get());
    Associations->Declarer(TypeGenrePrecisionDroitPour::GPDP_ProfilProfesseur, Autorisations.get());
    Associations->Declarer(TypeGenrePrecisionDroitPour::GPDP_Professeur, Professeurs.get());
    Associations->Declarer(TypeGenrePrecisionDroitSur::GPDS_Cours, Cours.get());
    Associations->Declarer(TypeGenrePrecisionDroitSur::GPDS_Salle, Salles.get());
    Precisions->SetAssocGenres(Associations.get());
    Precisions->DeclarerReferences();
  }
  Cardinal Precision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour APour, Cardinal ANumeroPour,
                     TypeGenrePrecisionDroitSur ASur, Cardinal ANumeroSur) {
    TypePrecisionDroit p{};
    p.Genre = AGenre;
    p.Pour.Genre = APour;
    p.Pour.NumeroPour = ANumeroPour;
    p.Sur.Genre = ASur;
    p.Sur.NumeroSur = ANumeroSur;
    return Precisions->Creer(p);
  }
  Possede<TXiCopieGroupeUtilisateur> GroupesUtilisateur = CreerPossede<TXiCopieGroupeUtilisateur>();
  Possede<TXiCopieUtilisateur> Utilisateurs = CreerPossede<TXiCopieUtilisateur>(GroupesUtilisateur.get());
  Possede<TXiPrecisionDroit> Precisions = CreerPossede<TXiPrecisionDroit>(
      Autorisations.get(), GroupesUtilisateur.get(), Utilisateurs.get(), Cours.get(), Professeurs.get(), Salles.get());
};

TEST_F(PrecisionsDroitTest, UnDroitParTitulaireEtObjet) {
  using D = TypeGenrePrecisionDroit;
  using P = TypeGenrePrecisionDroitPour;
  using S = TypeGenrePrecisionDroitSur;
  const Cardinal salle = AjouterNomme(*Salles, u"S1");
  const Cardinal cours = AjouterVide(*Cours);
  const Cardinal prof = AjouterNomme(*Professeurs, u"Prof");
  const Cardinal utilisateur = AjouterNomme(*Utilisateurs, u"Secrétariat");
  const Cardinal groupe = AjouterNomme(*GroupesUtilisateur, u"Vie scolaire");
  const Cardinal reservation = Precision(D::GPD_ReservationSalleHebdo, P::GPDP_Professeur, prof, S::GPDS_Salle, salle);
  EXPECT_THROW(Precision(D::GPD_ReservationSalleHebdo, P::GPDP_Professeur, prof, S::GPDS_Salle, salle),
               EExceptionCreationImpossible);
  const Cardinal suppression = Precision(D::GPD_SuppressionCours, P::GPDP_Professeur, prof, S::GPDS_Salle, salle);
  const Cardinal surCours = Precision(D::GPD_SuppressionCours, P::GPDP_Professeur, prof, S::GPDS_Cours, cours);
  const Cardinal pourUtilisateur =
      Precision(D::GPD_ReservationSalleHebdo, P::GPDP_Utilisateur, utilisateur, S::GPDS_Salle, salle);
  const Cardinal pourGroupe = Precision(D::GPD_SuppressionCours, P::GPDP_GroupeUtilisateur, groupe, S::GPDS_Cours, cours);
  // The holder and the object must exist in the tables of their kinds.
  EXPECT_THROW(Precision(D::GPD_SuppressionCours, P::GPDP_ProfilProfesseur, 42, S::GPDS_Cours, cours),
               EExceptionReferencementInvalide);
  EXPECT_THROW(Precision(D::GPD_SuppressionCours, P::GPDP_Professeur, prof, S::GPDS_Salle, 0),
               EExceptionReferencementInvalide);
  EXPECT_EQ(Precisions->ListeParPourGenrePourNumeroPour(prof, P::GPDP_Professeur),
            (V{reservation, surCours, suppression}));
  EXPECT_EQ(Precisions->ListeParSurGenreSurNumeroSur(salle, S::GPDS_Salle),
            (V{pourUtilisateur, reservation, suppression}));
  EXPECT_EQ(Precisions->ListeParSurGenreSurNumeroSur(cours, S::GPDS_Cours), (V{pourGroupe, surCours}));
  for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Salles.get(), Cours.get(), Professeurs.get(),
                                                                       Utilisateurs.get(), GroupesUtilisateur.get()})
    EXPECT_THROW(t->Supprimer(1), EExceptionReferencementArticleSurSuppression) << StringToUtf8(t->ClassName());
}

}  // namespace StagesTest
}  // namespace ql
