// Places of the week grid: the three numberings, times of day, half-days, worked days, the
// searches for a worked day and the holiday weeks of a course place.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Places.h"
#include "tables/tables/TableKel_JourFerie.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesPlacesTest {

using BaseRequetesEssai::Date;

class RequetesPlacesTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = BaseRequetesEssai::CreerBase();
  TRequetesPlaces& Places = *Base->RequetesPlaces;

  void AjouterFerie(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie j{0, ADebut, AFin, u"Férié"};
    Base->XiJourFerie->Creer(j);
  }
  static TDateTime Heure(Word H, Word M, Word S = 0) { return EncodeTime(H, M, S, 0); }
};

TEST_F(RequetesPlacesTest, CreeeParLaBaseAvecSesEntrees) {
  ASSERT_NE(Base->RequetesPlaces, nullptr);
  EXPECT_EQ(Places.NombrePlacesParJour(), 20u);
  EXPECT_EQ(Places.NombreJoursOuvres(), 6u);
}

TEST_F(RequetesPlacesTest, PlacesDeLAnneeEnSemainesEtPlacesOuvrees) {
  struct Cas {
    Cardinal Place;
    Cardinal PlaceOuvree;
    Cardinal Semaine;
    bool Ouvree;
    Integer Jour;
  };
  // P = 20, Monday to Saturday worked: W = 140, no place N * P = 120.
  for (const Cas& c : {Cas{125, 120, 1, false, 6}, Cas{140, 0, 2, true, 0}, Cas{165, 25, 2, true, 1},
                       Cas{0, 0, 1, true, 0}, Cas{119, 119, 1, true, 5}}) {
    Cardinal ouvree = 999, semaine = 999;
    EXPECT_EQ(Places.GetPlaceEtSemaine(c.Place, ouvree, semaine), c.Ouvree) << c.Place;
    EXPECT_EQ(ouvree, c.PlaceOuvree) << c.Place;
    EXPECT_EQ(semaine, c.Semaine) << c.Place;
    EXPECT_EQ(Places.GetJourDePlace(c.Place), c.Jour) << c.Place;
    if (c.Ouvree) {
      EXPECT_EQ(Places.GetPlaceDansSemaine(ouvree, semaine), c.Place);
    }
  }
  Cardinal semaine = 0, placeSemaine = 0;
  Places.GetSemaineDePlace(165, semaine, placeSemaine);
  EXPECT_EQ(semaine, 2u);
  EXPECT_EQ(placeSemaine, 25u);
  EXPECT_EQ(Places.GetDateDePlace(165), Date(2025, 9, 9));
  EXPECT_EQ(Places.GetPremierePlaceDuJour(Date(2025, 9, 9)), 160u);
  EXPECT_EQ(Places.GetDateDePlaceOuvree(25, 2), Date(2025, 9, 9));
  // Before the first day of week 1 there is no place: never a wrapped number.
  EXPECT_EQ(Places.GetPremierePlaceDuJour(Date(2025, 8, 20)), 0u);
}

TEST_F(RequetesPlacesTest, PlacesOuvreesAvecUnMercrediFerme) {
  Base->ParametresGrille->SetJoursOuvres({true, true, false, true, true, true, false});
  // The third worked day is Thursday.
  EXPECT_EQ(Places.PlaceOuvreeEnPlaceSemaine(2 * 20), 3u * 20);
  EXPECT_EQ(Places.PlaceOuvreeEnPlaceSemaine(2 * 20 + 7), 3u * 20 + 7);
  bool ouvree = true;
  EXPECT_EQ(Places.PlaceSemaineEnPlaceOuvree(2 * 20 + 3, ouvree), 5u * 20);
  EXPECT_FALSE(ouvree);
  EXPECT_EQ(Places.PlaceSemaineEnPlaceOuvree(3 * 20 + 3, ouvree), 2u * 20 + 3);
  EXPECT_TRUE(ouvree);
  EXPECT_EQ(Places.GetJourDeJourOuvre(2 * 20), 3);
  EXPECT_EQ(Places.GetJourDeJourOuvre(5 * 20), 5);  // 5 worked days: rank 5 is none
}

TEST_F(RequetesPlacesTest, PlaceDUneHeure) {
  struct Cas {
    TDateTime Heure;
    Integer Place;
  };
  for (const Cas& c : {Cas{Heure(7, 0), 0}, Cas{Heure(8, 0), 0}, Cas{Heure(8, 29, 59), 0}, Cas{Heure(8, 30), 1},
                       Cas{Heure(13, 10), 10}, Cas{Heure(17, 55), 19}, Cas{Heure(18, 0), 19},  // end of the last place
                       Cas{Heure(23, 0), 19}}) {
    EXPECT_EQ(Places.GetPlaceDeHeure(c.Heure), c.Place) << c.Heure.Valeur;
  }
  // Milliseconds are dropped as the time's text would drop them.
  EXPECT_EQ(Places.GetPlaceDeHeure(TDateTime(Heure(8, 30).Valeur - 0.4 / MSecsPerDay)), 1);
  EXPECT_EQ(Places.GetPlaceDeDateHeure(TDateTime(Date(2025, 9, 9).Valeur + Heure(9, 10).Valeur)), 160u + 2);
}

TEST_F(RequetesPlacesTest, AvantLaPremiereSemaineAucunePlaceRepliee) {
  // A date before the first day of week 1 has no place of its own: place 0, never a wrapped number.
  EXPECT_EQ(Places.GetPlaceDeDateHeure(TDateTime(Date(2025, 8, 29).Valeur + Heure(9, 0).Valeur)), 0u);
  EXPECT_EQ(Places.GetPlaceDeDateHeure(TDateTime(Date(2025, 9, 1).Valeur + Heure(9, 0).Valeur)), 2u);
}

TEST_F(RequetesPlacesTest, HeureDesLibelles) {
  TParametresLibelle& l = *Base->ParametresLibelle;
  const double jour = Date(2025, 9, 2).Valeur;
  // Start: the place's start label; end: the next place's start, the last place's own end.
  EXPECT_DOUBLE_EQ(Places.GetDateHeureDePlace(20 + 3, false).Valeur, jour + Heure(9, 30).Valeur);
  EXPECT_DOUBLE_EQ(Places.GetDateHeureDePlace(20 + 3, true).Valeur, jour + Heure(10, 0).Valeur);
  EXPECT_DOUBLE_EQ(Places.GetDateHeureDePlace(20 + 19, true).Valeur, jour + Heure(17, 55).Valeur);
  struct Cas {
    const char16_t* Texte;
    TDateTime Heure;
  };
  for (const Cas& c : {Cas{u"8h30", Heure(8, 30)}, Cas{u" 9 h 05 ", Heure(9, 5)}, Cas{u"14h", Heure(14, 0)},
                       Cas{u"7", Heure(7, 0)}, Cas{u"midi", TDateTime(0)}, Cas{u"8h3x", TDateTime(0)},
                       Cas{u"25h00", TDateTime(0)}, Cas{u"", TDateTime(0)}}) {
    l.SetStrLibelleHoraire(TypePositionPlage::H_Debut, 5, c.Texte);
    EXPECT_DOUBLE_EQ(Places.GetDateHeureDePlace(20 + 5, false).Valeur, jour + c.Heure.Valeur)
        << StringToUtf8(c.Texte);
  }
}

TEST_F(RequetesPlacesTest, DemiJourneesEtDecalages) {
  EXPECT_FALSE(Places.EstApresMidi(169));
  EXPECT_TRUE(Places.EstApresMidi(170));
  EXPECT_TRUE(Places.EstApresMidi(30));  // a week place too
  EXPECT_EQ(Places.GetPremierePlaceDeDemiJournee(165), 160u);
  EXPECT_EQ(Places.GetDernierePlaceDeDemiJournee(165), 169u);
  EXPECT_EQ(Places.GetPremierePlaceDeDemiJournee(175), 170u);
  EXPECT_EQ(Places.GetDernierePlaceDeDemiJournee(175), 179u);
  struct Cas {
    Cardinal Place;
    Integer Decalage;
    Byte Marge;
    Cardinal Resultat;
  };
  for (const Cas& c : {Cas{165, 50, 0, 180}, Cas{165, -50, 2, 158}, Cas{165, -3, 0, 162}, Cas{165, -6, 0, 160},
                       Cas{0, -50, 2, 0}, Cas{1, -50, 2, 0}}) {  // never below place 0
    EXPECT_EQ(Places.DecalerPlaceDansJour(c.Place, c.Decalage, c.Marge), c.Resultat) << c.Place << " " << c.Decalage;
  }
}

TEST_F(RequetesPlacesTest, JoursOuvresFeriesEtDemiJourneesFermees) {
  AjouterFerie(Date(2025, 11, 11), Date(2025, 11, 11));  // a Tuesday
  Base->ParametresGrille->SetJourLibre(1, 2, true);    // Wednesday afternoon closed
  const TDateTime mardi = Date(2025, 11, 11);
  EXPECT_FALSE(Places.EstJourOuvre(true, mardi));
  EXPECT_TRUE(Places.EstJourOuvre(false, mardi));
  EXPECT_FALSE(Places.EstJourOuvre(false, Date(2025, 9, 7)));   // Sunday
  EXPECT_FALSE(Places.EstJourOuvre(false, Date(2026, 7, 4)));   // after the year
  EXPECT_TRUE(Places.EstDemiJourneeOuvree(TypeDemiJournee::Matin, false, mardi));
  EXPECT_FALSE(Places.EstDemiJourneeOuvree(TypeDemiJournee::Matin, true, mardi));
  const TDateTime mercredi = Date(2025, 9, 3);
  const Cardinal debutMercredi = Places.GetPremierePlaceDuJour(mercredi);
  EXPECT_TRUE(Places.EstDemiJourneeOuvree(TypeDemiJournee::Matin, true, mercredi));
  EXPECT_FALSE(Places.EstDemiJourneeOuvree(TypeDemiJournee::ApresMidi, true, mercredi));
  EXPECT_FALSE(Places.EstDemiJourneeFermee(debutMercredi + 9));
  EXPECT_TRUE(Places.EstDemiJourneeFermee(debutMercredi + 10));
  EXPECT_TRUE(Places.EstDansDemiJourneeFermee(debutMercredi + 10));
  EXPECT_FALSE(Places.EstPlaceOuvree(debutMercredi + 10));
  EXPECT_TRUE(Places.EstPlaceOuvree(debutMercredi + 9));
  EXPECT_TRUE(Places.EstDemiJourneeFermeeDePlaceOuvree(2 * 20 + 12));
  EXPECT_FALSE(Places.EstDemiJourneeFermeeDePlaceOuvree(2 * 20 + 2));
  EXPECT_FALSE(Places.EstJourOuvreDePlace(Places.GetPremierePlaceDuJour(mardi) + 3));
}

TEST_F(RequetesPlacesTest, RecherchesDUnJourOuvre) {
  // Saturday closed, Sunday closed, Monday worked.
  Base->ParametresGrille->SetJoursOuvres({true, true, true, true, true, false, false});
  const Cardinal samedi = Places.GetPremierePlaceDuJour(Date(2025, 9, 13));
  EXPECT_EQ(Places.GetPlaceOuvreeAPartirDe(samedi), Places.GetPremierePlaceDuJour(Date(2025, 9, 15)));
  EXPECT_EQ(Places.GetPlaceOuvreeJusquA(samedi + 4), Places.GetPremierePlaceDuJour(Date(2025, 9, 12)) + 19);
  EXPECT_EQ(Places.GetPlaceOuvreeAPartirDe(samedi + 1 - 1 - 2), samedi - 2);  // Friday is worked
  // Place 0 has nothing before it; a day before the year stops the backward walk.
  Base->ParametresAnnee->SetPremiereEtDerniereDate(Date(2025, 9, 3), Date(2026, 7, 3), true);
  EXPECT_EQ(Places.GetPlaceOuvreeJusquA(0), 0u);
  EXPECT_LT(Places.GetPlaceOuvreeJusquA(45), 2u * 20 + 19 + 1);
  // After the year the forward walk ends at the year's last place or past it.
  const Cardinal fin = Places.GetPremierePlaceDuJour(Date(2026, 7, 3)) + 19;
  EXPECT_GE(Places.GetPlaceOuvreeAPartirDe(fin + 1), fin);
}

TEST_F(RequetesPlacesTest, SemainesFerieesDUnePlaceDeCours) {
  TypeDomaine domaine;
  domaine.InclureIntervalle(1, 20);
  EXPECT_TRUE(Places.GetDomaineFerie(20 + 3, domaine).EstVide());
  AjouterFerie(Date(2025, 11, 11), Date(2025, 11, 11));  // Tuesday of week 11
  TypeDomaine attendu;
  attendu.Inclure(11);
  EXPECT_EQ(Places.GetDomaineFerie(20 + 3, domaine), attendu);
  EXPECT_TRUE(Places.GetDomaineFerie(3, domaine).EstVide());  // Monday
}

}  // namespace RequetesPlacesTest
}  // namespace ql
