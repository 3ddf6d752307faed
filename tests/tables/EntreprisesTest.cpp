// Companies, head offices, professional domains, functions and trades.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_DomaineProfessionnel.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/tables/TableKel_Metier.h"
#include "tables/tables/TableKel_RelationEntrepriseMetier.h"
#include "tables/tables/TableKel_SiegeSocial.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace EntreprisesTest {

class EntreprisesTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  EntreprisesTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Sieges.get(), Entreprises.get(), Liens.get()})
      t->DeclarerReferences();
  }
  Cardinal Entreprise(const String& ARaisonSociale, Cardinal ADomaine = 0) {
    TypeEntreprise e = Entreprises->NouvelArticle();
    e.RaisonSociale = ARaisonSociale;
    e.NumeroDomaineProfessionnel = ADomaine;
    return Entreprises->Creer(e);
  }
  std::vector<bool> Extraites() {
    std::vector<bool> r;
    for (Cardinal n = 1; n <= 3; ++n) r.push_back(bool(OutilsTables::Champ(*Entreprises, n, &TypeEntreprise::EstExtrait)));
    return r;
  }

  Possede<TXiCompagnieAssurance> Assurances = CreerPossede<TXiCompagnieAssurance>();
  Possede<TXiDomaineProfessionnel> Domaines = CreerPossede<TXiDomaineProfessionnel>();
  Possede<TXiFonctionEntreprise> Fonctions = CreerPossede<TXiFonctionEntreprise>();
  Possede<TXiMetier> Metiers = CreerPossede<TXiMetier>();
  Possede<TXiSiegeSocial> Sieges = CreerPossede<TXiSiegeSocial>(Assurances.get(), Coordonnees.get());
  Possede<TXiEntreprise> Entreprises = CreerPossede<TXiEntreprise>(
      Civilites.get(), Assurances.get(), Coordonnees.get(), Domaines.get(), Fonctions.get(), Sieges.get());
  Possede<TXiRelationEntrepriseMetier> Liens = CreerPossede<TXiRelationEntrepriseMetier>(Entreprises.get(), Metiers.get());
};

TEST_F(EntreprisesTest, ListesDeReference) {
  TypeDomaineProfessionnel d{0, u"Bâtiment"};
  EXPECT_NE(Domaines->Creer(d), 0u);
  d.Libelle = u"BÂTIMENT";
  EXPECT_THROW(Domaines->Creer(d), EExceptionCreationImpossible);
  TypeMetier m{0, u"Maçon"};
  EXPECT_NE(Metiers->Creer(m), 0u);
  EXPECT_THROW(Metiers->Creer(m), EExceptionCreationImpossible);
  TypeFonctionEntreprise f{0, u"Gérant"};
  const Cardinal gerant = Fonctions->Creer(f);
  EXPECT_EQ(Fonctions->ChercherParNom(u"gérant"), gerant);
  EXPECT_EQ(Fonctions->ChercherParNom(u"Gerant"), 0u);
  EXPECT_THROW(Fonctions->Creer(f), EExceptionCreationImpossible);
}

TEST_F(EntreprisesTest, ExtractionEtRecherches) {
  TypeDomaineProfessionnel d{0, u"Commerce"};
  const Cardinal commerce = Domaines->Creer(d);
  const Cardinal e1 = Entreprise(u"Épicerie Dupré", commerce);
  const Cardinal e2 = Entreprise(u"Boulangerie", commerce);
  const Cardinal e3 = Entreprise(u"Garage");
  EXPECT_EQ(Entreprises->NombreParEstExtrait(), 3);  // new companies are extracted
  EXPECT_EQ(Entreprises->ListeParDomaineProfessionnel(commerce), (std::vector<Cardinal>{e1, e2}));
  EXPECT_EQ(Entreprises->ListeOrdonneeParDomaineProfessionnel(commerce), (std::vector<Cardinal>{e2, e1}));

  EXPECT_EQ(Entreprises->ChercherParRaisonSociale(u"épicerie dupré", false), e1);
  EXPECT_EQ(Entreprises->ChercherParRaisonSociale(u"EPICERIE DUPRE", false), 0u);
  EXPECT_EQ(Entreprises->ChercherParRaisonSociale(u"EPICERIE DUPRE", true), e1);
  EXPECT_EQ(Entreprises->ChercherParRaisonSociale(u"Epicerie", true), 0u);

  struct Cas {
    std::vector<Cardinal> Numeros;
    bool Remplacer;
    std::vector<bool> Attendu;
  };
  for (const Cas& c : {
           Cas{{e1, 99}, true, {true, false, false}},
           Cas{{e2, e3}, false, {true, false, false}},  // not extracted: unchanged
           Cas{{e1, e2, e3}, true, {true, true, true}},
           Cas{{}, false, {true, true, true}},
           Cas{{e2}, false, {true, false, true}},
           Cas{{}, true, {false, false, false}},
       }) {
    Entreprises->AppliquerExtraction(c.Numeros, c.Remplacer);
    EXPECT_EQ(Extraites(), c.Attendu);
  }
  EXPECT_EQ(Entreprises->NombreParEstExtrait(), 0);
  Entreprises->ModifierEstExtrait(e3, true);
  Entreprises->ModifierEstExtrait(99, true);
  EXPECT_EQ(Entreprises->NombreParEstExtrait(), 1);
}

TEST_F(EntreprisesTest, CoordonneesEtReferences) {
  Contact->SetIndicatifTelephonique(u"33");
  TypeCoordonnees c = Coordonnees->NouvelArticle();
  c.Email = u"contact@garage.fr";
  const Cardinal coordonnees = Coordonnees->Creer(c);
  TypeSiegeSocial s{0, u"Siège", coordonnees, u"", u"", 0, u""};
  const Cardinal siege = Sieges->Creer(s);
  const Cardinal sansCoordonnees = Sieges->Creer(s = TypeSiegeSocial{0, u"Siège", 0, u"", u"", 0, u""});
  TypeEntreprise e = Entreprises->NouvelArticle();
  e.RaisonSociale = u"Garage";
  e.NumeroCoordonnees = coordonnees;
  e.NumeroSiegeSocial = siege;
  const Cardinal garage = Entreprises->Creer(e);

  TypeCoordonnees lues;
  Entreprises->LireCoordonnees(garage, lues);
  EXPECT_EQ(lues.Email, u"contact@garage.fr");
  Sieges->LireCoordonnees(siege, lues);
  EXPECT_EQ(lues.Email, u"contact@garage.fr");
  for (Cardinal n : {sansCoordonnees, Cardinal(99)}) {
    Sieges->LireCoordonnees(n, lues);
    EXPECT_TRUE(lues.Email.empty());
    EXPECT_EQ(lues.TelephonePortable.Indicatif, u"33");  // a new record's defaults
  }
  Entreprises->LireCoordonnees(99, lues);
  EXPECT_TRUE(lues.Email.empty());
  EXPECT_EQ(OutilsTables::ChercherPar(Sieges->IndexNom, &TypeSiegeSocial::Nom, String(u"siège")), siege);
  EXPECT_EQ(Entreprises->ListeParSiegeSocial(siege), std::vector<Cardinal>{garage});

  e.NumeroFonctionResponsable = 99;
  EXPECT_THROW(Entreprises->Creer(e), EExceptionReferencementInvalide);
  EXPECT_THROW(Sieges->Supprimer(siege), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Coordonnees->Supprimer(coordonnees), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EntreprisesTest, MetiersDUneEntreprise) {
  const Cardinal garage = Entreprise(u"Garage");
  std::vector<Cardinal> metiers;
  for (const char16_t* libelle : {u"Mécanicien", u"Carrossier", u"Peintre"}) {
    TypeMetier m{0, libelle};
    metiers.push_back(Metiers->Creer(m));
  }
  auto lier = [&](Cardinal AEntreprise, Cardinal AMetier) {
    TypeRelationEntrepriseMetier r{0, AEntreprise, AMetier};
    return Liens->Creer(r);
  };
  const Cardinal l3 = lier(garage, metiers[2]);
  const Cardinal l1 = lier(garage, metiers[0]);
  EXPECT_THROW(lier(garage, metiers[0]), EExceptionCreationImpossible);
  EXPECT_THROW(lier(garage, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(lier(0, metiers[1]), EExceptionReferencementInvalide);
  EXPECT_EQ(Liens->ListeParEntreprise(garage), (std::vector<Cardinal>{l1, l3}));
  EXPECT_EQ(Liens->ArticlesParEntreprise(garage), (std::vector<Cardinal>{metiers[0], metiers[2]}));
  EXPECT_EQ(Liens->ListeParMetier(metiers[2]), std::vector<Cardinal>{l3});
  EXPECT_THROW(Metiers->Supprimer(metiers[2]), EExceptionReferencementArticleSurSuppression);
}

}  // namespace EntreprisesTest
}  // namespace ql
