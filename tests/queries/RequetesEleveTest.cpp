// Membership over dates: classes and groups of a pupil, pupils of a class or a group, ties
// between several memberships, intervals merged a day apart, the groups of a class through its
// pupils and the grading rhythm of a group.
#include <gtest/gtest.h>

#include "queries/data/RequetesVer_Eleve.h"
#include "queries/data/RequetesVer_Groupe.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesEleveTest {

using namespace BaseRequetesEssai;
using V = std::vector<Cardinal>;

class RequetesEleveTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TRequetesEleve& Eleves = *Base->RequetesEleve;
  TRequetesGroupe& Groupes = *Base->RequetesGroupe;
  const TDateTime Debut = Date(2025, 9, 1), Fin = Date(2026, 7, 3);

  Cardinal DansClasse(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return Relation(*Base, TypeGenreRessource::Classe, AClasse, AEleve, ADebut, AFin);
  }
  Cardinal DansGroupe(Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return Relation(*Base, TypeGenreRessource::Groupe, AGroupe, AEleve, ADebut, AFin);
  }
};

TEST_F(RequetesEleveTest, CreeesParLaBaseDansLEdition) {
  EXPECT_NE(dynamic_cast<TRequetesEleveVer*>(Base->RequetesEleve), nullptr);
  EXPECT_NE(dynamic_cast<TRequetesGroupeVer*>(Base->RequetesGroupe), nullptr);
}

TEST_F(RequetesEleveTest, ChangementDeClasseEnCoursDAnnee) {
  const Cardinal c5 = Classe(*Base, u"5A"), c7 = Classe(*Base, u"7A");
  const Cardinal paul = Eleve(*Base, u"MARTIN"), lea = Eleve(*Base, u"DURAND");
  DansClasse(c5, paul, Debut, Date(2026, 1, 31));
  DansClasse(c7, paul, Date(2026, 2, 1), Fin);
  DansClasse(c5, lea, Debut, Fin);
  EXPECT_EQ(Eleves.GetClasseDeLEleveALaDate(paul, Date(2026, 1, 15)), c5);
  EXPECT_EQ(Eleves.GetClasseDeLEleveALaDate(paul, Date(2026, 2, 15)), c7);
  EXPECT_EQ(Eleves.GetClasseDeLEleveALaDate(paul, Date(2026, 8, 15)), 0u);
  EXPECT_EQ(Eleves.GetDerniereClasseDeLEleve(paul), c7);
  EXPECT_EQ(Eleves.GetPremiereClasseDeLEleveSurLAnnee(paul), c5);
  EXPECT_EQ(Eleves.GetDateFinPremiereClasse(paul, Debut, Fin), Date(2026, 1, 31));
  EXPECT_EQ(Eleves.GetDateEntreeDerniereClasse(paul, Debut, Fin), Date(2026, 2, 1));
  EXPECT_EQ(Eleves.GetDateSortieDerniereClasse(paul, Debut, Fin), Fin);
  V v;
  Eleves.GetElevesRestesDansLaClasseSurLAnnee(c5, v);
  EXPECT_EQ(v, V{lea});
  Eleves.GetElevesDeLaClasseSurLAnnee(c5, v);
  EXPECT_EQ(v, (V{paul, lea}));
  Eleves.GetClassesDeLEleveSurLAnnee(paul, v);
  EXPECT_EQ(v, (V{c5, c7}));
  EXPECT_EQ(Eleves.NombreElevesDeLaClasse(c7, Debut, Fin), 1);
  EXPECT_TRUE(Eleves.EleveEstDansLaClasseALaDate(paul, c7, Date(2026, 2, 1)));
  EXPECT_FALSE(Eleves.EleveEstDansLaClasseALaDate(paul, c7, Date(2026, 1, 31)));
  // Record number 0 names nothing.
  EXPECT_EQ(Eleves.GetClasseDeLEleveALaDate(0, Date(2026, 1, 15)), 0u);
  Eleves.GetElevesDeLaClasse(0, v, Debut, Fin);
  EXPECT_TRUE(v.empty());
}

TEST_F(RequetesEleveTest, BornesDeLaPeriodeComprises) {
  const Cardinal c = Classe(*Base, u"4B"), e = Eleve(*Base, u"PETIT");
  DansClasse(c, e, Debut, Date(2025, 10, 10));
  struct Cas {
    TDateTime De, A;
    bool Dedans;
  };
  for (const Cas& k : {Cas{Date(2025, 10, 10), Date(2025, 12, 1), true},   // ends on the first day
                       Cas{Date(2025, 10, 11), Date(2025, 12, 1), false},  // ended the day before
                       Cas{Date(2025, 8, 1), Date(2025, 9, 1), true},      // starts on the last day
                       Cas{Date(2025, 8, 1), Date(2025, 8, 31), false}}) {
    EXPECT_EQ(Eleves.EleveEstDansLaClasse(e, c, k.De, k.A), k.Dedans) << k.De.Valeur;
  }
}

TEST_F(RequetesEleveTest, IntervallesRegroupesAUnJourPres) {
  const Cardinal c = Classe(*Base, u"3C"), un = Eleve(*Base, u"UN"), deux = Eleve(*Base, u"DEUX");
  DansClasse(c, un, Debut, Date(2026, 3, 10));
  DansClasse(c, un, Date(2026, 3, 11), Fin);
  DansClasse(c, deux, Debut, Date(2026, 3, 10));
  DansClasse(c, deux, Date(2026, 3, 12), Fin);
  TypeListeIntervalDatetime i;
  ASSERT_TRUE(Eleves.GetIntervallesDansLaClasse(un, c, i, false, Debut, Fin));
  ASSERT_EQ(i.Count(), 1);
  EXPECT_EQ(i.Element(0), (TypeIntervalDatetime{Debut, Fin}));
  ASSERT_TRUE(Eleves.GetIntervallesDansLaClasse(deux, c, i, false, Debut, Fin));
  EXPECT_EQ(i.Count(), 2);
  // Clamped to the period asked.
  ASSERT_TRUE(Eleves.GetIntervallesDansLaClasse(un, c, i, true, Date(2026, 1, 5), Date(2026, 1, 9)));
  EXPECT_EQ(i.Element(0), (TypeIntervalDatetime{Date(2026, 1, 5), Date(2026, 1, 9)}));
  TDateTime premiere, derniere;
  EXPECT_TRUE(Eleves.GetBornesDansLaClasse(deux, c, premiere, derniere, false, Debut, Fin));
  EXPECT_EQ(premiere, Debut);
  EXPECT_EQ(derniere, Fin);
  EXPECT_FALSE(Eleves.GetBornesDansLaClasse(deux, c, premiere, derniere, false, Date(2026, 8, 1), Date(2026, 8, 2)));
  TypeDomaine domaine;
  Eleves.GetDomaineDansLaClasse(un, c, domaine, true, Debut, Date(2025, 9, 20));
  TypeDomaine attendu;
  attendu.InclureIntervalle(1, 3);
  EXPECT_EQ(domaine, attendu);
}

TEST_F(RequetesEleveTest, GroupesSelonLOption) {
  const Cardinal e = Eleve(*Base, u"BLANC");
  const Cardinal g = Groupe(*Base, u"LATIN"), gTym = Groupe(*Base, u"ALL2", true);
  DansGroupe(g, e, Debut, Fin);
  DansGroupe(gTym, e, Debut, Fin);
  V v;
  Eleves.GetGroupesDeLEleveSurLAnnee(e, 1, v);
  EXPECT_EQ(v, V{g});
  Eleves.GetGroupesDeLEleveSurLAnnee(e, 3, v);
  EXPECT_EQ(v, V{gTym});
  Eleves.GetGroupesDeLEleveSurLAnnee(e, 0, v);
  EXPECT_EQ(v, (V{g, gTym}));
  EXPECT_TRUE(Eleves.EleveEstDansLeGroupeSurLAnnee(e, g));
  EXPECT_EQ(Eleves.NombreElevesDuGroupeSurLAnnee(g, 0), 1);
  // Before the first week of the year the week domain is empty: not in the group.
  EXPECT_FALSE(Eleves.EleveEstDansLeGroupe(e, g, Date(2025, 8, 1), Date(2025, 8, 20)));
}

TEST_F(RequetesEleveTest, AucunePartieDeClasseDansLEdition) {
  const Cardinal e = Eleve(*Base, u"NOIR");
  V v{99};
  Eleves.GetPartiesDeLEleveSurLAnnee(e, 0, v);
  EXPECT_TRUE(v.empty());
  v = {99};
  Eleves.GetElevesDeLaPartie(1, v, Debut, Fin);
  EXPECT_TRUE(v.empty());
  TDateTime premiere, derniere;
  EXPECT_FALSE(Eleves.GetBornesDansLaPartie(e, 1, premiere, derniere, false, Debut, Fin));
  EXPECT_EQ(premiere.Valeur, Requetes_Eleve::DateMax);
  EXPECT_EQ(derniere.Valeur, 0.0);
  TypeDomaine d = TypeDomaine::Plein();
  Eleves.GetDomaineDansLaPartie(e, 1, d, false, Debut, Fin);
  EXPECT_TRUE(d.EstVide());
  EXPECT_FALSE(Eleves.EleveEstDansRessource(e, TypeGenreRessource::PartieDivision, Debut, Fin, 1));
  EXPECT_TRUE(Eleves.MemesPartiesDeClasse(e, Eleve(*Base, u"GRIS")));
  EXPECT_TRUE(Eleves.PartiesConformesALaClasse(1, TypeDomaine::Plein()));
}

TEST_F(RequetesEleveTest, GroupesDUneClasseParSesEleves) {
  const Cardinal c1 = Classe(*Base, u"6A"), c2 = Classe(*Base, u"6B", TypeGenreNotation::Semestrielle);
  const Cardinal g = Groupe(*Base, u"ESP"), autre = Groupe(*Base, u"ITA"), vide = Groupe(*Base, u"VIDE");
  const Cardinal a = Eleve(*Base, u"A"), b = Eleve(*Base, u"B");
  DansClasse(c1, a, Debut, Date(2026, 1, 31));
  DansClasse(c2, a, Date(2026, 2, 1), Fin);
  DansClasse(c1, b, Debut, Fin);
  DansGroupe(g, a, Date(2026, 2, 10), Fin);  // only while a is in 6B
  DansGroupe(autre, b, Debut, Fin);
  DansGroupe(g, b, Debut, Fin);
  V v;
  Groupes.GetGroupesDeLaClasseSurLAnnee(c2, v);
  EXPECT_EQ(v, V{g});
  Groupes.GetGroupesDeLaClasseSurLAnnee(c1, v);
  EXPECT_EQ(v, (V{g, autre}));
  Groupes.GetClassesDuGroupeSurLAnnee(g, v);
  EXPECT_EQ(v, (V{c1, c2}));
  EXPECT_TRUE(Groupes.GroupeEstDeLaClasse(g, c2));
  EXPECT_FALSE(Groupes.GroupeEstDeLaClasse(autre, c2));
  EXPECT_FALSE(Groupes.GroupeEstDeLaClasse(0, c2));
  // Pupils of the class in the group while in the class: a joined the group after leaving 6A.
  Eleves.GetElevesDeLaClasseDansLeGroupeSurLAnnee(c1, g, v);
  EXPECT_EQ(v, V{b});
  EXPECT_TRUE(Eleves.EleveEstDansLaClassePendantLeGroupe(a, c2, Debut, Fin, g));
  EXPECT_FALSE(Eleves.EleveEstDansLaClassePendantLeGroupe(a, c1, Debut, Fin, g));
  struct Cas {
    Cardinal Groupe;
    TypeGenreNotation Genre;
  };
  for (const Cas& k : {Cas{autre, TypeGenreNotation::Trimestrielle}, Cas{g, TypeGenreNotation::Multiple},
                       Cas{vide, TypeGenreNotation::Aucun}})
    EXPECT_EQ(Groupes.GetGenreNotationDuGroupeSurLAnnee(k.Groupe), k.Genre) << k.Groupe;
  bool partition = true, parEleves = false;
  TypeDomaine d = TypeDomaine::Plein();
  TypeDescripteurPartition descr;
  Groupes.GetInfosPartition(partition, parEleves, d, descr);
  EXPECT_FALSE(partition);
  EXPECT_TRUE(parEleves);
  EXPECT_TRUE(d.EstVide());
  EXPECT_EQ(descr.Genre, 1);
}

}  // namespace RequetesEleveTest
}  // namespace ql
