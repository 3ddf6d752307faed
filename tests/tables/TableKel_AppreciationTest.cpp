// Appreciations and annual appreciations: their keys, lists and longest texts by kind.
#include "tables/tables/TableKel_Appreciation.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_AppreciationAnnuelle.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_AppreciationTest {

using V = std::vector<Cardinal>;

class AppreciationTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  AppreciationTest() {
    Appreciations->DeclarerReferences();
    Annuelles->DeclarerReferences();
    Services->DeclarerReferences();
    E1 = AjouterEleve(u"Durand");
    E2 = AjouterEleve(u"Petit");
    C1 = AjouterClasse(u"C1");
    S = AjouterService(TypeGenreService::GS_Matiere, AjouterMatiere(u"MATHS"), C1, 0, AjouterProfesseur(u"Un"));
    Periode = AjouterPeriode(u"Trimestre", TypeOrigineCreationPeriodeNotation::OCPN_Utilisateur);
    Niveau = AjouterNiveau(u"6EME");
  }
  Cardinal Ajouter(Cardinal AEleve, Cardinal AClasse, Cardinal AService, Cardinal APeriode, Cardinal ARang,
                   const String& ATexte = String()) {
    TypeAppreciation a = Appreciations->NouvelArticle();
    a.NumeroEleve = AEleve;
    a.NumeroClasse = AClasse;
    a.NumeroService = AService;
    a.NumeroPeriodeNotation = APeriode;
    a.Rang = ARang;
    a.Intitule = ATexte;
    return Appreciations->Creer(a);
  }
  Cardinal AjouterAnnuelle(Cardinal AEleve, Cardinal AService, const String& ATexte, Cardinal AMeta = 0) {
    TypeAppreciationAnnuelle a = Annuelles->NouvelArticle();
    a.NumeroEleve = AEleve;
    a.NumeroNiveau = Niveau;
    a.NumeroService = AService;
    a.NumeroMetaMatiere = AMeta;
    a.Libelle = ATexte;
    return Annuelles->Creer(a);
  }

  Possede<TXiAppreciation> Appreciations =
      CreerPossede<TXiAppreciation>(Classes.get(), Eleves.get(), Periodes.get(), Services.get());
  Possede<TXiAppreciationAnnuelle> Annuelles =
      CreerPossede<TXiAppreciationAnnuelle>(Eleves.get(), Metas.get(), Niveaux.get(), Services.get());
  Cardinal E1 = 0, E2 = 0, C1 = 0, S = 0, Periode = 0, Niveau = 0;
};

TEST_F(AppreciationTest, ClesEtReferences) {
  const Cardinal a = Ajouter(E1, C1, S, Periode, 1);
  EXPECT_THROW(Ajouter(E1, C1, S, Periode, 1), EExceptionCreationImpossible);
  const Cardinal b = Ajouter(E1, C1, S, Periode, 2);
  EXPECT_THROW(Ajouter(E1, 0, S, Periode, 3), EExceptionReferencementInvalide);
  const Cardinal c = Ajouter(0, C1, 0, 0, 7);
  EXPECT_EQ(Appreciations->ChercherParEleveClasseServicePeriodeNotationRang(E1, C1, S, Periode, 2), b);
  EXPECT_EQ(Appreciations->ChercherParEleveClasseServicePeriodeNotationRang(E2, C1, S, Periode, 2), 0u);
  EXPECT_EQ(Appreciations->ListeParClasse(C1), (V{c, a, b}));
  EXPECT_EQ(Appreciations->ListeParEleve(E1), (V{a, b}));
  EXPECT_EQ(Appreciations->ListeParService(S), (V{a, b}));
  EXPECT_EQ(Appreciations->ListeParPeriodeNotation(0), V{c});
  EXPECT_THROW(Eleves->Supprimer(E1), EExceptionReferencementArticleSurSuppression);
  const Cardinal x = AjouterAnnuelle(E1, S, u"Bon");
  EXPECT_THROW(AjouterAnnuelle(E1, S, u"Doublon"), EExceptionCreationImpossible);
  const Cardinal y = AjouterAnnuelle(E1, 0, u"Avis");
  EXPECT_THROW(AjouterAnnuelle(0, S, u"Sans élève"), EExceptionReferencementInvalide);
  EXPECT_EQ(Annuelles->ListeParEleve(E1), (V{y, x}));
  EXPECT_EQ(Annuelles->ListeParService(S), V{x});
  EXPECT_EQ(Annuelles->ListeParNiveau(Niveau), (V{x, y}));
  EXPECT_EQ(Annuelles->ListeParMetaMatiere(0), (V{x, y}));
}

TEST_F(AppreciationTest, LongueursMaximalesParGenre) {
  using LA = Cardinal (TXiAppreciation::*)();
  const LA operations[] = {&TXiAppreciation::LongueurMaxBulletinProfesseur, &TXiAppreciation::LongueurMaxBulletinGenerale,
                           &TXiAppreciation::LongueurMaxBulletinCPE, &TXiAppreciation::LongueurMaxReleveProfesseur,
                           &TXiAppreciation::LongueurMaxReleveGenerale};
  for (LA o : operations) EXPECT_EQ((Appreciations.get()->*o)(), 0u);
  EXPECT_EQ(Annuelles->LongueurMaxBilanAnnuelProfesseur(), 0u);
  EXPECT_EQ(Annuelles->LongueurMaxBilanAnnuelGenerale(), 0u);
  Ajouter(E1, C1, S, Periode, 1, u"12345");       // teacher, report card
  Ajouter(E2, C1, S, Periode, 1, u"123");         // teacher, report card
  Ajouter(E1, C1, 0, Periode, 6, u"123456");      // council
  Ajouter(E1, C1, 0, Periode, 7, u"1234567");     // CPE
  Ajouter(E1, C1, S, Periode, 0, u"12");          // teacher, transcript
  Ajouter(E1, C1, 0, Periode, 0, u"1");           // transcript foot
  Ajouter(E1, C1, 0, Periode, 8, u"123456789");   // no kind
  const Cardinal attendu[] = {5, 6, 7, 2, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ((Appreciations.get()->*operations[i])(), attendu[i]) << i;
  AjouterAnnuelle(E1, S, u"Élève");
  AjouterAnnuelle(E1, 0, u"Favorable");
  EXPECT_EQ(Annuelles->LongueurMaxBilanAnnuelProfesseur(), 5u);
  EXPECT_EQ(Annuelles->LongueurMaxBilanAnnuelGenerale(), 9u);
}

}  // namespace TableKel_AppreciationTest
}  // namespace ql
