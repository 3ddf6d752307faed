// Staff members and the resources they follow.
#include "tables/tables/TableKel_Personnel.h"

#include <gtest/gtest.h>

#include "EtablissementsEssai.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"
#include "tables/tables/TableKel_CopieUtilisateur.h"
#include "tables/tables/TableKel_FonctionPersonnel.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationPersonnelRessource.h"

namespace ql {
namespace TableKel_PersonnelTest {

using GF = TypeGenreFonctionPersonnel;
using GR = TypeGenreRessource;
using OPe = TypeOrigineCreationPersonnel;
using V = std::vector<Cardinal>;

class PersonnelTest : public ::testing::Test, protected EtablissementsEssai::TCoordonneesEssai {
 protected:
  PersonnelTest() {
    Contact->InitialiserParDefaut();
    Assoc->Declarer(GR::Classe, Classes.get());
    Assoc->Declarer(GR::Groupe, Groupes.get());
    Assoc->Declarer(GR::PartieDivision, Parties.get());
    Relations->SetAssocGenres(Assoc.get());
    Relations->DeclarerReferences();
    Personnels->DeclarerReferences();
    TypeAuthentifiant a{};
    CrypterLogin(a.Login, u"personnel");
    Authentifiant = Authentifiants->Creer(a);
    TypeAutorisationPersonnel p = Autorisations->NouvelArticle();
    p.Libelle = u"Profil 1";
    p.Autorisations[TypeModeConnectionPersonnel::MCP_Verdane].AutAbsence.ConsulterDispense = true;
    p.Autorisations[TypeModeConnectionPersonnel::MCP_Net].AutAbsence.AutoriserSaisie_Suivi = true;
    Profil = Autorisations->Creer(p);
    Autorisations->SetNumeroAutorisationParDefaut(Profil);
  }
  TypePersonnel Nouveau(const String& ANom, const String& APrenom) {
    TypePersonnel p = Personnels->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Authentifiant;
    return p;
  }
  Cardinal Ajouter(const String& ANom, const String& APrenom, Cardinal AFonction = 0, bool AExtrait = false) {
    TypePersonnel p = Nouveau(ANom, APrenom);
    p.NumeroFonction = AFonction;
    p.EstExtrait = AExtrait;
    return Personnels->Creer(p);
  }
  Cardinal Fonction(const String& ANom, GF AGenre) {
    TypeFonctionPersonnel f = Fonctions->NouvelArticle();
    f.Nom = ANom;
    f.GenreFonction = AGenre;
    return Fonctions->Creer(f);
  }
  TypePersonnel Lire(Cardinal ANumero) {
    TypePersonnel p;
    Personnels->Lire(ANumero, p);
    return p;
  }
  bool Extrait(Cardinal ANumero) { return bool(Lire(ANumero).EstExtrait); }

  Possede<TXiAuthentifiant> Authentifiants = CreerPossede<TXiAuthentifiant>();
  Possede<TXiAutorisationPersonnel> Autorisations = CreerPossede<TXiAutorisationPersonnel>();
  Possede<TXiCivilite> Civilites = CreerPossede<TXiCivilite>();
  Possede<TXiCopieGroupeUtilisateur> CopiesGroupe = CreerPossede<TXiCopieGroupeUtilisateur>();
  Possede<TXiCopieUtilisateur> CopiesUtilisateur = CreerPossede<TXiCopieUtilisateur>(CopiesGroupe.get());
  Possede<TXiFonctionPersonnel> Fonctions = CreerPossede<TXiFonctionPersonnel>();
  Possede<TXiVeraDud> VeraDud = CreerPossede<TXiVeraDud>();
  Possede<TXiPersonnel> Personnels =
      CreerPossede<TXiPersonnel>(Authentifiants.get(), Autorisations.get(), Civilites.get(), Coordonnees.get(),
                                 CopiesUtilisateur.get(), Fonctions.get(), VeraDud.get());
  Possede<TAssocParGenreValeurEtTable> Assoc = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiClasse> Classes = CreerPossede<TXiClasse>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiGroupe> Groupes = CreerPossede<TXiGroupe>(nullptr, nullptr, nullptr, nullptr);
  Possede<TXiPartieDeClasse> Parties = CreerPossede<TXiPartieDeClasse>(nullptr, nullptr, nullptr, nullptr);
  Possede<TXiRelationPersonnelRessource> Relations =
      CreerPossede<TXiRelationPersonnelRessource>(Classes.get(), Groupes.get(), Parties.get(), Personnels.get());
  Cardinal Authentifiant = 0, Profil = 0;
};

TEST_F(PersonnelTest, DefautsIndexEtReferences) {
  const TypePersonnel d = Personnels->NouvelArticle();
  EXPECT_EQ(d.OrigineCreation, OPe::OCPe_Utilisateur);
  EXPECT_EQ(d.NumeroAutorisation, Profil);
  EXPECT_TRUE(bool(d.DestinataireInfosGenerales));
  EXPECT_FALSE(bool(d.DestinataireInfosParent) || bool(d.EstExtrait) || bool(d.AutoriseSanction));
  EXPECT_EQ(d.EtatLienUtilisateur, TypeEtatLienUtilisateur::ELU_NonDetermine);
  EXPECT_EQ(d.NumeroAuthentifiant + d.NumeroFonction + d.NumeroCoordonnees, 0u);

  const Cardinal paul = Ajouter(u"Durand", u"Paul");
  const Cardinal anne = Ajouter(u"Durand", u"Anne");
  EXPECT_THROW(Ajouter(u"DURAND", u"paul"), EExceptionCreationImpossible);
  for (Cardinal TypePersonnel::*champ : {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantENT}) {
    TypePersonnel p = Nouveau(u"Sans", u"Identite");
    p.*champ = 0;
    EXPECT_THROW(Personnels->Creer(p), EExceptionReferencementInvalide);
  }
  TypePersonnel chef = Nouveau(u"Chef", u"Etab");
  chef.OrigineCreation = OPe::OCPe_Expl_ChefDEtab;
  const Cardinal chefEtab = Personnels->Creer(chef);
  chef.Nom = u"Second";
  EXPECT_THROW(Personnels->Creer(chef), EExceptionCreationImpossible);
  EXPECT_EQ(Personnels->ChercherParOrigineCreation(OPe::OCPe_Expl_ChefDEtab), chefEtab);
  EXPECT_EQ(Personnels->ChercherParOrigineCreation(OPe::OCPe_Utilisateur), 0u);
  EXPECT_EQ(Personnels->ChercherParOrigineCreation(OPe::OCPe_Expl_CPE), 0u);
  EXPECT_EQ(Personnels->ChercherParNomPrenom(u"Durand", u"Anne"), anne);
  EXPECT_EQ(Personnels->ListeParAuthentifiant(Authentifiant), (V{paul, anne, chefEtab}));
  EXPECT_EQ(Personnels->ListeParAutorisation(Profil).size(), 3u);

  const Cardinal lea = Ajouter(u"Lefèvre", u"Léa");
  const struct {
    String Nom, Prenom;
    bool Tolerant;
    Cardinal Attendu;
  } cas[] = {{u"LEFEVRE", u"lea", true, lea}, {u"Lefevre", u"Lea", false, 0}, {u"lefèvre", u"LÉA", false, lea},
             {u"Lefevre", u"Anne", true, 0}, {u"Durand", u"Paul", true, paul}};
  for (const auto& c : cas)
    EXPECT_EQ(Personnels->ChercherParNomPrenomEtendu(c.Nom, c.Prenom, c.Tolerant), c.Attendu) << StringToUtf8(c.Nom);
}

TEST_F(PersonnelTest, FonctionsDroitsEtDestinataires) {
  const Cardinal direction = Fonction(u"Principal", GF::FP_Direction);
  const Cardinal surveillance = Fonction(u"Surveillant", GF::FP_Encadrement);
  const Cardinal direction2 = Fonction(u"Adjoint", GF::FP_Direction);
  const Cardinal b = Ajouter(u"B", u"B", direction2);
  const Cardinal a = Ajouter(u"A", u"A", direction);
  const Cardinal c = Ajouter(u"C", u"C", surveillance);
  const Cardinal d = Ajouter(u"D", u"D", direction);
  EXPECT_EQ(Personnels->ListeParFonction(direction), (V{a, d}));
  // Positions in the name index (A=1, B=2, C=3, D=4), function by function in creation order.
  EXPECT_EQ(Personnels->PositionsParGenreFonction(GF::FP_Direction), (std::vector<Integer>{1, 4, 2}));
  EXPECT_EQ(Personnels->PositionsParGenreFonction(GF::FP_Autre), std::vector<Integer>{});

  for (Cardinal n : {a, c}) {
    TypePersonnel p = Lire(n);
    p.DestinataireInfosParent = true;
    Personnels->Modifier(n, p);
  }
  EXPECT_TRUE(Personnels->EstDestinataireInfosParents(a));
  EXPECT_FALSE(Personnels->EstDestinataireInfosParents(c) || Personnels->EstDestinataireInfosParents(d) ||
               Personnels->EstDestinataireInfosParents(99));
  EXPECT_TRUE(Personnels->PeutRecevoirEmailsParents(d));
  EXPECT_FALSE(Personnels->PeutRecevoirEmailsParents(c) || Personnels->PeutRecevoirEmailsParents(99));
  EXPECT_TRUE(Personnels->EstDestinataireInfosGenerales(a));
  EXPECT_FALSE(Personnels->EstDestinataireInfosGenerales(99));

  // The rights of this application's rubric; none without an existing profile.
  EXPECT_TRUE(Personnels->ConsulterDispense(a));
  EXPECT_FALSE(Personnels->AutoriserSaisieSuivi(a) || Personnels->ModifierMotifsAbsence(a));
  TypePersonnel p = Lire(b);
  p.NumeroAutorisation = 0;
  Personnels->Modifier(b, p);
  EXPECT_FALSE(Personnels->ConsulterDispense(b) || Personnels->ConsulterDispense(99));
  TypeAutorisationPersonnel profil;
  Personnels->LireAutorisation(b, profil);
  EXPECT_EQ(profil.Libelle, u"");
  EXPECT_FALSE(bool(profil.Autorisations[TypeModeConnectionPersonnel::MCP_Verdane].SaisieAutorisee));
  EXPECT_EQ(Personnels->NumeroAutorisation(a), Profil);
  EXPECT_EQ(Personnels->NumeroAutorisation(99), 0u);
}

TEST_F(PersonnelTest, CoordonneesIdentiteEtCompte) {
  TypeVille v{};
  v.Libelle = u"Lyon";
  const Cardinal lyon = Villes->Creer(v);
  TypeCoordonnees c = Coordonnees->NouvelArticle();
  c.NumeroVille = lyon;
  c.Email = u"cpe@example.org";
  c.EmailAutorise = true;
  c.TelephonePortable.Numero = u" 0612345678 ";
  c.TelephonePortable.Indicatif = u"+33";
  const Cardinal coord = Coordonnees->Creer(c);
  const Cardinal avec = Ajouter(u"A", u"A");
  const Cardinal sans = Ajouter(u"B", u"B");
  TypePersonnel p = Lire(avec);
  p.NumeroCoordonnees = coord;
  Personnels->Modifier(avec, p);
  EXPECT_EQ(Personnels->Email(avec), u"cpe@example.org");
  EXPECT_TRUE(Personnels->AEmail(avec) && Personnels->ATelephonePortable(avec) && Personnels->EmailAutorise(avec));
  EXPECT_EQ(Personnels->IndicatifTelephonePortable(avec), u"+33");
  EXPECT_TRUE(Personnels->RecoitInfosGeneralesParEmail(avec));
  EXPECT_FALSE(Personnels->RecoitInfosParentsParEmail(avec));
  EXPECT_FALSE(Personnels->AEmail(sans));
  EXPECT_EQ(Personnels->NumeroVilleCoordonnees(avec), lyon);
  EXPECT_EQ(Personnels->ListeParVilleCoordonnees(lyon), V{avec});
  EXPECT_EQ(Personnels->NombreParVilleCoordonnees(lyon), 1);
  EXPECT_EQ(Personnels->ListeParCoordonnees(coord), V{avec});
  TypeCoordonnees lu;
  EXPECT_THROW(Personnels->LireCoordonnees(99, lu), EExceptionArticleInexistant);
  EXPECT_THROW(Personnels->Email(99), EExceptionArticleInexistant);
  EXPECT_TRUE(Personnels->ExisteEmailAutorise({99, sans, avec}, 2));
  EXPECT_FALSE(Personnels->ExisteEmailAutorise({99, sans, avec}, 1));
  EXPECT_TRUE(Personnels->ExisteEmailAutorise({avec}, 7));
  EXPECT_FALSE(Personnels->ExisteEmailAutorise({}, 0));

  TypeAuthentifiant identite;
  Personnels->LireAuthentifiant(avec, identite);
  TypeAuthentifiant stockee;
  Authentifiants->Lire(Authentifiant, stockee);
  EXPECT_EQ(identite.Login.FValeurCryptee, stockee.Login.FValeurCryptee);
  EXPECT_THROW(Personnels->LireAuthentifiant(99, identite), EExceptionArticleInexistant);

  TypeVeraDud compte = VeraDud->NouvelArticle();
  compte.Email = u"compte@example.org";
  compte.Etat = TypeEtatVeraDud::ELE_Normal;
  p = Lire(avec);
  p.NumeroVeraDud = VeraDud->Creer(compte);
  Personnels->Modifier(avec, p);
  EXPECT_EQ(Personnels->EmailVeraDud(avec), u"compte@example.org");
  EXPECT_EQ(Personnels->EmailVeraDud(99), u"");
  EXPECT_EQ(Personnels->EtatVeraDud(avec), Integer(TypeEtatVeraDud::ELE_Normal));
  EXPECT_EQ(Personnels->EtatVeraDud(sans), 0);
  TypeMotDePasseCrypte mdp;
  Personnels->LireMotDePasseVeraDud(sans, mdp);
  EXPECT_EQ(DecrypterMotDePasse(mdp), u"");
  EXPECT_NE(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  Personnels->LireMotDePasseVeraDud(99, mdp);
  EXPECT_EQ(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
}

TEST_F(PersonnelTest, Extraction) {
  const Cardinal a = Ajouter(u"Arnaud", u"A", 0, true);
  const Cardinal b = Ajouter(u"Bernard", u"B");
  const Cardinal c = Ajouter(u"Colin", u"C", 0, true);
  const Cardinal d = Ajouter(u"Dupuis", u"D");
  EXPECT_EQ(Personnels->NombreExtraits(), 2);
  EXPECT_EQ(Personnels->ListeExtraits(), (V{a, c}));
  const struct {
    String Nom;
    Cardinal Attendu;
  } cas[] = {{u"A", a}, {u"Arnaud", a}, {u"B", c}, {u"Colin", c}, {u"Zola", c}};
  for (const auto& x : cas) EXPECT_EQ(Personnels->ChercherExtraitDepuisNom(x.Nom), x.Attendu) << StringToUtf8(x.Nom);

  Personnels->DefinirExtraction({b, d, 99}, 1, true);
  EXPECT_EQ(Personnels->ListeExtraits(), (V{b, d}));
  Personnels->DefinirExtraction({b, a}, 5, false);
  EXPECT_EQ(Personnels->ListeExtraits(), V{d});
  Personnels->ExtraireTous();
  EXPECT_EQ(Personnels->NombreExtraits(), 4);
  Personnels->DefinirExtraction({}, -1, true);
  EXPECT_EQ(Personnels->NombreExtraits(), 0);
  EXPECT_EQ(Personnels->ChercherExtraitDepuisNom(u"A"), 0u);
  Personnels->ModifierExtrait(c, true);
  Personnels->ModifierExtrait(99, true);
  EXPECT_TRUE(Extrait(c));
  EXPECT_EQ(Personnels->ChercherExtraitDepuisNom(u"A"), c);
}

TEST_F(PersonnelTest, RessourcesNiveauxEtClasses) {
  for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Classes.get(), Groupes.get()})
    t->SuspendreVerifications(true);
  const auto classe = [&](const String& ANom, Cardinal ANiveau) {
    TypeClasse c{};
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    return Classes->Creer(c);
  };
  const Cardinal a6 = classe(u"6A", 6), b6 = classe(u"6B", 6), a5 = classe(u"5A", 5), b5 = classe(u"5B", 5);
  const Cardinal sans = classe(u"Atelier", 0);
  TypeGroupe g{};
  g.NomTym = g.NomVERDANE = u"Latin";
  const Cardinal latin = Groupes->Creer(g);
  const Cardinal p = Ajouter(u"Cpe", u"C");
  const Cardinal q = Ajouter(u"Autre", u"Q");
  const auto lier = [&](Cardinal APersonnel, GR AGenre, Cardinal ARessource) {
    TypeRelationPersonnelRessource r{};
    r.NumeroPersonnel = APersonnel;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return Relations->Creer(r);
  };
  for (Cardinal c : {b6, a6, a5, sans}) lier(p, GR::Classe, c);
  const Cardinal lienLatin = lier(p, GR::Groupe, latin);
  lier(q, GR::Classe, a6);
  EXPECT_THROW(lier(p, GR::Classe, a6), EExceptionCreationImpossible);
  EXPECT_THROW(lier(p, GR::Classe, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(lier(0, GR::Classe, b5), EExceptionReferencementInvalide);

  EXPECT_EQ(Relations->ChercherParPersonnelGenreRessourceRessource(p, GR::Groupe, latin), lienLatin);
  EXPECT_EQ(Relations->ChercherParPersonnelGenreRessourceRessource(q, GR::Groupe, latin), 0u);
  EXPECT_EQ(Relations->ListeParPersonnel(p).size(), 5u);
  EXPECT_EQ(Relations->ArticlesParPersonnelGenreRessource(p, GR::Classe), (V{a6, b6, a5, sans}));
  EXPECT_EQ(Relations->ArticlesParRessourceGenreRessource(a6, GR::Classe), (V{p, q}));
  EXPECT_EQ(Relations->ListeParRessourceGenreRessource(latin, GR::Groupe), V{lienLatin});

  TypeClassesParNiveau parNiveau;
  V classes;
  Relations->ClassesParNiveau(p, parNiveau, classes);
  EXPECT_EQ(classes, (V{a6, b6, a5, sans}));
  ASSERT_EQ(parNiveau.size(), 3u);
  EXPECT_TRUE(parNiveau[6].EgalTableau({a6, b6}));
  // Every class of 6 followed: the level, not its classes; 5 only in part: its class; a class
  // without level stays a class.
  V niveaux;
  Relations->NiveauxEtClassesDuPersonnel(p, niveaux, classes);
  EXPECT_EQ(niveaux, V{6});
  EXPECT_EQ(classes, (V{a5, sans}));
  EXPECT_EQ(Relations->NiveauxCompletsDuPersonnel(q), V{});
  lier(p, GR::Classe, b5);
  EXPECT_EQ(Relations->NiveauxCompletsDuPersonnel(p), (V{5, 6}));
  EXPECT_THROW(Personnels->Supprimer(q), EExceptionReferencementArticleSurSuppression);
}

TEST_F(PersonnelTest, ListesParChamp) {
  const Cardinal a = Ajouter(u"A", u"A");
  const Cardinal b = Ajouter(u"B", u"B");
  using P = TypePersonnel;
  const struct {
    const char* Nom;
    void (*Poser)(P&, Cardinal);
    std::vector<Cardinal> (TXiPersonnel::*Liste)(Cardinal);
  } cas[] = {
      {"Authentifiant", [](P& p, Cardinal v) { p.NumeroAuthentifiant = v; }, &TXiPersonnel::ListeParAuthentifiant},
      {"AuthentifiantCAS", [](P& p, Cardinal v) { p.NumeroAuthentifiantCAS = v; },
       &TXiPersonnel::ListeParAuthentifiantCAS},
      {"AuthentifiantENT", [](P& p, Cardinal v) { p.NumeroAuthentifiantENT = v; },
       &TXiPersonnel::ListeParAuthentifiantENT},
      {"Autorisation", [](P& p, Cardinal v) { p.NumeroAutorisation = v; }, &TXiPersonnel::ListeParAutorisation},
      {"Civilite", [](P& p, Cardinal v) { p.NumeroCivilite = v; }, &TXiPersonnel::ListeParCivilite},
      {"Coordonnees", [](P& p, Cardinal v) { p.NumeroCoordonnees = v; }, &TXiPersonnel::ListeParCoordonnees},
      {"Fonction", [](P& p, Cardinal v) { p.NumeroFonction = v; }, &TXiPersonnel::ListeParFonction},
  };
  // The values need not exist: the records are replaced without checks.
  for (const auto& c : cas) {
    for (Cardinal n : {a, b}) {
      TypePersonnel p = Lire(n);
      c.Poser(p, n == b ? 77 : 0);
      ASSERT_TRUE(Personnels->RemplacerArticle(n, p)) << c.Nom;
    }
    EXPECT_EQ((Personnels.get()->*c.Liste)(77), V{b}) << c.Nom;
    EXPECT_EQ((Personnels.get()->*c.Liste)(78), V{}) << c.Nom;
  }
}

}  // namespace TableKel_PersonnelTest
}  // namespace ql
