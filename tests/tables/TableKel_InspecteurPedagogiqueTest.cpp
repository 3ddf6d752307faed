#include "tables/tables/TableKel_InspecteurPedagogique.h"

#include <gtest/gtest.h>

#include "EtablissementsEssai.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"

namespace ql {
namespace TableKel_InspecteurPedagogiqueTest {

class InspecteurTest : public ::testing::Test, protected EtablissementsEssai::TCoordonneesEssai {
 protected:
  InspecteurTest() {
    Contact->InitialiserParDefaut();
    Coordonnees->DeclarerReferences();
    Inspecteurs->DeclarerReferences();
  }
  Cardinal Authentifiant() {
    TypeAuthentifiant a{};
    CrypterLogin(a.Login, u"login" + IntToStr(++NombreLogins));
    return Authentifiants->Creer(a);
  }
  Cardinal Ajouter(const String& ANom, const String& APrenom, Cardinal ACoordonnees = 0) {
    TypeInspecteurPedagogique i = Inspecteurs->NouvelArticle();
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.NumeroAuthentifiant = Authentifiant();
    i.NumeroAuthentifiantENT = Authentifiant();
    i.NumeroCoordonnees = ACoordonnees;
    return Inspecteurs->Creer(i);
  }
  Cardinal AjouterCoordonnees(const String& AEmail, Cardinal AVille) {
    TypeCoordonnees c = Coordonnees->NouvelArticle();
    c.Email = AEmail;
    c.NumeroVille = AVille;
    c.TelephonePortable.Numero = u"0601020304";
    return Coordonnees->Creer(c);
  }
  void Extraire(Cardinal AInspecteur, bool AExtrait) {
    TypeInspecteurPedagogique i;
    Inspecteurs->Lire(AInspecteur, i);
    i.EstExtrait = AExtrait;
    Inspecteurs->Modifier(AInspecteur, i);
  }
  std::vector<bool> Extraits(const std::vector<Cardinal>& AInspecteurs) {
    std::vector<bool> r;
    for (Cardinal n : AInspecteurs) {
      TypeInspecteurPedagogique i;
      Inspecteurs->Lire(n, i);
      r.push_back(bool(i.EstExtrait));
    }
    return r;
  }

  Integer NombreLogins = 0;
  Possede<TXiAuthentifiant> Authentifiants = CreerPossede<TXiAuthentifiant>();
  Possede<TXiCivilite> Civilites = CreerPossede<TXiCivilite>();
  Possede<TXiInspecteurPedagogique> Inspecteurs =
      CreerPossede<TXiInspecteurPedagogique>(Authentifiants.get(), Civilites.get(), Coordonnees.get());
};

TEST_F(InspecteurTest, ReferencesEtRecherches) {
  EXPECT_TRUE(bool(Inspecteurs->NouvelArticle().EstExtrait));
  const Cardinal hebert = Ajouter(u"Hébert", u"Anne");
  const Cardinal martin = Ajouter(u"Martin", u"Luc");
  // Two identities are required; the single sign-on one and the civility are not.
  TypeInspecteurPedagogique i = Inspecteurs->NouvelArticle();
  i.Nom = u"Sans";
  i.NumeroAuthentifiant = Authentifiant();
  EXPECT_THROW(Inspecteurs->Creer(i), EExceptionReferencementInvalide);
  i.NumeroAuthentifiantENT = Authentifiant();
  i.NumeroCivilite = 42;
  EXPECT_THROW(Inspecteurs->Creer(i), EExceptionReferencementInvalide);
  i.NumeroCivilite = 0;
  const Cardinal sans = Inspecteurs->Creer(i);
  i.Ident = 0;
  EXPECT_THROW(Inspecteurs->Creer(i), EExceptionCreationImpossible);  // same names

  EXPECT_EQ(Inspecteurs->ChercherParNomPrenom(u"HÉBERT", u"anne"), hebert);
  EXPECT_EQ(Inspecteurs->SelectionParNomPrenom(u"hebert", u"anne", false), 0u);
  EXPECT_EQ(Inspecteurs->SelectionParNomPrenom(u"hebert", u"anne", true), hebert);
  EXPECT_EQ(Inspecteurs->SelectionParNomPrenom(u"hebert", u"Paul", true), 0u);
  EXPECT_EQ(Inspecteurs->SelectionParNomPrenom(u"Zola", u"", true), 0u);
  TypeInspecteurPedagogique lu;
  Inspecteurs->Lire(martin, lu);
  EXPECT_EQ(Inspecteurs->ListeParAuthentifiant(lu.NumeroAuthentifiant), std::vector<Cardinal>{martin});
  EXPECT_EQ(Inspecteurs->ListeParAuthentifiantENT(lu.NumeroAuthentifiantENT), std::vector<Cardinal>{martin});
  EXPECT_EQ(Inspecteurs->ListeParAuthentifiantCAS(0), (std::vector<Cardinal>{hebert, martin, sans}));
  EXPECT_EQ(Inspecteurs->ListeParCivilite(0), (std::vector<Cardinal>{hebert, martin, sans}));
  EXPECT_THROW(Authentifiants->Supprimer(lu.NumeroAuthentifiant), EExceptionReferencementArticleSurSuppression);
}

TEST_F(InspecteurTest, Coordonnees) {
  TypeVille v{};
  v.Libelle = u"Évry";
  const Cardinal evry = Villes->Creer(v);
  const Cardinal avec = Ajouter(u"A", u"", AjouterCoordonnees(u"a@example.org", evry));
  const Cardinal blanc = Ajouter(u"B", u"", AjouterCoordonnees(u"  ", evry));
  const Cardinal sans = Ajouter(u"C", u"");
  TypeCoordonnees c;
  Inspecteurs->LireCoordonnees(sans, c);
  EXPECT_EQ(c.TelephonePortable.Indicatif, u"+33");  // the contact table's new record
  EXPECT_TRUE(bool(c.CourrierPapierAutorise));
  EXPECT_TRUE(Inspecteurs->CourrierPapierAutorise(sans));
  EXPECT_THROW(Inspecteurs->LireCoordonnees(99, c), EExceptionArticleInexistant);
  EXPECT_THROW(Inspecteurs->Email(99), EExceptionArticleInexistant);
  EXPECT_EQ(Inspecteurs->Email(avec), u"a@example.org");
  EXPECT_TRUE(Inspecteurs->AEmail(avec));
  EXPECT_FALSE(Inspecteurs->AEmail(blanc) || Inspecteurs->AEmail(sans));
  EXPECT_EQ(Inspecteurs->NumeroTelephonePortable(avec), u"0601020304");
  EXPECT_EQ(Inspecteurs->IndicatifTelephonePortable(avec), u"+33");
  EXPECT_EQ(Inspecteurs->NumeroVilleCoordonnees(blanc), evry);
  EXPECT_EQ(Inspecteurs->ListeParVilleCoordonnees(evry), (std::vector<Cardinal>{avec, blanc}));
  EXPECT_EQ(Inspecteurs->NombreParVilleCoordonnees(evry), 2);
  EXPECT_EQ(Inspecteurs->ListeParVilleCoordonnees(0), std::vector<Cardinal>{sans});
  EXPECT_TRUE(Inspecteurs->ExisteAvecEmail({sans, 99, avec}));
  EXPECT_TRUE(Inspecteurs->ExisteAvecEmail({blanc}));  // a non-empty address, even of blanks
  EXPECT_FALSE(Inspecteurs->ExisteAvecEmail({sans, 99}));
  EXPECT_FALSE(Inspecteurs->ExisteAvecEmail({}));
}

TEST_F(InspecteurTest, Extraction) {
  const Cardinal a = Ajouter(u"Alain", u"");
  const Cardinal b = Ajouter(u"Bernard", u"");
  const Cardinal c = Ajouter(u"Claude", u"");
  Extraire(b, false);
  EXPECT_EQ(Inspecteurs->NombreParEstExtrait(), 2);
  EXPECT_EQ(Inspecteurs->ListeParEstExtrait(), (std::vector<Cardinal>{a, c}));
  Inspecteurs->ExtraireTous();
  EXPECT_EQ(Extraits({a, b, c}), (std::vector<bool>{true, true, true}));

  // Without the exact flag, listed inspectors that are extracted leave the extraction.
  Extraire(c, false);
  Inspecteurs->ModifierExtraction({a, c}, false);
  EXPECT_EQ(Extraits({a, b, c}), (std::vector<bool>{false, true, false}));
  Inspecteurs->ModifierExtraction({}, false);
  EXPECT_EQ(Extraits({a, b, c}), (std::vector<bool>{false, true, false}));
  // With it, exactly the listed ones end extracted.
  Inspecteurs->ModifierExtraction({a, c, 99}, true);
  EXPECT_EQ(Extraits({a, b, c}), (std::vector<bool>{true, false, true}));
  Inspecteurs->ModifierExtraction({}, true);
  EXPECT_EQ(Inspecteurs->NombreParEstExtrait(), 0);
}

}  // namespace TableKel_InspecteurPedagogiqueTest
}  // namespace ql
