// Teachers, wired to every table they refer to.
#include "tables/tables/TableKel_Professeur.h"

#include <gtest/gtest.h>

#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace TableKel_ProfesseurTest {

class ProfesseurTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  ProfesseurTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Coordonnees.get(), Matieres.get(), Professeurs.get()})
      t->DeclarerReferences();
    TypeStatut s = Statuts->NouvelArticle();
    s.Libelle = u"Titulaire";
    s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
    Titulaire = Statuts->Creer(s);
    TypeMatiere m = Matieres->NouvelArticle();
    MatiereVide = Matieres->Creer(m);
    Matieres->SetNumeroMatiereVide(MatiereVide);
    TypeAutorisationProfesseur a{};
    a.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    a.Libelle = u"Profil 1";
    Profil1 = Autorisations->Creer(a);
  }
  Cardinal Authentifiant() {
    TypeAuthentifiant a{};
    CrypterLogin(a.Login, u"prof" + IntToStr(++NombreLogins));
    return Authentifiants->Creer(a);
  }
  // A teacher that passes the reference checks.
  Cardinal Ajouter(const String& ANom, const String& APrenom, Cardinal ACoordonnees = 0) {
    TypeProfesseur p = Professeurs->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCoordonnees = ACoordonnees;
    p.NumeroAuthentifiant = Authentifiant();
    p.NumeroAuthentifiantENT = Authentifiant();
    p.NumeroAuthentifiantQuillary = Authentifiant();
    TypeContraintesProfesseur c = ContraintesProfesseur->NouvelArticle();
    p.NumeroContraintes = ContraintesProfesseur->Creer(c);
    return Professeurs->Creer(p);
  }
  Cardinal AjouterCoordonnees(const String& AEmail, const String& AMobile, Cardinal AVille, Cardinal APays) {
    TypeCoordonnees c = Coordonnees->NouvelArticle();
    c.Email = AEmail;
    c.TelephonePortable.Numero = AMobile;
    c.NumeroVille = AVille;
    c.NumeroPays = APays;
    c.EmailAutorise = true;
    return Coordonnees->Creer(c);
  }

  Integer NombreLogins = 0;
  Cardinal Titulaire = 0;
  Cardinal MatiereVide = 0;
  Cardinal Profil1 = 0;
};

TEST_F(ProfesseurTest, ValeursParDefaut) {
  const TypeProfesseur p = Professeurs->NouvelArticle();
  EXPECT_EQ(p.NombreDOccurences, 1);
  EXPECT_DOUBLE_EQ(p.QuotiteService.Valeur(), 0.75);
  EXPECT_DOUBLE_EQ(p.MaxHeuresServices.Valeur(), 1.0 / 24);
  EXPECT_TRUE(bool(p.DestinataireInfosGenerales));
  EXPECT_FALSE(bool(p.DestinataireInfosParent) || bool(p.EstExtrait));
  EXPECT_EQ(p.Support, TypeSupport::Principal);
  EXPECT_EQ(p.NumeroAutorisation, Profil1);
  EXPECT_EQ(p.NumeroStatut, Titulaire);
  EXPECT_EQ(p.NumeroMatierePref, MatiereVide);
  EXPECT_EQ(p.NumeroContraintes, 0u);
  // Read at creation time.
  Ressources->SetQuotiteProfesseurParDefaut(0.5);
  Matieres->SetNumeroMatiereVide(0);
  EXPECT_DOUBLE_EQ(Professeurs->NouvelArticle().QuotiteService.Valeur(), 0.5);
  EXPECT_EQ(Professeurs->NouvelArticle().NumeroMatierePref, 0u);

  // The teacher constraints follow the grid.
  const TypeContraintesProfesseur c = ContraintesProfesseur->NouvelArticle();
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, Grille->PlacesParSequence());
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, Grille->PlacesParSequence());
  EXPECT_EQ(c.JoursConcernesDemiPension, Grille->JoursConcernesDemiPensionEnEnsemble());
  EXPECT_EQ(c.MaxHeuresParJour, 0u);
}

TEST_F(ProfesseurTest, ReferencesEtRecherches) {
  const Cardinal a = Ajouter(u"Hébert", u"Anne");
  const Cardinal b = Ajouter(u"Hébert", u"Paul");
  EXPECT_THROW(Ajouter(u"HÉBERT", u"anne"), EExceptionCreationImpossible);
  EXPECT_EQ(Professeurs->ChercherParNomPrenom(u"hébert", u"ANNE"), a);
  EXPECT_EQ(Professeurs->SelectionParNomPrenom(u"hebert", u"anne", false), 0u);
  EXPECT_EQ(Professeurs->SelectionParNomPrenom(u"hebert", u"anne", true), a);
  // Only the first record at the ASCII key is looked at: "Hébert Anne" there hides "Hébert Paul".
  EXPECT_EQ(Professeurs->SelectionParNomPrenom(u"hebert", u"paul", true), 0u);
  EXPECT_EQ(Professeurs->SelectionParNomPrenom(u"Hébert", u"Paul", true), 0u);
  EXPECT_EQ(Professeurs->SelectionParNomPrenom(u"Hébert", u"Paul", false), b);
  EXPECT_EQ(Professeurs->ListeParStatut(Titulaire), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Professeurs->ListeParMatierePref(MatiereVide), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Professeurs->ListeParAutorisation(Profil1), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Professeurs->ListeParCivilite(0), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Professeurs->ListeParGrade(3), std::vector<Cardinal>{});

  // Each required reference refuses 0; a missing definitive status leaves new teachers refused.
  TypeProfesseur p;
  Professeurs->Lire(a, p);
  for (Cardinal TypeProfesseur::*champ :
       {&TypeProfesseur::NumeroStatut, &TypeProfesseur::NumeroMatierePref, &TypeProfesseur::NumeroAutorisation,
        &TypeProfesseur::NumeroContraintes, &TypeProfesseur::NumeroAuthentifiant,
        &TypeProfesseur::NumeroAuthentifiantENT, &TypeProfesseur::NumeroAuthentifiantQuillary}) {
    TypeProfesseur faux = p;
    faux.*champ = 0;
    EXPECT_THROW(Professeurs->Modifier(a, faux), EExceptionReferencementInvalide);
  }
  for (Cardinal TypeProfesseur::*champ : {&TypeProfesseur::NumeroCivilite, &TypeProfesseur::NumeroInspecteur,
                                          &TypeProfesseur::NumeroGrade, &TypeProfesseur::NumeroVilleNaissance}) {
    TypeProfesseur faux = p;
    faux.*champ = 99;
    EXPECT_THROW(Professeurs->Modifier(a, faux), EExceptionReferencementInvalide);
  }
  EXPECT_THROW(Statuts->Supprimer(Titulaire), EExceptionReferencementArticleSurSuppression);
  Statuts->Vider();
  EXPECT_EQ(Professeurs->NouvelArticle().NumeroStatut, 0u);
  EXPECT_THROW(Ajouter(u"Sans", u"Statut"), EExceptionReferencementInvalide);
}

TEST_F(ProfesseurTest, ProfesseursReserves) {
  const Cardinal vide = Ajouter(u"", u"");
  const Cardinal nonDesigne = Ajouter(String(TableKel_Professeur::RS_NonEncoreDesigne), u"");
  const Cardinal martin = Ajouter(u"Martin", u"Luc");
  EXPECT_EQ(Professeurs->NombreProfesseurs(), 3);
  Professeurs->DebuterTransaction();
  Professeurs->SetNumeroProfesseurVide(vide);
  Professeurs->SetNumeroProfesseurNonDesigne(nonDesigne);
  Professeurs->AnnulerTransaction();
  EXPECT_EQ(Professeurs->NumeroProfesseurVide(), 0u);
  Professeurs->SetNumeroProfesseurVide(vide);
  Professeurs->SetNumeroProfesseurNonDesigne(nonDesigne);
  for (Cardinal n : {vide, nonDesigne}) {
    EXPECT_FALSE(Professeurs->EstModifiable(n) || Professeurs->EstSupprimable(n) || Professeurs->EstProfesseurOrdinaire(n));
  }
  EXPECT_TRUE(Professeurs->EstModifiable(martin) && Professeurs->EstProfesseurOrdinaire(martin));
  EXPECT_EQ(Professeurs->NombreProfesseurs(), 1);
  EXPECT_EQ(Professeurs->ListeProfesseursParNom(), std::vector<Cardinal>{martin});
  EXPECT_EQ(Professeurs->ListeParStatut(Titulaire), (std::vector<Cardinal>{vide, nonDesigne, martin}));
  EXPECT_EQ(Professeurs->ListeParEstExtrait(), std::vector<Cardinal>{});
  TypeProfesseur p;
  for (Cardinal n : {martin, vide}) {
    Professeurs->Lire(n, p);
    p.EstExtrait = true;
    Professeurs->RemplacerArticle(n, p);
  }
  EXPECT_EQ(Professeurs->ListeParEstExtrait(), std::vector<Cardinal>{martin});
  Professeurs->Vider();
  EXPECT_EQ(Professeurs->NumeroProfesseurVide(), 0u);
  EXPECT_EQ(Professeurs->NumeroProfesseurNonDesigne(), 0u);
}

TEST_F(ProfesseurTest, LecteursEtCoordonnees) {
  TypeVille v{};
  v.Libelle = u"Évry";
  const Cardinal evry = Villes->Creer(v);
  TypePays pa{};
  pa.Nom = u"France";
  const Cardinal france = Pays->Creer(pa);
  const Cardinal avec = Ajouter(u"A", u"", AjouterCoordonnees(u"a@example.org", u"0601", evry, france));
  const Cardinal blancs = Ajouter(u"B", u"", AjouterCoordonnees(u"   ", u" \t", evry, 0));
  const Cardinal sans = Ajouter(u"C", u"");
  TypeCoordonnees c;
  Professeurs->LireCoordonnees(99, c);
  EXPECT_EQ(c.TelephonePortable.Indicatif, u"+33");
  EXPECT_TRUE(bool(c.CourrierPapierAutorise));
  EXPECT_TRUE(Professeurs->CourrierPapierAutorise(sans));
  EXPECT_EQ(Professeurs->Email(blancs), u"   ");
  EXPECT_FALSE(Professeurs->AEmail(blancs) || Professeurs->ATelephonePortable(blancs) || Professeurs->AEmail(99));
  EXPECT_TRUE(Professeurs->AEmail(avec) && Professeurs->ATelephonePortable(avec));
  EXPECT_TRUE(Professeurs->EmailInfosGeneralesAutorise(avec));
  EXPECT_FALSE(Professeurs->EmailInfosParentAutorise(avec));
  EXPECT_EQ(Professeurs->ListeParVilleCoordonnees(evry), (std::vector<Cardinal>{avec, blancs}));
  EXPECT_EQ(Professeurs->NombreParVilleCoordonnees(evry), 2);
  EXPECT_EQ(Professeurs->ListeParPaysCoordonnees(france), std::vector<Cardinal>{avec});
  EXPECT_EQ(Professeurs->NumeroPaysCoordonnees(99), 0u);

  TypeAutorisationProfesseur profil;
  Professeurs->LireAutorisation(avec, profil);
  EXPECT_EQ(profil.Libelle, u"Profil 1");
  Professeurs->LireAutorisation(0, profil);
  EXPECT_TRUE(profil.Libelle.empty());
  EXPECT_EQ(Professeurs->NumeroAutorisation(0), Profil1);
  EXPECT_EQ(Professeurs->NumeroAutorisation(avec), Profil1);
  EXPECT_FALSE(Professeurs->EstRemplacantPotentiel(99) || Professeurs->DestinataireInfosGenerales(99));
  EXPECT_TRUE(Professeurs->DestinataireInfosGenerales(avec));
  EXPECT_EQ(Professeurs->EmailVeraDud(avec), u"");
  EXPECT_EQ(Professeurs->EtatVeraDud(99), TypeEtatVeraDud());
  TypeMotDePasseCrypte mdp;
  mdp.FValeurCryptee.fill(7);
  Professeurs->LireMotDePasseVeraDud(99, mdp);
  EXPECT_EQ(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
}

}  // namespace TableKel_ProfesseurTest
}  // namespace ql
