// Grading periods and the current period choice over a base with its six predefined periods.
#include <gtest/gtest.h>

#include <vector>

#include "business/rules/VerPeriodeNotation.h"
#include "platform/rtl/DateTime.h"
#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/RelationsPeriodeClasseEssai.h"

namespace PeriodesNotationTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerPeriodeNotation;
using GN = TypeGenreNotation;
using GP = TypeGenrePeriodeNotation;
using PO = TypePeriodeNotationOfficielle;

class PeriodesNotation : public ::testing::Test {
 protected:
  void SetUp() override {
    V::Reinitialiser();
    TParametresAnnee& annee = *B.Base->ParametresAnnee;
    annee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
    annee.InitialiserDatesPeriodes();
    Debut = annee.PremiereDate().Valeur;
    Fin = annee.DerniereDate().Valeur;
    for (PO p : {PO::PremierTrimestre, PO::SecondTrimestre, PO::TroisiemeTrimestre, PO::PremierSemestre, PO::SecondSemestre})
      E[std::size_t(p)] = annee.DateDebutPeriode(p).Valeur;
    struct P {
      const char16_t* Libelle;
      GN Genre;
      Byte Rang;
    };
    const P predefinies[] = {{u"Trimestre 1", GN::Trimestrielle, 0}, {u"Trimestre 2", GN::Trimestrielle, 1},
                             {u"Trimestre 3", GN::Trimestrielle, 2}, {u"Semestre 1", GN::Semestrielle, 0},
                             {u"Semestre 2", GN::Semestrielle, 1},   {u"Annuelle", GN::Annuelle, 0}};
    TXiPeriodeNotation* t = B.Base->XiPeriodeNotation;
    for (Integer k = 0; k < 6; ++k) {
      const P& p = predefinies[k];
      const Cardinal n = BaseCouranteEssai::Creer<TypePeriodeNotation>(t, [&](TypePeriodeNotation& r) {
        r.Libelle = p.Libelle;
        r.OrigineCreation = TypeOrigineCreationPeriodeNotation(k + 1);
        r.InfosPeriodeNotation.GenreNotation = p.Genre;
        r.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle(p.Genre == GN::Trimestrielle ? p.Rang : 0);
        r.InfosPeriodeNotation.NotationSemestrielle = TypeNotationSemestrielle(p.Genre == GN::Semestrielle ? p.Rang : 0);
      });
      t->DeclarerPeriodePredefinie(n);
      t->AffecterPeriodePredefinie(n, k);
    }
    Utilisateur = BaseCouranteEssai::Creer<TypePeriodeNotation>(t, [&](TypePeriodeNotation& r) {
      r.Libelle = u"Brevet blanc";
      r.OrigineCreation = TypeOrigineCreationPeriodeNotation::OCPN_Expl_BrevetBlanc;
      r.InfosPeriodeNotation.GenreNotation = GN::Trimestrielle;
      r.DateDebut = TDateTime(Debut + 10);
    });
  }
  void TearDown() override { V::Reinitialiser(); }

  BaseCouranteEssai B;
  double Debut = 0, Fin = 0;
  double E[5] = {};
  Cardinal Utilisateur = 0;
};

TEST_F(PeriodesNotation, PeriodeDUneDateSelonLeRythme) {
  struct Cas {
    GN Genre;
    double Date;
    Cardinal Numero;
    PO Officielle;
  };
  const Cas cas[] = {
      {GN::Trimestrielle, Debut - 1, 0, PO::PeriodeContinue},  // before the year
      {GN::Trimestrielle, Debut, 1, PO::PremierTrimestre},
      {GN::Trimestrielle, E[0], 1, PO::PremierTrimestre},      // the boundary still belongs to the first
      {GN::Trimestrielle, E[0] + 1, 2, PO::SecondTrimestre},
      {GN::Trimestrielle, E[1] + 1, 3, PO::TroisiemeTrimestre},
      {GN::Trimestrielle, Fin, 0, PO::PeriodeContinue},        // the last day is outside
      {GN::Semestrielle, E[3], 4, PO::PremierSemestre},
      {GN::Semestrielle, E[3] + 1, 5, PO::SecondSemestre},
      {GN::Annuelle, Debut + 5, 6, PO::PeriodeContinue},
      {GN::Multiple, Debut + 5, 0, PO::PeriodeContinue},
      {GN::Aucun, Debut + 5, 0, PO::PeriodeContinue},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(c.Genre, TDateTime(c.Date)), c.Numero) << int(c.Genre) << " " << c.Date;
    EXPECT_EQ(TPeriodeNotation::GetPeriodeOfficielle(c.Genre, TDateTime(c.Date)), c.Officielle);
  }
  // A predefined period whose label changed is no longer found by date.
  TypePeriodeNotation p;
  B.Base->XiPeriodeNotation->Lire(2, p);
  p.Libelle = u"Deuxième trimestre";
  B.Base->XiPeriodeNotation->Modifier(2, &p);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(GN::Trimestrielle, TDateTime(E[0] + 1)), 0u);
}

TEST_F(PeriodesNotation, DatesDesPeriodesRemplies) {
  struct Cas {
    Cardinal Numero;
    TypeChoixNotation Choix;
    double Debut, Fin;
  };
  const Cas cas[] = {
      {0, TypeChoixNotation::AnneeComplete, Debut, Fin},
      {1, TypeChoixNotation::NotationParDefaut, Debut, E[0] - 1},
      {2, TypeChoixNotation::NotationParDefaut, E[0], E[1] - 1},
      {3, TypeChoixNotation::NotationParDefaut, E[1], Fin},  // the last trimester includes the last day
      {4, TypeChoixNotation::NotationParDefaut, Debut, E[3] - 1},
      {5, TypeChoixNotation::NotationParDefaut, E[3], Fin},
      {6, TypeChoixNotation::NotationParDefaut, Debut, Fin},
      {7, TypeChoixNotation::ParPeriode, Debut + 10, Fin},   // its own start, the year's end
  };
  Parcours::Acceder(B.Base->XiPeriodeNotation, 2);
  for (const Cas& c : cas) {
    const TypePeriodeNotationCalcul r = V::RemplirPeriodeNotationCalcul(c.Numero);
    EXPECT_EQ(r.ChoixNotation, c.Choix) << c.Numero;
    EXPECT_EQ(r.DateDebutNotation.Valeur, c.Debut) << c.Numero;
    EXPECT_EQ(r.DateFinNotation.Valeur, c.Fin) << c.Numero;
  }
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiPeriodeNotation), 2u);  // cursor restored
}

TEST_F(PeriodesNotation, InitialisationDuChoixCourant) {
  // (S2, T3): the second semester is current, the third trimester remembered for its rhythm.
  const Cardinal s2t3[] = {5, 3};
  V::InitialiserPeriodeNotationCourante(s2t3);
  EXPECT_EQ(V::NumeroPeriodeNotationCourante(), 5u);
  EXPECT_EQ(V::GenreNotationCourant(), GN::Semestrielle);
  EXPECT_EQ(V::ChoixNotationCourant(), TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(V::ChoixParNotation(GN::Trimestrielle), 4u);
  EXPECT_EQ(V::ChoixParNotation(GN::Semestrielle), 3u);
  EXPECT_EQ(TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(GN::Trimestrielle), 3u);
  EXPECT_EQ(V::PeriodeNotationCalculCourante().DateDebutNotation.Valeur, E[3]);
  EXPECT_EQ(V::CouleursPeriodes(), (std::array<Integer, 3>{14852834, 5697528, 14865058}));

  // (T1) resets every remembered choice.
  const Cardinal t1[] = {1};
  V::InitialiserPeriodeNotationCourante(t1);
  EXPECT_EQ(V::NumeroPeriodeNotationCourante(), 1u);
  EXPECT_EQ(V::ChoixParNotation(GN::Trimestrielle), 2u);
  EXPECT_EQ(V::ChoixParNotation(GN::Semestrielle), 2u);

  V::InitialiserPeriodeNotationCourante({});
  EXPECT_EQ(V::NumeroPeriodeNotationCouranteDuGenre(GN::Trimestrielle), 1u);
  EXPECT_EQ(V::NumeroPeriodeNotationCouranteDuGenre(GN::Aucun), 0u);
}

TEST_F(PeriodesNotation, RythmesEtConversions) {
  struct Cas {
    GN Genre;
    Cardinal Numero;
    bool Attendu;
  };
  for (const Cas& c : {Cas{GN::Annuelle, 6, true}, Cas{GN::Annuelle, 5, false}, Cas{GN::Annuelle, 0, true},
                       Cas{GN::Trimestrielle, 3, true}, Cas{GN::Trimestrielle, 4, false}, Cas{GN::Trimestrielle, 7, true},
                       Cas{GN::Semestrielle, 4, true}, Cas{GN::Semestrielle, 6, false}, Cas{GN::Multiple, 4, true}})
    EXPECT_EQ(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(c.Genre, c.Numero), c.Attendu);
  const Cardinal attendus[] = {0, 2, 3, 4, 2, 3, 1, 0};
  for (Cardinal n = 0; n <= 7; ++n)
    EXPECT_EQ(TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(n), attendus[n]) << n;
  EXPECT_TRUE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(6));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(7));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(99));
  EXPECT_EQ(V::RangPeriodeDansSonRythme(3), 3);
  EXPECT_TRUE(V::EstDernierePeriodeDuRythme(5));
  EXPECT_FALSE(V::EstDernierePeriodeDuRythme(4));
  EXPECT_EQ(V::StrTrimestre(TypeNotationTrimestrielle::Trimestre2), u"Trimestre 2");
}

TEST_F(PeriodesNotation, ComparaisonDesChoix) {
  TypePeriodeNotationCalcul a = V::ConstruirePeriodeNotationCalcul(TypeChoixNotation::ParPeriode, 7, {}, {});
  TypePeriodeNotationCalcul b = a;
  b.NumeroPeriodeNotation = 99;  // another period with the same rhythm bytes compares equal
  EXPECT_EQ(V::ComparerPeriodesNotationCalcul(a, b), 0);
  const auto t1 = V::RemplirPeriodeNotationCalcul(1), t2 = V::RemplirPeriodeNotationCalcul(2);
  EXPECT_EQ(V::ComparerPeriodesNotationCalcul(t1, t2), -1);
  EXPECT_EQ(V::ComparerPeriodesNotationCalcul(t2, t1), 1);
  const auto d1 = V::ConstruirePeriodeNotationCalcul(TypeChoixNotation::EntreDates, 0, TDateTime(10), TDateTime(20));
  const auto d2 = V::ConstruirePeriodeNotationCalcul(TypeChoixNotation::EntreDates, 0, TDateTime(10), TDateTime(21));
  EXPECT_EQ(V::ComparerPeriodesNotationCalcul(d1, d2), -1);
  EXPECT_EQ(V::ComparerPeriodesNotationCalcul(d1, t1), 1);  // EntreDates (3) after NotationParDefaut (2)
}

TEST_F(PeriodesNotation, LesPeriodesPredefiniesSontLesArticlesUnASix) {
  EXPECT_NO_THROW(V::VerifierPeriodesPredefinies(*B.Base));
  B.Base->XiPeriodeNotation->AffecterPeriodePredefinie(0, 2);  // an undeclared kind passes
  EXPECT_NO_THROW(V::VerifierPeriodesPredefinies(*B.Base));
  B.Base->XiPeriodeNotation->AffecterPeriodePredefinie(Utilisateur, 2);
  EXPECT_THROW(V::VerifierPeriodesPredefinies(*B.Base), Exception);
}

TEST_F(PeriodesNotation, SauvegardeUniqueDuChoix) {
  const Cardinal t2[] = {2};
  V::InitialiserPeriodeNotationCourante(t2);
  V::SauverPeriodeNotationCourante();
  V::SetNumeroPeriodeNotationCourante(6);
  V::SetChoixNotationCourant(TypeChoixNotation::TousLesDevoirs);
  V::RestaurerPeriodeNotationCourante();
  EXPECT_EQ(V::NumeroPeriodeNotationCourante(), 2u);
  EXPECT_EQ(V::ChoixNotationCourant(), TypeChoixNotation::NotationParDefaut);
}

TEST_F(PeriodesNotation, PeriodeCorrespondantAuChoixCourant) {
  const Cardinal t2[] = {2};
  V::InitialiserPeriodeNotationCourante(t2);  // trimestrial choice, second trimester
  EXPECT_TRUE(V::PeriodeCorrespondAuChoixCourant(2, true));
  EXPECT_FALSE(V::PeriodeCorrespondAuChoixCourant(1, true));
  EXPECT_FALSE(V::PeriodeCorrespondAuChoixCourant(4, true));   // other rhythm, strict
  EXPECT_TRUE(V::PeriodeCorrespondAuChoixCourant(4, false));   // the semester remembered (2) is its first
  EXPECT_FALSE(V::PeriodeCorrespondAuChoixCourant(5, false));
  EXPECT_FALSE(V::PeriodeCorrespondAuChoixCourant(0, false));
  EXPECT_FALSE(V::PeriodeCorrespondAuChoixCourant(99, false));
}

TEST_F(PeriodesNotation, SemaineCouranteSelonLHorloge) {
  TBoucleEvenementsManuelle boucle;
  TBoucleEvenements* precedente = BoucleEvenements::Definir(&boucle);
  const TParametresGrille& grille = *B.Base->ParametresGrille;
  for (const double jour : {Debut + 9, Debut + 3, Debut, Debut + 100}) {
    boucle.DefinirHeure(TDateTime(jour + 0.5));
    TDateTime d, f;
    V::DatesSemaineCourante(d, f);
    EXPECT_EQ(grille.JourDeLaDate(d) == 0 || d.Valeur == Debut, true) << jour;  // a week's first day or the year's
    EXPECT_LE(d.Valeur, jour);
    EXPECT_GT(d.Valeur, jour - 7);
    EXPECT_EQ(f.Valeur, d.Valeur + 6);
  }
  const double dernier = B.Base->ParametresAnnee->DerniereDateGrille().Valeur;
  boucle.DefinirHeure(TDateTime(dernier + 30));
  TDateTime d, f;
  V::DatesSemaineCourante(d, f);
  EXPECT_EQ(d.Valeur, dernier - 7);
  EXPECT_EQ(f.Valeur, dernier - 1);
  BoucleEvenements::Definir(precedente);
}

TEST_F(PeriodesNotation, DevoirDansLaPeriodeCourante) {
  const Cardinal classe = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal vide = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal eleve = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
  BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    r.NumeroEleve = eleve;
    r.DateFin = TDateTime(TXiRelationRessourceEleve::DateSansFin);
  });
  const Cardinal matiere = BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"M"; });
  const Cardinal service = BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
    s.NumeroMatiere = matiere;
    s.NumeroClasse = classe;
  });
  const Cardinal devoir = BaseCouranteEssai::Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) {
    d.DateDevoir = TDateTime(E[0] + 5);
  });
  BaseCouranteEssai::Creer<TypeRelationDevoirService>(B.Base->XiRelationDevoirService, [&](TypeRelationDevoirService& r) {
    r.NumeroDevoir = devoir;
    r.NumeroService = service;
    r.NumeroPeriodeNotationPrincipale = 2;
  });
  Parcours::Acceder(B.Base->XiDevoir, devoir);
  const Cardinal t2[] = {2}, t1[] = {1};
  V::InitialiserPeriodeNotationCourante(t2);
  EXPECT_TRUE(V::DevoirCourantDansPeriodeCourante(nullptr));
  EXPECT_TRUE(V::DevoirCourantDansPeriodeCouranteStrict(&classe));  // a pupil of the class on the day
  EXPECT_FALSE(V::DevoirCourantDansPeriodeCourante(&vide));        // another class
  const Cardinal aucune = 0;
  EXPECT_TRUE(V::DevoirCourantDansPeriodeCourante(&aucune));        // the service's class then
  V::InitialiserPeriodeNotationCourante(t1);
  EXPECT_FALSE(V::DevoirCourantDansPeriodeCourante(nullptr));
}

TEST_F(PeriodesNotation, CorrectionDesRelationsPeriodeClasse) {
  IPtr<TRelationsPeriodeClasseEssai> service(Construire<TRelationsPeriodeClasseEssai>(B.Base->XiRelationPeriodeNotationClasse));
  B.Recenser<IServiceRelationPeriodeNotationClasse>(static_cast<IServiceRelationPeriodeNotationClasse*>(service.get()));
  const Cardinal c1 = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  const Cardinal c2 = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
  service->ClasseRefusee = c2;
  V::CorrigerRelationsPeriodeNotationClasse(false);  // without the option: nothing
  EXPECT_EQ(service->Appels.size(), 0u);
  V::CorrigerRelationsPeriodeNotationClasse(true);
  EXPECT_EQ(service->Appels.size(), 14u);  // 7 periods, 2 classes; the refusals do not stop the walk
  EXPECT_NE(B.Base->XiRelationPeriodeNotationClasse->ChercherRelation(c1, 7), 0u);
  EXPECT_EQ(B.Base->XiRelationPeriodeNotationClasse->ChercherRelation(c2, 7), 0u);
  service->Appels.clear();
  V::CorrigerRelationsPeriodeNotationClasse(true);
  EXPECT_EQ(service->Appels.size(), 7u);  // only the pairs still without relation
}

TEST_F(PeriodesNotation, DatesDesPeriodesDUneClasseSelonSonRythme) {
  TXiClasse* classes = B.Base->XiClasse;
  const auto classe = [&](GN AGenre) {
    return BaseCouranteEssai::Creer<TypeClasse>(classes, [&](TypeClasse& c) { c.GenreNotation = AGenre; });
  };
  const auto cloture = [&](Cardinal AClasse, Cardinal APeriode, double ADate) {
    BaseCouranteEssai::Creer<TypeRelationPeriodeNotationClasse>(
        B.Base->XiRelationPeriodeNotationClasse, [&](TypeRelationPeriodeNotationClasse& r) {
          r.NumeroClasse = AClasse;
          r.NumeroPeriodeNotation = APeriode;
          r.DateClotureVS = TDateTime(ADate);
        });
  };
  const Cardinal tri = classe(GN::Trimestrielle), sem = classe(GN::Semestrielle), an = classe(GN::Annuelle);
  cloture(tri, 1, E[0] - 3);
  cloture(tri, 2, E[1] - 3);  // no relation with the third trimester
  cloture(sem, 4, E[3] - 3);
  cloture(sem, 5, Fin);
  cloture(an, 6, Fin - 1);
  Parcours::Acceder(B.Base->XiPeriodeNotation, 3);
  struct Cas {
    Cardinal Periode, Classe;
    double Debut, Fin;
  };
  const Cas cas[] = {
      {1, tri, Debut, E[0] - 3},       {2, tri, E[0] - 2, E[1] - 3},  // from the class's own closing dates
      {3, tri, E[1] - 2, E[1] - 2},    // no relation: the end is 0, hence the start
      {4, tri, Debut, E[0] - 3},       {6, tri, Debut, E[0] - 3},  {5, tri, E[0] - 2, E[1] - 3},
      {0, tri, 0, 0},                  // no period: nothing to date
      {1, sem, Debut, E[3] - 3},       {3, sem, E[3] - 2, Fin},    {0, sem, Debut, E[3] - 3},
      {2, an, Debut, Fin - 1},         {0, an, Debut, Fin - 1},
      {Utilisateur, tri, Debut + 10, Fin},  // a period of its own keeps its dates
      {2, 999, Debut, Fin},            // no such class: the whole year
  };
  for (const Cas& c : cas) {
    TDateTime debut, fin;
    V::DatesPeriodeNotationDeLaClasse(c.Periode, c.Classe, debut, fin);
    EXPECT_EQ(debut.Valeur, c.Debut) << c.Periode << " " << c.Classe;
    EXPECT_EQ(fin.Valeur, c.Fin) << c.Periode << " " << c.Classe;
  }
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiPeriodeNotation), 3u);
}

TEST_F(PeriodesNotation, PeriodesPredefiniesEncoreOuvertes) {
  TXiClasse* classes = B.Base->XiClasse;
  const auto classe = [&](GN AGenre) {
    return BaseCouranteEssai::Creer<TypeClasse>(classes, [&](TypeClasse& c) { c.GenreNotation = AGenre; });
  };
  const auto relation = [&](Cardinal AClasse, Cardinal APeriode, bool ANotes, bool AApp) {
    BaseCouranteEssai::Creer<TypeRelationPeriodeNotationClasse>(
        B.Base->XiRelationPeriodeNotationClasse, [&](TypeRelationPeriodeNotationClasse& r) {
          r.NumeroClasse = AClasse;
          r.NumeroPeriodeNotation = APeriode;
          r.NoteCloturee = ANotes;
          r.AppCloturee = AApp;
        });
  };
  const Cardinal matiere = BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"M"; });
  const auto service = [&](Cardinal AClasse) {
    BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.NumeroMatiere = matiere;
      s.NumeroClasse = AClasse;
    });
  };
  EXPECT_EQ(V::ListePeriodesPredefiniesOuvertes(), std::vector<Cardinal>{});  // no class, no relation
  const Cardinal premiere = classe(GN::Trimestrielle);
  ASSERT_EQ(premiere, 1u);  // the number of the empty class
  service(premiere);
  relation(premiere, 1, false, false);
  const Cardinal tri = classe(GN::Trimestrielle), sem = classe(GN::Semestrielle);
  service(tri);
  relation(tri, 1, true, false);   // marks closed
  relation(tri, 2, false, true);   // appreciations closed
  relation(tri, 3, false, false);
  relation(tri, 4, false, false);  // a semester does not fit a trimestrial class
  relation(sem, 5, false, false);  // a class without services
  EXPECT_EQ(V::ListePeriodesPredefiniesOuvertes(), std::vector<Cardinal>{3});
  service(sem);
  EXPECT_EQ(V::ListePeriodesPredefiniesOuvertes(), (std::vector<Cardinal>{3, 5}));
}

}  // namespace PeriodesNotationTest
