// The assignments of a service following its tree (sub-subject, attached and child services,
// teacher filter, closed periods), of a class and of a group; the general coefficient of a
// service for a period, a coefficient set or a simulation.
#include <gtest/gtest.h>

#include "engine/tables/XiObj.h"
#include "queries/data/Requetes_Coefficient.h"
#include "queries/data/Requetes_Devoir.h"
#include "tables/tables/TableKel_CoefficientGeneral.h"
#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_Simulation.h"
#include "tests/queries/ServicesNotationEssai.h"

namespace ql {
namespace RequetesDevoirCoefficientTest {

using namespace BaseRequetesEssai;
using namespace ServicesNotationEssai;
using V = std::vector<Cardinal>;
using G = TypeGenreNotation;

class RequetesDevoirTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesDevoir& R = *Base->RequetesDevoir;
  const bool ProfesseursCrees = (Professeurs(B, 9), true);
  const TDateTime Jour = Date(2025, 10, 6);
  Cardinal T1 = Periode(B, u"Trimestre 1", G::Trimestrielle, 0, 0);
  Cardinal T3 = Periode(B, u"Trimestre 3", G::Trimestrielle, 2, 2);
  Cardinal C = Classe(B, u"4A"), Autre = Classe(B, u"4B"), Gr = Groupe(B, u"G");
  Cardinal M = Matiere(B, u"M"), M2 = Matiere(B, u"M2");
  Cardinal S = Service(B, M, C, 0, 1);
  Cardinal Sous = Service(B, M, C, 0, 2, S, TypeGenreService::GS_SousMatiere);
  Cardinal Rattache = Service(B, M2, C, 0, 3, 0, TypeGenreService::GS_Matiere, S);
  Cardinal Groupe_ = Service(B, M, 0, Gr, 4);
  Cardinal Fils1 = Service(B, M, C, Gr, 4, Groupe_), Fils2 = Service(B, M, Autre, Gr, 4, Groupe_);
  Cardinal D1 = Devoir(B, Jour, S), D2 = Devoir(B, Jour, S), D3 = Devoir(B, Jour, Sous), D4 = Devoir(B, Jour, Rattache);
  Cardinal D5 = Devoir(B, Jour, Fils1), D6 = Devoir(B, Jour, Fils2);
  Cardinal R1 = DevoirService(B, D1, S, T3);
  // Open in its main period, closed in its secondary one.
  Cardinal R2 = DevoirService(B, D2, S, T3, T1);

  void SetUp() override {
    DevoirService(B, D3, Sous, T3);
    DevoirService(B, D4, Rattache, T3);
    DevoirService(B, D5, Fils1, T3);
    DevoirService(B, D6, Fils2, T1);
    RelationClasse(B, C, T1, true, false);
  }
};

TEST_F(RequetesDevoirTest, RechercheSelonLesOptionsEtLeFiltre) {
  struct Cas {
    Cardinal Service;
    Byte Options;
    V Professeurs, Attendus;
  };
  for (const Cas& k : {Cas{S, 0, {}, V{D1, D2}}, Cas{S, 1, {}, V{D1, D2, D3}}, Cas{S, 2, {}, V{D1, D2, D4}},
                       Cas{S, 3, {}, V{D1, D2, D3, D4}},
                       Cas{S, 4, {}, V{D1}},  // the secondary period is closed
                       Cas{S, 7, {}, V{D1, D3, D4}}, Cas{S, 3, {1}, V{D1, D2, D3}},
                       // The service's teachers miss the filter: its sub-subject services still count.
                       Cas{S, 3, {3}, V{D4}}, Cas{S, 3, {9}, V{}}, Cas{Sous, 0, {}, V{D3}},
                       // A group service: its children's assignments.
                       Cas{Groupe_, 0, {}, V{D5, D6}}, Cas{Groupe_, 4, {}, V{D5, D6}},
                       Cas{Fils2, 0, {}, V{D6}}}) {
    V v{999};
    R.ListeDevoirsDuService(k.Service, k.Options, v, k.Professeurs);
    EXPECT_EQ(v, k.Attendus) << k.Service << " " << int(k.Options);
  }
  V v;
  R.ListeRelationsDevoirServiceDuService(S, 0, v);
  EXPECT_EQ(v, (V{R1, R2}));
  R.ListeRelationsDevoirServiceDuService(S, 4, v);
  EXPECT_EQ(v, V{R1});
  EXPECT_THROW(R.ListeDevoirsDuService(9999, 0, v), EExceptionArticleInexistant);
}

TEST_F(RequetesDevoirTest, ClasseGroupeEtServiceSansDevoir) {
  V v;
  R.ListeDevoirsDeLaClasse(C, v);
  EXPECT_EQ(v, (V{D1, D2, D3, D4, D5}));
  R.ListeDevoirsDeLaClasse(Autre, v);
  EXPECT_EQ(v, V{D6});
  R.ListeDevoirsDuGroupe(Gr, v);
  EXPECT_EQ(v, (V{D5, D6}));
  R.ListeDevoirsDeLaClasse(0, v);
  EXPECT_TRUE(v.empty());
  EXPECT_FALSE(R.ServiceSansDevoir(S));
  const Cardinal vide = Service(B, M2, Autre, 0, 5);
  EXPECT_TRUE(R.ServiceSansDevoir(vide));
  // A subject service whose only assignment is on its sub-subject service.
  const Cardinal pere = Service(B, M2, C, 0, 6);
  const Cardinal sous = Service(B, M2, C, 0, 7, pere, TypeGenreService::GS_SousMatiere);
  EXPECT_TRUE(R.ServiceSansDevoir(pere));
  DevoirService(B, Devoir(B, Jour, sous), sous, T3);
  EXPECT_FALSE(R.ServiceSansDevoir(pere));
}

class RequetesCoefficientTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesCoefficient& R = *Base->RequetesCoefficient;
  const bool ProfesseursCrees = (Professeurs(B, 9), true);
  Cardinal C = Classe(B, u"4A"), Autre = Classe(B, u"4B"), Gr = Groupe(B, u"G"), Gr2 = Groupe(B, u"G2");
  Cardinal M = Matiere(B, u"M"), M2 = Matiere(B, u"M2");
  Cardinal S = Service(B, M, C, 0, 1);

  // Coefficient sets and simulations numbered 1 to 8.
  void SetUp() override {
    for (Integer i = 1; i <= 8; ++i) {
      TypeJeuCoefficient j = B.XiJeuCoefficient->NouvelArticle();
      j.Libelle = u"J" + IntToStr(i);
      Creer(B.XiJeuCoefficient, j);
      TypeSimulation m = B.XiSimulation->NouvelArticle();
      m.Libelle = u"S" + IntToStr(i);
      m.NumeroProfesseur = 0;
      Creer(B.XiSimulation, m);
    }
  }
  Cardinal Coefficient(Cardinal AMatiere, Cardinal ASimulation, Cardinal AJeu, Cardinal AClasse, Cardinal APeriode,
                       Word ACoefficient) {
    TypeCoefficientGeneral c = B.XiCoefficientGeneral->NouvelArticle();
    c.NumeroMatiere = AMatiere;
    c.NumeroSimulation = ASimulation;
    c.NumeroJeuCoefficient = AJeu;
    c.NumeroClasse = AClasse;
    c.NumeroPeriodeNotation = APeriode;
    c.Coefficient = ACoefficient;
    return Creer(B.XiCoefficientGeneral, c);
  }
};

TEST_F(RequetesCoefficientTest, SansPremierTrimestreRienNeSApplique) {
  Coefficient(M, 0, 0, C, 0, 512);
  EXPECT_EQ(R.GetRelationCoefficientGeneral(S, 0, 0, 0), 0u);
  EXPECT_EQ(R.GetCoefficientGeneralDuService(S, 0, 0, 0), 256);
}

TEST_F(RequetesCoefficientTest, ContexteDuCoefficient) {
  const Cardinal t1 = Periode(B, u"Trimestre 1", G::Trimestrielle, 0, 0);
  const Cardinal t2 = Periode(B, u"Trimestre 2", G::Trimestrielle, 1, 1);
  const Cardinal annee = Periode(B, u"Année continue", G::Annuelle, 0, 5);
  const Cardinal utilisateur = Periode(B, u"Période libre", G::Aucun, 0);
  const Cardinal defaut = Coefficient(M, 0, 0, C, t1, 512);
  const Cardinal jeu = Coefficient(M, 0, 3, C, t1, 768);
  const Cardinal simulation = Coefficient(M, 7, 0, Autre, utilisateur, 300);
  const Cardinal libre = Coefficient(M, 0, 0, C, utilisateur, 1024);
  Coefficient(M, 0, 0, Autre, t1, 640);  // what the group's child in the other class finds
  const Cardinal rattache = Service(B, M2, C, 0, 2, 0, TypeGenreService::GS_Matiere, S);
  // A group over two classes, and one whose children are both in the same class.
  const Cardinal groupe = Service(B, M, 0, Gr, 3);
  Service(B, M, C, Gr, 3, groupe);
  Service(B, M, Autre, Gr, 3, groupe);
  const Cardinal groupe2 = Service(B, M, 0, Gr2, 4);
  Service(B, M, C, Gr2, 4, groupe2);
  Service(B, M, C, Gr2, 5, groupe2);
  const Cardinal seul = Service(B, M2, 0, Gr, 6);
  struct Cas {
    Cardinal Service, Simulation, Periode, Jeu, Relation;
    Word Coefficient;
  };
  for (const Cas& k : {Cas{S, 0, t1, 0, defaut, 512},
                       Cas{S, 0, t2, 0, defaut, 512},  // the second trimester reads the first one's
                       Cas{S, 0, annee, 0, defaut, 512}, Cas{S, 0, 0, 0, defaut, 512},
                       Cas{S, 0, utilisateur, 0, libre, 1024}, Cas{S, 0, t1, 3, jeu, 768}, Cas{S, 0, t1, 4, 0, 256},
                       // A simulation: the subject's record whatever its class, set or period.
                       Cas{S, 7, t2, 3, simulation, 300}, Cas{rattache, 7, t1, 0, simulation, 300},
                       Cas{S, 8, t1, 0, 0, 256},
                       // Group services: one record for every child, or none.
                       Cas{groupe, 0, t1, 0, 0, 256}, Cas{groupe2, 0, t1, 0, defaut, 512},
                       Cas{groupe2, 0, t1, 3, 0, 256}, Cas{seul, 0, t1, 0, 0, 256}, Cas{9999, 0, t1, 0, 0, 256}}) {
    EXPECT_EQ(R.GetRelationCoefficientGeneral(k.Service, k.Simulation, k.Periode, k.Jeu), k.Relation)
        << k.Service << " " << k.Periode;
    EXPECT_EQ(R.GetCoefficientGeneralDuService(k.Service, k.Simulation, k.Periode, k.Jeu), k.Coefficient);
  }
}

}  // namespace RequetesDevoirCoefficientTest
}  // namespace ql
