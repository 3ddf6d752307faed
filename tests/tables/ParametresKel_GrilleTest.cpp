// The time grid: defaults and derived values, half-board reset, day arithmetic, setters and their
// orders, replay of the orders, refusal of replayed indexes outside the grid; the calculation
// vocabulary's sets and the resource pairs.
#include "tables/parameters/ParametresKel_Grille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreInteger.h"
#include "foundation/values/ParametreReal.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "tables/types/Type_GenreRessource.h"
#include "tables/types/Type_ParametresCalculateur.h"
#include "tests/tables/ParametresEssai.h"

namespace ql {
namespace ParametresKel_GrilleTest {

using namespace ParametresEssai;
using Banc = BancParametres<TParametresGrille>;

TypeValeursInitialesGrille Valeurs(Cardinal APlacesParSequence, Cardinal ASequences, Integer AMinutesSequence,
                                   TypeJoursGrille AJours = {true, true, true, true, true, true, false}) {
  TypeValeursInitialesGrille v = TParametresGrille::ValeursInitialesGrille();
  v.PlacesParSequence = APlacesParSequence;
  v.SequencesParJour = ASequences;
  v.DureeSequence = TypeDuree::CreerDepuisQuotient(AMinutesSequence, MinsPerDay);
  v.JoursOuvres = AJours;
  return v;
}

TEST(ParametresGrille, Defaults) {
  Banc b;
  b->InitialiserParDefaut();
  const TParametresGrille& g = *b.Parametres;
  EXPECT_EQ(g.PlacesParSequence(), 2u);
  EXPECT_EQ(g.SequencesParJour(), 10u);
  EXPECT_EQ(g.PremierJourSemaine(), 2u);
  EXPECT_EQ(g.NbJoursOuvres(), 6);
  EXPECT_EQ(g.PlacesParJour(), 20u);
  EXPECT_EQ(g.DernierePlaceJour(), 19u);
  EXPECT_EQ(g.DureeSequenceMinutes(), 60);
  EXPECT_EQ(g.DureePlaceMinutes(), 30);
  EXPECT_EQ(g.DerniereColonne(), 5);
  EXPECT_EQ(g.NbPlacesSemaine(), 120u);
  EXPECT_EQ(g.DernierePlaceSemaine(), 119u);
  EXPECT_EQ(g.DernierMotPlacesSemaine(), 3u);
  EXPECT_EQ(g.NbMotsPlacesSemaine(), 4u);
  EXPECT_EQ(g.PlacesParSemaineCalendaire(), 140u);
  EXPECT_EQ(g.DemiPension().Debut, 8u);
  EXPECT_EQ(g.DemiPension().Fin, 10u);
  EXPECT_FALSE(g.DemiPension().Activation);
  for (Integer s = 0; s < NombreServicesDemiPension; ++s) {
    const TypeServiceDemiPension service = g.GetServiceDemiPension(s);
    EXPECT_EQ(service.Debut, 8u);
    EXPECT_EQ(service.Fin, 9u);
    EXPECT_EQ(service.Effectif, 0u);
    EXPECT_FALSE(service.Actif);
    EXPECT_TRUE(std::all_of(service.Remplissage.begin(), service.Remplissage.end(), [](Cardinal v) { return v == 0; }));
  }
  EXPECT_EQ(g.PlaceDemiJourneeAbsence(), 10u);
  EXPECT_EQ(g.JoursConcernesDemiPension(), (TypeJoursGrille{true, true, true, true, true, true, false}));
  for (Integer c = 0; c < 7; ++c) {
    EXPECT_FALSE(g.JoursLibres()(TypeDemiJournee::Matin, c));
    EXPECT_EQ(g.JoursLibres()(TypeDemiJournee::ApresMidi, c), c == 2 || c == 5) << c;
  }
  EXPECT_FALSE(g.GetInterClasseActive(1));
  EXPECT_EQ(g.GetInterClassePlace(2), 255);
  EXPECT_FALSE(g.JourneeContinue());
  EXPECT_FALSE(g.AvecHeuresPleinesApresMidi());
  EXPECT_FALSE(g.GrilleImposeeParTym());
  // Defaults record and publish nothing.
  EXPECT_EQ(b.Persistance->Debuts, 0);
  EXPECT_TRUE(b.Persistance->Ordres.empty());
  EXPECT_TRUE(b.Publisher.Chemins.empty());
}

TEST(ParametresGrille, DerivedValuesAndHalfBoardOfOtherGrids) {
  Possede<TParametresGrille> g = CreerPossede<TParametresGrille>();
  // 4 days of 32 places: 128 bits take one word more than they need.
  g->InitialiserDepuisValeurs(Valeurs(2, 16, 60, {true, true, true, true, false, false, false}));
  EXPECT_EQ(g->NbPlacesSemaine(), 128u);
  EXPECT_EQ(g->NbMotsPlacesSemaine(), 5u);
  EXPECT_EQ(g->JoursConcernesDemiPension(), (TypeJoursGrille{true, true, true, true, false, false, false}));

  // Three one-hour places: four hours do not fit, the period sits before the middle.
  g->InitialiserDepuisValeurs(Valeurs(1, 3, 60));
  EXPECT_EQ(g->DemiPension().Debut, 0u);
  EXPECT_EQ(g->DemiPension().Fin, 1u);
  EXPECT_EQ(g->PlaceDemiJourneeAbsence(), 1u);

  // 50-minute sequences of 5 places: four hours are 24 places exactly (not 25).
  g->InitialiserDepuisValeurs(Valeurs(5, 8, 50));
  EXPECT_EQ(g->DureePlaceMinutes(), 10);
  EXPECT_EQ(g->DemiPension().Debut, 24u);
  EXPECT_EQ(g->DemiPension().Fin, 29u);

  // A grid of one place with no duration: no division by zero, nothing below place 0.
  g->InitialiserDepuisValeurs(Valeurs(1, 1, 0));
  EXPECT_EQ(g->DemiPension().Debut, 0u);
  EXPECT_EQ(g->DemiPension().Fin, 1u);
  EXPECT_EQ(g->NombrePlacesDeDuree(TypeDuree::CreerDepuisQuotient(1, 24)), 0x7FFFFFFF);

  // Without places or worked days the derived values stay as they were.
  g->InitialiserDepuisValeurs(Valeurs(2, 10, 60));
  g->InitialiserDepuisValeurs(Valeurs(0, 10, 60));
  EXPECT_EQ(g->PlacesParJour(), 20u);
  g->InitialiserDepuisValeurs(Valeurs(2, 10, 60, {}));
  EXPECT_EQ(g->NbJoursOuvres(), 0);
  EXPECT_EQ(g->NbPlacesSemaine(), 120u);

  TypeValeursInitialesGrille mauvais = Valeurs(2, 10, 60);
  mauvais.PremierJourSemaine = 8;
  try {
    g->InitialiserDepuisValeurs(mauvais);
    ADD_FAILURE() << "a first day of 8 was taken";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Paramètres de la grille : premier jour de la semaine hors limites (8, attendu de 1 à 7)");
  }
}

TEST(ParametresGrille, ContinuousDay) {
  Banc b;
  b->SetJourneeContinue(true);
  EXPECT_EQ(b->DemiPension().Debut, 20u);
  EXPECT_EQ(b->DemiPension().Fin, 20u);
  EXPECT_EQ(b->GetServiceDemiPension(3).Debut, 20u);
  EXPECT_EQ(b->GetServiceDemiPension(3).Fin, 21u);
  ASSERT_EQ(b.Persistance->Identifiants(), std::vector<Integer>{16});
  EXPECT_TRUE(b.Persistance->Ordres[0].Valeurs->GetBoolean(u""));

  // Back to false: only the flag changes.
  b->SetJourneeContinue(false);
  EXPECT_FALSE(b->JourneeContinue());
  EXPECT_EQ(b->DemiPension().Debut, 20u);
  EXPECT_EQ(b.Persistance->Identifiants(), (std::vector<Integer>{16, 16}));
}

TEST(ParametresGrille, DayArithmetic) {
  Possede<TParametresGrille> g = CreerPossede<TParametresGrille>();
  const TDateTime lundi = EncodeDate(2025, 9, 1);  // a Monday
  const auto jour = [&](Integer n) { return TDateTime(lundi.Valeur + n); };

  // P = 2 (Monday).
  EXPECT_EQ(g->JourRelatif(1), 6);  // Sunday
  EXPECT_EQ(g->JourRelatif(2), 0);
  EXPECT_EQ(g->JourDeSemaineRelatif(0), 0);  // Monday
  EXPECT_EQ(g->JourDeSemaineRelatif(6), 6);  // Sunday
  EXPECT_EQ(g->JourAbsolu(6), 1);
  EXPECT_EQ(g->JourAbsolu(0), 2);
  EXPECT_EQ(g->JourDeLaDate(jour(2)), 2);
  EXPECT_EQ(g->NomJour(0, true), u"lundi");
  EXPECT_EQ(g->DebutSemaine(jour(4)), lundi);
  EXPECT_EQ(g->DebutSemaine(lundi), lundi);
  EXPECT_EQ(g->FinSemaine(jour(2)), jour(6));  // the Sunday
  EXPECT_EQ(g->FinSemaine(jour(6)), jour(6));
  EXPECT_TRUE(g->EstJourOuvre(jour(5)));   // Saturday
  EXPECT_FALSE(g->EstJourOuvre(jour(6)));  // Sunday
  EXPECT_EQ(g->DernierJourOuvre(), 5);
  EXPECT_EQ(g->AvancerJoursOuvres(0, jour(5)), jour(5));
  EXPECT_EQ(g->AvancerJoursOuvres(1, jour(5)), jour(7));  // Saturday to Monday
  EXPECT_EQ(g->AvancerJoursOuvres(2, jour(4)), jour(7));
  // Monday to the Sunday 13 days later: 6 + 6.
  EXPECT_EQ(g->NombreJoursOuvresEntre(lundi, jour(13)), 12);
  EXPECT_EQ(g->NombreJoursOuvresEntre(lundi, lundi), 1);
  EXPECT_EQ(g->NombreJoursOuvresEntre(jour(1), lundi), 0);
  EXPECT_EQ(g->NombrePlacesDeDuree(TypeDuree::CreerDepuisQuotient(1, 24)), 2);
  EXPECT_NEAR(g->DureeDePlaces(3).Valeur(), 1.5 / 24, 1e-12);

  // P = 1 (Sunday): the week ends on Saturday.
  g->SetPremierJourSemaine(1);
  EXPECT_EQ(g->FinSemaine(jour(2)), jour(5));
  EXPECT_EQ(g->DebutSemaine(jour(2)), jour(-1));
  EXPECT_EQ(g->JourRelatif(1), 0);
  EXPECT_EQ(g->JourDeSemaineRelatif(6), 0);

  // Monday to Friday worked in a Sunday week.
  g->SetJoursOuvres({false, true, true, true, true, true, false});
  EXPECT_EQ(g->NombreJoursOuvres(0), 0);
  EXPECT_EQ(g->NombreJoursOuvres(1), 1);
  EXPECT_EQ(g->NombreJoursOuvres(6), 5);
  EXPECT_EQ(g->JourOuvreDeRang(1), 2);
  EXPECT_EQ(g->JourOuvreDeRang(6), 6);  // fewer than 7 worked days: the rank itself
  EXPECT_EQ(g->JourAbsoluOuvreDeRang(0), 2);
  EXPECT_EQ(g->NombreJoursOuvresDeLaDate(jour(2)), 3);  // Wednesday: column 2 after a closed day 0

  // No worked day at all: advancing still ends.
  g->SetJoursOuvres({});
  EXPECT_EQ(g->DernierJourOuvre(), -1);
  EXPECT_EQ(g->AvancerJoursOuvres(3, lundi), jour(3));
}

TEST(ParametresGrille, FreePlacesAndHalfBoardDays) {
  Possede<TParametresGrille> g = CreerPossede<TParametresGrille>();
  // Wednesday (column 2): afternoon free, morning worked; places 8 and 9 are the half-board.
  const Cardinal mercredi = 2 * 20;
  EXPECT_FALSE(g->EstDemiJourneeLibre(mercredi + 9));
  EXPECT_TRUE(g->EstDemiJourneeLibre(mercredi + 10));
  EXPECT_FALSE(g->EstPlaceLibre(mercredi + 7));
  EXPECT_FALSE(g->EstPlaceLibre(mercredi + 9));
  EXPECT_TRUE(g->EstPlaceLibre(mercredi + 10));
  EXPECT_FALSE(g->EstPlaceLibre(10));  // Monday afternoon
  g->SetJourLibre(0, 2, true);
  EXPECT_TRUE(g->EstPlaceLibre(mercredi + 9));  // whole day free
  EXPECT_TRUE(g->EstPlaceLibre(mercredi + 0));
  EXPECT_FALSE(g->EstPlaceLibre(7 * 20 + 10));  // past the week: no column

  g->InitialiserDepuisValeurs(Valeurs(2, 10, 60, {true, true, true, true, true, false, false}));
  TypeJoursSemaine attendu;
  for (Byte c = 0; c < 5; ++c) attendu.Include(c);
  EXPECT_EQ(g->JoursConcernesDemiPensionEnEnsemble(), attendu);
  g->SetJourConcerneDemiPension(6, true);  // beyond the worked columns: not in the set
  g->SetJourConcerneDemiPension(1, false);
  attendu.Exclude(1);
  EXPECT_EQ(g->JoursConcernesDemiPensionEnEnsemble(), attendu);
}

// Each setter: the order it records (id, value names in order), then the same order replayed on
// a fresh grid with orders suppressed gives the same grid and records nothing.
TEST(ParametresGrille, SettersRecordOrdersThatReplayToTheSameGrid) {
  Banc b;
  struct Cas {
    const char* Nom;
    std::function<void(TParametresGrille&)> Action;
    std::vector<Integer> Ids;
    std::vector<String> Noms;  // of the last order
  };
  const Cas cas[] = {
      {"PlacesParSequence", [](auto& g) { g.SetPlacesParSequence(4); }, {0}, {u""}},
      {"SequencesParJour", [](auto& g) { g.SetSequencesParJour(8); }, {1}, {u""}},
      {"DureeSequence", [](auto& g) { g.SetDureeSequence(TypeDuree::CreerDepuisQuotient(55, MinsPerDay)); }, {2}, {u""}},
      {"PremierJourSemaine", [](auto& g) { g.SetPremierJourSemaine(1); }, {4}, {u""}},
      {"RemplissageJour", [](auto& g) { g.SetDemiPensionServiceRemplissageJour(1, 52, 6, 30); }, {9},
       {u"NS", u"SE", u"JO", u"VA"}},
      {"ServiceActif", [](auto& g) { g.SetDemiPensionServiceActif(3, true); }, {10}, {u"NS", u"SA"}},
      {"ServicesInactifsDepuis", [](auto& g) { g.SetDemiPensionServicesInactifsDepuis(2); }, {11}, {u"NF"}},
      {"ServiceEffectif", [](auto& g) { g.SetDemiPensionServiceEffectif(0, 120); }, {12}, {u"NS", u"EF"}},
      {"ServiceDebutFin", [](auto& g) { g.SetDemiPensionServiceDebutFin(2, 9, 11); }, {13}, {u"NS", u"DE", u"FI"}},
      {"DemiPensionDebutFin", [](auto& g) { g.SetDemiPensionDebutFin(7, 9); }, {14}, {u"DB", u"FN"}},
      {"Activations", [](auto& g) { g.SetDemiPensionActivations(true, false); }, {15}, {u"AC", u"AR"}},
      {"JourConcerne", [](auto& g) { g.SetJourConcerneDemiPension(4, false); }, {17}, {u"JO", u"VA"}},
      {"InterClasseActive", [](auto& g) { g.SetInterClasseActive(2, true); }, {18}, {u"IN", u"AC"}},
      {"InterClassePlace", [](auto& g) { g.SetInterClassePlace(1, 4); }, {19}, {u"IN", u"PL"}},
      {"JourLibre", [](auto& g) { g.SetJourLibre(1, 2, false); }, {20}, {u"ND", u"NJ", u"VA"}},
      {"HeuresPleines", [](auto& g) { g.SetAvecHeuresPleinesApresMidi(true); }, {21}, {u""}},
      {"GrilleImposee", [](auto& g) { g.SetGrilleImposeeParTym(true); }, {22}, {u""}},
      {"JoursOuvres", [](auto& g) { g.SetJoursOuvres({true, false, true, true, true, true, true}); }, {23},
       {u"JO1", u"JO6"}},
      {"PlaceAbsence", [](auto& g) { g.SetPlaceDemiJourneeAbsence(11); }, {24}, {u""}},
      {"Remplissage",
       [](auto& g) {
         TypeRemplissage r = g.GetServiceDemiPension(0).Remplissage;
         r[0] = 5;      // week 1, day 0
         r[363] = 7;    // week 52, day 6
         g.SetDemiPensionServiceRemplissage(0, r);
       },
       {9, 9}, {u"NS", u"SE", u"JO", u"VA"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    b.Persistance->Vider();
    c.Action(*b.Parametres);
    EXPECT_EQ(b.Persistance->Identifiants(), c.Ids);
    EXPECT_EQ(b.Persistance->Debuts, 1);
    ASSERT_FALSE(b.Persistance->Ordres.empty());
    EXPECT_EQ(b.Persistance->Ordres.back().Noms, c.Noms);
    // The same call again changes nothing and records nothing.
    c.Action(*b.Parametres);
    EXPECT_EQ(b.Persistance->Identifiants(), c.Ids);
    EXPECT_EQ(b.Persistance->Debuts, 1);
  }
  // Every order from the start replayed on a fresh grid: the same grid, nothing recorded.
  Banc tout;
  Banc copie;
  copie.Persistance->Rejeu = true;
  for (const Cas& c : cas) c.Action(*tout.Parametres);
  tout.Persistance->Rejouer(*copie.Parametres);
  EXPECT_TRUE(copie.Persistance->Ordres.empty());
  const TParametresGrille& a = *tout.Parametres;
  const TParametresGrille& r = *copie.Parametres;
  EXPECT_EQ(r.PlacesParSequence(), a.PlacesParSequence());
  EXPECT_EQ(r.SequencesParJour(), a.SequencesParJour());
  EXPECT_EQ(r.DureeSequenceMinutes(), 55);
  EXPECT_EQ(r.PremierJourSemaine(), 1u);
  EXPECT_EQ(r.JoursOuvres(), a.JoursOuvres());
  EXPECT_EQ(r.NbPlacesSemaine(), a.NbPlacesSemaine());
  for (Integer s = 0; s < NombreServicesDemiPension; ++s) {
    EXPECT_EQ(r.GetServiceDemiPension(s).Remplissage, a.GetServiceDemiPension(s).Remplissage);
    EXPECT_EQ(r.GetServiceDemiPension(s).Actif, a.GetServiceDemiPension(s).Actif);
    EXPECT_EQ(r.GetServiceDemiPension(s).Effectif, a.GetServiceDemiPension(s).Effectif);
    EXPECT_EQ(r.GetServiceDemiPension(s).Debut, a.GetServiceDemiPension(s).Debut);
    EXPECT_EQ(r.GetServiceDemiPension(s).Fin, a.GetServiceDemiPension(s).Fin);
  }
  EXPECT_EQ(r.GetServiceDemiPension(0).Remplissage[363], 7u);
  EXPECT_EQ(r.DemiPension().Debut, 7u);
  EXPECT_TRUE(r.DemiPension().Activation);
  EXPECT_EQ(r.JoursConcernesDemiPension(), a.JoursConcernesDemiPension());
  EXPECT_TRUE(r.GetInterClasseActive(2));
  EXPECT_EQ(r.GetInterClassePlace(1), 4);
  EXPECT_FALSE(r.JoursLibres()(TypeDemiJournee::ApresMidi, 2));
  EXPECT_TRUE(r.AvecHeuresPleinesApresMidi());
  EXPECT_TRUE(r.GrilleImposeeParTym());
  EXPECT_EQ(r.PlaceDemiJourneeAbsence(), 11u);
}

TEST(ParametresGrille, WorkedDaysOrder) {
  Banc b;
  // The current flags: nothing recorded or published.
  b->SetJoursOuvres(b->JoursOuvres());
  EXPECT_TRUE(b.Persistance->Ordres.empty());
  EXPECT_TRUE(b.Publisher.Chemins.empty());

  b->SetJoursOuvres({true, true, true, true, true, false, false});
  ASSERT_EQ(b.Persistance->Identifiants(), std::vector<Integer>{23});
  EXPECT_FALSE(b.Persistance->Ordres[0].Valeurs->GetBoolean(u"JO5"));
  EXPECT_EQ(b->NbJoursOuvres(), 5);
  EXPECT_EQ(b->NbPlacesSemaine(), 100u);
  ASSERT_EQ(b.Publisher.Chemins.size(), 1u);
  EXPECT_EQ(b.Publisher.Chemins[0],
            (TypeChemin{u"PARAMBASE", u"TParametresGrille", u"ApresModification", u"JOURSOUVRES"}));

  // Order 23 holding day 3 alone changes day 3 alone.
  TDictionnaireParametres ordre;
  ordre.AddOrSetValue(u"JO3", Construire<TParametreBooleen>(u"JO3", false));
  b->AppliquerParametre(23, ordre);
  EXPECT_EQ(b->JoursOuvres(), (TypeJoursGrille{true, true, true, false, true, false, false}));
  EXPECT_EQ(b->NbJoursOuvres(), 4);
}

TEST(ParametresGrille, ServicesInactiveFrom) {
  Banc b;
  b->SetDemiPensionServicesInactifsDepuis(2);  // 2 and 3 already inactive
  b->SetDemiPensionServicesInactifsDepuis(9);  // past the services
  EXPECT_TRUE(b.Persistance->Ordres.empty());
  b->SetDemiPensionServiceActif(1, true);
  b->SetDemiPensionServiceActif(3, true);
  b.Persistance->Vider();
  b->SetDemiPensionServicesInactifsDepuis(2);
  ASSERT_EQ(b.Persistance->Identifiants(), std::vector<Integer>{11});
  EXPECT_EQ(b.Persistance->Ordres[0].Valeurs->GetCardinal(u"NF"), 2u);
  EXPECT_TRUE(b->GetServiceDemiPension(1).Actif);
  EXPECT_FALSE(b->GetServiceDemiPension(3).Actif);
}

TEST(ParametresGrille, ReplayedIndexesOutsideTheGridAreRefused) {
  const auto cardinal = [](const char16_t* n, Cardinal v) { return Construire<TParametreCardinal>(String(n), v); };
  const auto booleen = [](const char16_t* n, bool v) { return Construire<TParametreBooleen>(String(n), v); };
  struct Cas {
    Integer Id;
    std::vector<ICustomParametre*> Valeurs;
  };
  const Cas cas[] = {
      {4, {cardinal(u"", 0)}},
      {4, {cardinal(u"", 8)}},
      {9, {cardinal(u"NS", 4), cardinal(u"SE", 1), cardinal(u"JO", 0), cardinal(u"VA", 1)}},
      {9, {cardinal(u"NS", 0), cardinal(u"SE", 0), cardinal(u"JO", 0), cardinal(u"VA", 1)}},
      {9, {cardinal(u"NS", 0), cardinal(u"SE", 53), cardinal(u"JO", 0), cardinal(u"VA", 1)}},
      {9, {cardinal(u"NS", 0), cardinal(u"SE", 1), cardinal(u"JO", 7), cardinal(u"VA", 1)}},
      {10, {cardinal(u"NS", 0xFFFFFFFF), booleen(u"SA", true)}},
      {12, {cardinal(u"NS", 4), cardinal(u"EF", 3)}},
      {13, {cardinal(u"NS", 4), cardinal(u"DE", 3), cardinal(u"FI", 4)}},
      {17, {cardinal(u"JO", 7), booleen(u"VA", true)}},
      {18, {cardinal(u"IN", 0), booleen(u"AC", true)}},
      {18, {cardinal(u"IN", 0xFFFFFFFF), booleen(u"AC", true)}},
      {19, {cardinal(u"IN", 3), Construire<TParametreInteger>(String(u"PL"), 2)}},
      {20, {cardinal(u"ND", 2), cardinal(u"NJ", 0), booleen(u"VA", true)}},
      {20, {cardinal(u"ND", 0), cardinal(u"NJ", 7), booleen(u"VA", true)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Id);
    Banc b;
    b.Persistance->Rejeu = true;
    TDictionnaireParametres ordre;
    for (ICustomParametre* p : c.Valeurs) ordre.AddOrSetValue(p->GetNom(), p);
    EXPECT_THROW(b->AppliquerParametre(c.Id, ordre), ERangeError);
    EXPECT_EQ(b.Persistance->Debuts, 0);  // refused before anything changed
  }
  // Unknown ids are ignored, whatever the dictionary holds.
  Banc b;
  TDictionnaireParametres vide;
  for (Integer id : {-1, 3, 5, 6, 7, 8, 25, 1000}) b->AppliquerParametre(id, vide);
  EXPECT_EQ(b.Persistance->Debuts, 0);
}

TEST(ParametresCalculateur, SetMasksAndConversions) {
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::Masque(), 0x0Fu);
  EXPECT_EQ(TMethodesRegroupementRencontre::Masque(), 0x03u);
  EXPECT_TRUE(TMethodesOptionsCalculQuinzaines::CheckValue(0x0F));
  EXPECT_FALSE(TMethodesOptionsCalculQuinzaines::CheckValue(0x10));
  EXPECT_FALSE(TMethodesRegroupementRencontre::CheckValue(0x04));
  const TypeOptionsCalculQuinzaines options{TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere,
                                            TypeOptionCalculQuinzaines::oqMaxHoraireClasseStrictChaqueQuinzaine};
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(options), 0x09u);
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(0x109), options);  // masked
  const TypeRegroupementRencontre tous = TMethodesRegroupementRencontre::CardinalEnEnsemble(0xFFFFFFFF);
  EXPECT_TRUE(tous.Contains(TypeElementRegroupementRencontre::rrProfs));
  EXPECT_TRUE(tous.Contains(TypeElementRegroupementRencontre::rrResponsables));
  EXPECT_EQ(TMethodesRegroupementRencontre::EnsembleEnCardinal(tous), 0x03u);
  // A set of plain numbers keeps every bit.
  EXPECT_EQ(TMethodesSetOf<TypeJoursSemaine>::Masque(), 0xFFFFFFFFu);

  const TypeParametresSelonPays& pays = Type_ParametresCalculateur::ParametresSelonPays();
  EXPECT_EQ(pays.PlacesParSequenceDef, 2u);
  EXPECT_EQ(pays.NombreSemainesParDefaut, 36);
  EXPECT_EQ(Type_ParametresCalculateur::CodePaysDeDistribution(), u"fr");
}

TEST(GenreRessource, PairsCompareByKindThenNumber) {
  using P = TypeGenreRessourceEtNumero;
  const P a = P::Create(TypeGenreRessource::Groupe, 9);
  EXPECT_EQ(a, P::Create(TypeGenreRessource::Groupe, 9));
  EXPECT_FALSE(a == P::Create(TypeGenreRessource::Classe, 9));
  EXPECT_TRUE(P::Create(TypeGenreRessource::Professeur, 100) < a);
  EXPECT_TRUE(a < P::Create(TypeGenreRessource::Groupe, 10));
  EXPECT_FALSE(a < a);
  const TypeGenreRessourceEtNumeroPacked emballe(a);
  EXPECT_EQ(TypeGenreRessourceEtNumero(emballe), a);
  EXPECT_EQ(sizeof(emballe), 5u);
  EXPECT_EQ(TypeInfoOf<TypeGenreRessource>()->MaxValue, 4);
}

}  // namespace ParametresKel_GrilleTest
}  // namespace ql
