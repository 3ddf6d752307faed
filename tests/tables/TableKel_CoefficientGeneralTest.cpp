// Coefficient sets, simulations and general coefficients: uniqueness of a context, references,
// defaults and the finders' orders.
#include "tables/tables/TableKel_CoefficientGeneral.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_Simulation.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_CoefficientGeneralTest {

using V = std::vector<Cardinal>;

class CoefficientsTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  CoefficientsTest() {
    Jeux->DeclarerReferences();
    Simulations->DeclarerReferences();
    Coefficients->DeclarerReferences();
    Maths = AjouterMatiere(u"MATHS");
    Anglais = AjouterMatiere(u"ANG");
    C6A = AjouterClasse(u"6A");
    C6B = AjouterClasse(u"6B");
    T1 = AjouterPeriode(u"T1", TypeOrigineCreationPeriodeNotation::OCPN_Utilisateur);
    T2 = AjouterPeriode(u"T2", TypeOrigineCreationPeriodeNotation::OCPN_Utilisateur);
    Prof = AjouterProfesseur(u"MARTIN");
  }
  Cardinal Jeu(Cardinal AClasse, Cardinal APeriode, const String& ALibelle) {
    TypeJeuCoefficient j = Jeux->NouvelArticle();
    j.NumeroClasse = AClasse;
    j.NumeroPeriodeNotation = APeriode;
    j.Libelle = ALibelle;
    return Jeux->Creer(j);
  }
  Cardinal Simulation(Cardinal AProf, const String& ALibelle) {
    TypeSimulation s = Simulations->NouvelArticle();
    s.NumeroProfesseur = AProf;
    s.Libelle = ALibelle;
    return Simulations->Creer(s);
  }
  Cardinal Coef(Cardinal AMatiere, Cardinal AClasse, Cardinal APeriode, Cardinal AJeu = 0, Cardinal ASimulation = 0,
                Word ACoefficient = 256) {
    TypeCoefficientGeneral c = Coefficients->NouvelArticle();
    c.NumeroMatiere = AMatiere;
    c.NumeroClasse = AClasse;
    c.NumeroPeriodeNotation = APeriode;
    c.NumeroJeuCoefficient = AJeu;
    c.NumeroSimulation = ASimulation;
    c.Coefficient = ACoefficient;
    return Coefficients->Creer(c);
  }

  Possede<TXiJeuCoefficient> Jeux = CreerPossede<TXiJeuCoefficient>(Classes.get(), Periodes.get());
  Possede<TXiSimulation> Simulations = CreerPossede<TXiSimulation>(Professeurs.get());
  Possede<TXiCoefficientGeneral> Coefficients = CreerPossede<TXiCoefficientGeneral>(
      Classes.get(), Jeux.get(), Matieres.get(), Periodes.get(), Simulations.get());
  Cardinal Maths = 0, Anglais = 0, C6A = 0, C6B = 0, T1 = 0, T2 = 0, Prof = 0;
};

TEST_F(CoefficientsTest, ValeursParDefaut) {
  const TypeCoefficientGeneral c = Coefficients->NouvelArticle();
  EXPECT_EQ(c.Coefficient, 256);
  EXPECT_EQ(c.NumeroJeuCoefficient, 0u);
  EXPECT_EQ(c.NumeroSimulation, 0u);
  EXPECT_EQ(Simulations->NouvelArticle().NumeroProfesseur, 0u);
  const TypeJeuCoefficient j = Jeux->NouvelArticle();
  EXPECT_EQ(j.NumeroClasse, 0u);
  EXPECT_EQ(j.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(j.Libelle, u"");
}

TEST_F(CoefficientsTest, JeuxParClasseGroupesParPeriodeEtTriesParNom) {
  const Cardinal bT2 = Jeu(C6A, T2, u"B"), aT2 = Jeu(C6A, T2, u"A"), zT1 = Jeu(C6A, T1, u"Z"), aT1 = Jeu(C6A, T1, u"a2");
  const Cardinal autreClasse = Jeu(C6B, T1, u"A");
  EXPECT_THROW(Jeu(C6A, T1, u"Z"), EExceptionCreationImpossible);
  EXPECT_THROW(Jeu(C6A, T1, u"z"), EExceptionCreationImpossible);  // names compare ignoring case
  EXPECT_THROW(Jeu(0, T1, u"Sans classe"), EExceptionReferencementInvalide);
  EXPECT_THROW(Jeu(C6A, 0, u"Sans période"), EExceptionReferencementInvalide);
  EXPECT_THROW(Jeu(C6A, 99, u"Période absente"), EExceptionReferencementInvalide);
  EXPECT_EQ(Jeux->ListeParClasse(C6A), (V{aT1, zT1, aT2, bT2}));
  EXPECT_EQ(Jeux->ListeParClasse(C6B), (V{autreClasse}));
  EXPECT_EQ(Jeux->ListeParPeriodeNotation(T1).size(), 3u);
  EXPECT_TRUE(Jeux->ListeParPeriodeNotation(T2) == (V{bT2, aT2}) || Jeux->ListeParPeriodeNotation(T2) == (V{aT2, bT2}));
  EXPECT_TRUE(Jeux->ListeParClasse(99).empty());
  EXPECT_TRUE(Jeux->ListeParPeriodeNotation(0).empty());
}

TEST_F(CoefficientsTest, SimulationsUniquesParProfesseurEtSansProfesseur) {
  const Cardinal b = Simulation(Prof, u"B"), a = Simulation(Prof, u"A");
  const Cardinal libre = Simulation(0, u"A");
  EXPECT_THROW(Simulation(0, u"A"), EExceptionCreationImpossible);
  EXPECT_THROW(Simulation(Prof, u"B"), EExceptionCreationImpossible);
  EXPECT_THROW(Simulation(99, u"C"), EExceptionReferencementInvalide);
  EXPECT_EQ(Simulations->ListeParProfesseur(Prof), (V{a, b}));
  EXPECT_EQ(Simulations->ListeParProfesseur(0), (V{libre}));
  EXPECT_TRUE(Simulations->ListeParProfesseur(Prof + 1).empty());
}

TEST_F(CoefficientsTest, UnCoefficientParContexte) {
  const Cardinal jeu = Jeu(C6A, T1, u"Renforcé");
  const Cardinal simu = Simulation(Prof, u"Essai");
  struct Cas {
    const char* Nom;
    Cardinal Matiere, Classe, Periode, Jeu, Simulation;
    bool Accepte;
  };
  // Applied in order: each refused case repeats or breaks a context created before it.
  const Cas cas[] = {
      {"défaut", Maths, C6A, T1, 0, 0, true},
      {"même défaut", Maths, C6A, T1, 0, 0, false},
      {"avec un jeu", Maths, C6A, T1, jeu, 0, true},
      {"même jeu", Maths, C6A, T1, jeu, 0, false},
      {"autre période", Maths, C6A, T2, 0, 0, true},
      {"autre classe", Maths, C6B, T1, 0, 0, true},
      {"autre matière", Anglais, C6A, T1, 0, 0, true},
      {"simulation sans classe", Maths, 0, T1, 0, simu, true},
      {"même simulation", Maths, 0, T1, 0, simu, false},
      {"sans matière", 0, C6A, T1, 0, 0, false},
      {"sans période", Maths, C6A, 0, 0, 0, false},
      {"jeu absent", Maths, C6A, T1, 99, 0, false},
      {"simulation absente", Anglais, C6A, T1, 0, 99, false},
  };
  for (const Cas& c : cas) {
    bool accepte = true;
    try {
      Coef(c.Matiere, c.Classe, c.Periode, c.Jeu, c.Simulation);
    } catch (const Exception&) {
      accepte = false;
    }
    EXPECT_EQ(accepte, c.Accepte) << c.Nom;
  }
  EXPECT_EQ(Coefficients->NombreArticles(), 6);
}

TEST_F(CoefficientsTest, ListesDansLOrdreDeLeurIndex) {
  const Cardinal jeu = Jeu(C6A, T1, u"Renforcé");
  const Cardinal simu = Simulation(Prof, u"Essai");
  const Cardinal angA1 = Coef(Anglais, C6A, T1);
  const Cardinal mathB1 = Coef(Maths, C6B, T1);
  const Cardinal mathA2 = Coef(Maths, C6A, T2);
  const Cardinal mathA1 = Coef(Maths, C6A, T1);
  const Cardinal mathA1Jeu = Coef(Maths, C6A, T1, jeu, 0, 512);
  const Cardinal angSimu = Coef(Anglais, 0, T1, 0, simu);
  const Cardinal mathSimu = Coef(Maths, 0, T1, 0, simu);
  // Subjects were created Maths then Anglais, classes 6A then 6B, periods T1 then T2.
  struct Cas {
    const char* Nom;
    V Obtenu, Attendu;
  };
  const Cas cas[] = {
      {"par classe", Coefficients->ListeParClasse(C6A), V{mathA2, mathA1, mathA1Jeu, angA1}},
      {"par matière", Coefficients->ListeParMatiere(Maths), V{mathSimu, mathA1, mathA2, mathA1Jeu, mathB1}},
      {"par simulation", Coefficients->ListeParSimulation(simu), V{mathSimu, angSimu}},
      {"par jeu", Coefficients->ListeParJeuCoefficient(jeu), V{mathA1Jeu}},
      {"par période", Coefficients->ListeParPeriodeNotation(T2), V{mathA2}},
      {"classe absente", Coefficients->ListeParClasse(99), V{}},
      {"simulation absente", Coefficients->ListeParSimulation(99), V{}},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
  const V parPeriode = Coefficients->ListeParPeriodeNotation(T1);
  ASSERT_EQ(parPeriode.size(), 6u);
  EXPECT_TRUE(parPeriode.front() == angSimu || parPeriode.front() == mathSimu);  // class 0 first
  EXPECT_EQ(parPeriode.back(), mathB1);
  EXPECT_EQ(OutilsTables::Champ(*Coefficients, mathA1Jeu, &TypeCoefficientGeneral::Coefficient), 512);
}

TEST_F(CoefficientsTest, LesReferencesEmpechentLaSuppression) {
  const Cardinal jeu = Jeu(C6A, T1, u"Renforcé");
  const Cardinal simu = Simulation(Prof, u"Essai");
  Coef(Maths, C6A, T1, jeu);
  Coef(Anglais, 0, T2, 0, simu);
  EXPECT_THROW(Jeux->Supprimer(jeu), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Simulations->Supprimer(simu), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Classes->Supprimer(C6A), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Periodes->Supprimer(T2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Matieres->Supprimer(Anglais), EExceptionReferencementArticleSurSuppression);
  const Cardinal libre = Jeu(C6B, T2, u"Libre");
  Jeux->Supprimer(libre);
  EXPECT_TRUE(Jeux->ListeParClasse(C6B).empty());
}

}  // namespace TableKel_CoefficientGeneralTest
}  // namespace ql
