// The school year: the holidays file, the default dates, the grid dates and weeks of the year,
// the readers, the setters with their orders and the replay of those orders; the grading
// parameters; the week kinds.
#include "tables/parameters/ParametresKel_Annee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreDomaine.h"
#include "foundation/values/ParametreInteger.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DocumentXml.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/UtilitaireKel_VacancesScolaires.h"
#include "tables/types/Type_GenrePeriode.h"
#include "tests/tables/ParametresEssai.h"

namespace ql {
namespace ParametresKel_AnneeTest {

namespace fs = std::filesystem;
using namespace ParametresEssai;
using UtilitaireKel_VacancesScolaires::DatesAnneeScolaireParDefaut;

TDateTime J(Word a, Word m, Word j) { return EncodeDate(a, m, j); }

// The school year 2025-2026 of zone A, with a range before and one after the window.
const char* const VacancesZoneA = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendriers>
 <calendrier>
  <zone libelle="A">
   <vacances debut="2024-10-19" fin="2024-11-04"/>
   <vacances debut="2025-07-05" fin="2025-09-01"/>
   <vacances debut="2025-10-18" fin="2025-11-03"/>
   <vacances debut="2025-12-20" fin="2026-01-05"/>
   <vacances debut="2026-02-07" fin="2026-02-23"/>
   <vacances debut="2026-04-04" fin="2026-04-20"/>
   <vacances debut="2026-07-04" fin="2026-09-01"/>
   <vacances debut="2026-10-17" fin="2026-11-02"/>
   <vacances debut="2025-12-20" fin="2026-01-05"/>
  </zone>
  <zone libelle="B">
   <vacances debut="2025-10-18" fin="2025-11-03"/>
  </zone>
 </calendrier>
</calendriers>
)";

// A clock fixed by the test, a folder of its own for "vacances.xml", a grid with its defaults.
class AnneeScolaire : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::path(::testing::TempDir()) / "vacances" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    UtilitaireKel_VacancesScolaires::DefinirDossierFichierVacances(Utf8ToString(Dossier.string()));
    Precedente = BoucleEvenements::Definir(&Boucle);
    Aujourdhui(J(2025, 3, 15));
  }
  void TearDown() override {
    BoucleEvenements::Definir(Precedente);
    UtilitaireKel_VacancesScolaires::DefinirDossierFichierVacances(String());
    fs::remove_all(Dossier);
  }
  void Aujourdhui(TDateTime AJour) { Boucle.DefinirHeure(TDateTime(AJour.Valeur + 0.5)); }
  void Ecrire(const std::string& AContenu) const {
    std::ofstream(Dossier / "vacances.xml", std::ios::binary) << AContenu;
  }
  // A zone of the given ranges (debut, fin), as text.
  static std::string Zone(const char* ALibelle, const std::vector<std::pair<const char*, const char*>>& APlages) {
    std::string xml = std::string("<calendrier><zone libelle=\"") + ALibelle + "\">";
    for (const auto& [debut, fin] : APlages) {
      xml += "<vacances";
      if (debut) xml += std::string(" debut=\"") + debut + "\"";
      if (fin) xml += std::string(" fin=\"") + fin + "\"";
      xml += "/>";
    }
    return xml + "</zone></calendrier>";
  }

  fs::path Dossier;
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
};

TEST_F(AnneeScolaire, ReferenceYear) {
  struct Cas {
    TypeZoneDeVacances Zone;
    TDateTime Depart, Limite;
    Word Annee;
  };
  const Cas cas[] = {
      {TypeZoneDeVacances::ZoneA, J(2025, 9, 1), J(2026, 8, 30), 2025},
      {TypeZoneDeVacances::ZoneA, J(2025, 9, 1), J(2025, 7, 31), 2024},
      {TypeZoneDeVacances::ZoneA, J(2025, 9, 1), J(2025, 8, 1), 2024},
      {TypeZoneDeVacances::ZoneA, J(2025, 9, 1), TDateTime(), 2025},
      // 47 days to 1 January 2026 against 318 from 1 January 2025.
      {TypeZoneDeVacances::ZoneCaledonie, J(2025, 11, 15), TDateTime(), 2026},
      {TypeZoneDeVacances::ZoneWallisFutuna, J(2025, 7, 2), J(2025, 1, 1), 2025},  // 182 against 183
      {TypeZoneDeVacances::ZoneWallisFutuna, J(2025, 7, 3), TDateTime(), 2026},
  };
  for (const Cas& c : cas) {
    const Possede<TRecuperateurDatesAnneeScolaireZone> r =
        CreerPossede<TRecuperateurDatesAnneeScolaireZone>(c.Zone, c.Depart, c.Limite);
    EXPECT_EQ(r->AnneePourCalcul(), c.Annee) << int(c.Zone) << " " << c.Depart.Valeur;
  }
}

TEST_F(AnneeScolaire, HolidaysOfTheZoneInTheWindow) {
  Ecrire(VacancesZoneA);
  const Possede<TRecuperateurDatesAnneeScolaireZone> r =
      CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, J(2025, 9, 1), J(2026, 8, 30));
  ASSERT_TRUE(r->LesVacancesScolairesSontDefinies());
  // October 2024 ends before the window; October 2026 starts after it and ends the reading (the
  // repeated range after it is never looked at). Summer ranges are cut to the window.
  const std::vector<std::pair<TDateTime, TDateTime>> attendu = {
      {J(2025, 7, 31), J(2025, 9, 1)},  {J(2025, 10, 18), J(2025, 11, 3)}, {J(2025, 12, 20), J(2026, 1, 5)},
      {J(2026, 2, 7), J(2026, 2, 23)},  {J(2026, 4, 4), J(2026, 4, 20)},   {J(2026, 7, 4), J(2026, 8, 31)}};
  ASSERT_EQ(r->Vacances().size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(r->Vacances()[i].DateDebut, attendu[i].first) << i;
    EXPECT_EQ(r->Vacances()[i].DateFin, attendu[i].second) << i;
  }
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), J(2025, 9, 1));
  EXPECT_EQ(r->GetDateFinAnneeScolaire(), J(2026, 7, 4));

  // Zone B lists one range: not defined. No zone reads nothing.
  EXPECT_FALSE(CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneB, J(2025, 9, 1), TDateTime())
                   ->LesVacancesScolairesSontDefinies());
  EXPECT_FALSE(CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneNulle, J(2025, 9, 1), TDateTime())
                   ->LesVacancesScolairesSontDefinies());
}

TEST_F(AnneeScolaire, TwoRangesAreNotAYearThreeAre) {
  const auto definies = [&](const std::string& AXml) {
    Ecrire(AXml);
    const Possede<TRecuperateurDatesAnneeScolaireZone> r =
        CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, J(2025, 9, 1), TDateTime());
    return r->Vacances().size();
  };
  EXPECT_EQ(definies(Zone("A", {{"2025-07-05", "2025-09-01"}, {"2025-10-18", "2025-11-03"}})), 0u);
  EXPECT_EQ(definies(Zone("A", {{"2025-07-05", "2025-09-01"}, {"2025-10-18", "2025-11-03"}, {"2026-07-04", "2026-09-01"}})),
            3u);
}

TEST_F(AnneeScolaire, CalendarYearModeFollowsTheFirstRange) {
  // Ranges of a southern zone: the first ends in February, so windows run December to January.
  const std::string austral = Zone("Calédonie", {{"2025-12-15", "2026-02-16"},
                                                 {"2026-04-11", "2026-04-27"},
                                                 {"2026-08-15", "2026-08-31"},
                                                 {"2026-12-19", "2027-02-15"},
                                                 {"2027-04-10", "2027-04-26"}});
  Ecrire(austral);
  const Possede<TRecuperateurDatesAnneeScolaireZone> r =
      CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneCaledonie, J(2026, 1, 20), TDateTime());
  ASSERT_EQ(r->AnneePourCalcul(), 2026);
  ASSERT_EQ(r->Vacances().size(), 4u);
  EXPECT_EQ(r->Vacances()[0].DateDebut, J(2025, 12, 15));
  EXPECT_EQ(r->Vacances()[3].DateFin, J(2027, 1, 31));  // cut at 31 January of Y + 1
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), J(2026, 2, 16));
  EXPECT_EQ(r->GetDateFinAnneeScolaire(), J(2026, 12, 19));

  // The same file read for zone A's labels: the mode is the file's, not the zone's.
  Ecrire(Zone("A", {{"2025-12-15", "2026-02-16"}, {"2026-04-11", "2026-04-27"}, {"2026-08-15", "2026-08-31"},
                    {"2026-12-19", "2027-02-15"}}));
  const Possede<TRecuperateurDatesAnneeScolaireZone> a =
      CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, J(2026, 1, 20), TDateTime());
  ASSERT_EQ(a->Vacances().size(), 4u);
  EXPECT_EQ(a->Vacances()[3].DateFin, J(2027, 1, 31));
}

TEST_F(AnneeScolaire, UnreadableRangesAreLeftOutAndBadFilesRefused) {
  // Each bad range is skipped; the three good ones remain.
  Ecrire(Zone("A", {{"2025-07-05", "2025-09-01"},
                    {nullptr, "2025-10-01"},
                    {"2025-10-18", nullptr},
                    {"2025-13-01", "2025-12-02"},
                    {"2025/10/18", "2025-11-03"},
                    {"2025-10-18", "25-11-03"},
                    {"2025-02-30", "2025-11-03"},
                    {"2025-10-18", "2025-11-03"},
                    {"abcd-ef-gh", "2026-01-05"},
                    {"2026-07-04", "2026-09-01"}}));
  const Possede<TRecuperateurDatesAnneeScolaireZone> r =
      CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, J(2025, 9, 1), TDateTime());
  ASSERT_EQ(r->Vacances().size(), 3u);
  EXPECT_EQ(r->Vacances()[1].DateDebut, J(2025, 10, 18));

  const auto lire = [] {
    return CreerPossede<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, J(2025, 9, 1), TDateTime());
  };
  Ecrire("<calendrier><zone libelle=\"A\"><vacances debut=");
  EXPECT_THROW(lire(), EDocumentXml);
  Ecrire(R"(<!DOCTYPE c [<!ENTITY x SYSTEM "file:///etc/passwd">]><calendrier>&x;</calendrier>)");
  EXPECT_THROW(lire(), EDocumentXml);
  // Too large to be a holidays file: refused without being read.
  Ecrire(Zone("A", {}));
  fs::resize_file(Dossier / "vacances.xml", UtilitaireKel_VacancesScolaires::TailleMaxFichierVacances + 1);
  EXPECT_THROW(lire(), EDocumentXml);
  fs::remove(Dossier / "vacances.xml");
  EXPECT_FALSE(lire()->LesVacancesScolairesSontDefinies());
}

TEST_F(AnneeScolaire, DefaultDates) {
  TDateTime premiere, derniere;
  bool vacances = true;
  DatesAnneeScolaireParDefaut(premiere, derniere, vacances);
  EXPECT_EQ(premiere, J(2025, 9, 1));
  EXPECT_EQ(derniere, J(2026, 8, 30));
  EXPECT_FALSE(vacances);

  Ecrire(VacancesZoneA);
  DatesAnneeScolaireParDefaut(premiere, derniere, vacances);
  EXPECT_EQ(premiere, J(2025, 9, 1));
  EXPECT_EQ(derniere, J(2026, 7, 4));
  EXPECT_TRUE(vacances);

  // Holidays that hold neither 1 August nor 31 July: the plain default, not a date of 0.
  Ecrire(Zone("A", {{"2025-10-18", "2025-11-03"}, {"2025-12-20", "2026-01-05"}, {"2026-02-07", "2026-02-23"}}));
  DatesAnneeScolaireParDefaut(premiere, derniere, vacances);
  EXPECT_EQ(premiere, J(2025, 9, 1));
  EXPECT_EQ(derniere, J(2026, 8, 30));
  EXPECT_FALSE(vacances);
}

TEST_F(AnneeScolaire, DefaultYearWithoutHolidays) {
  Aujourdhui(J(2026, 3, 15));
  Possede<TParametresAnnee> annee = CreerPossede<TParametresAnnee>(Grille.get());
  annee->InitialiserParDefaut();
  // 1 September 2026 is a Tuesday: the year starts on the Monday after.
  EXPECT_EQ(annee->PremiereDate(), J(2026, 9, 7));
  EXPECT_EQ(annee->DerniereDate(), J(2027, 9, 5));
  EXPECT_EQ(annee->PremiereDateGrille(), J(2026, 9, 7));
  EXPECT_EQ(annee->DerniereDateGrille(), J(2027, 9, 5));
  EXPECT_EQ(annee->DomaineAnnee(), TypeDomaine::Plein());
  EXPECT_EQ(annee->NombreSemaines(), 36u);
  EXPECT_EQ(annee->CouleursFrequences(2, 1), 0x0038BEEA);
  EXPECT_EQ(annee->CouleursFrequences(2, 2), 0x00FFC999);
  EXPECT_EQ(annee->CouleursFrequences(2, 4), 0);
  EXPECT_TRUE(annee->FrequencesActives(2));
  EXPECT_TRUE(annee->DomainesFrequences(TypeFrequencePlace::QZ1).EstVide());
  // 363 days: quarters of 90, half of 181.
  EXPECT_EQ(annee->DateDebutPeriode(TypePeriodeNotationOfficielle::PremierTrimestre), J(2026, 12, 6));
  EXPECT_EQ(annee->DateDebutPeriode(TypePeriodeNotationOfficielle::SecondTrimestre), J(2027, 3, 6));
  EXPECT_EQ(annee->DateDebutPeriode(TypePeriodeNotationOfficielle::TroisiemeTrimestre), J(2027, 9, 5));
  EXPECT_EQ(annee->DateDebutPeriode(TypePeriodeNotationOfficielle::PremierSemestre), J(2027, 3, 7));
  EXPECT_EQ(annee->DateDebutPeriode(TypePeriodeNotationOfficielle::PeriodeContinue), J(2027, 9, 5));
  EXPECT_EQ(annee->DateNotationDebut(), J(2026, 9, 7));
  EXPECT_EQ(annee->DateNotationFin(), J(2027, 9, 5));
  EXPECT_EQ(annee->AnneeScolaire(), u"2026-2027");
  EXPECT_EQ(annee->AnneeDeDebut(), 2026);
}

TEST_F(AnneeScolaire, DefaultYearFromHolidaysIsNotShifted) {
  Ecrire(VacancesZoneA);
  Possede<TParametresAnnee> annee = CreerPossede<TParametresAnnee>(Grille.get());
  annee->InitialiserParDefaut();
  EXPECT_EQ(annee->PremiereDate(), J(2025, 9, 1));
  EXPECT_EQ(annee->DerniereDate(), J(2026, 7, 4));
  EXPECT_EQ(annee->DerniereDateGrille(), J(2026, 7, 5));
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 44);
  EXPECT_EQ(annee->DomaineAnnee(), semaines);
}

TEST_F(AnneeScolaire, SettingTheDates) {
  BancParametres<TParametresAnnee> b(Grille.get());
  b->SetPremiereEtDerniereDate(J(2025, 9, 1), J(2026, 8, 31), false);
  // The last grid day would be Sunday 6 September 2026, 370 days on: cut to 52 weeks.
  EXPECT_EQ(b->DerniereDateGrille(), J(2026, 8, 30));
  EXPECT_EQ(b->DerniereDate(), J(2026, 8, 30));
  ASSERT_EQ(b.Persistance->Identifiants(), std::vector<Integer>{5});
  EXPECT_EQ(b.Persistance->Ordres[0].Valeurs->GetDateTime(u"PD"), J(2026, 8, 30));
  EXPECT_EQ(b.Persistance->Ordres[0].Valeurs->GetDateTime(u"PP"), J(2025, 9, 1));
  EXPECT_FALSE(b.Persistance->Ordres[0].Valeurs->GetBoolean(u"PF"));
  EXPECT_EQ(b.Publisher.Derniers(), std::vector<String>{u"DATESANNEESCOLAIRE"});

  // The stored dates: nothing unless forced; forced, the order without a notification.
  b->SetPremiereEtDerniereDate(J(2025, 9, 1), J(2026, 8, 30), false);
  EXPECT_EQ(b.Persistance->Ordres.size(), 1u);
  b->SetPremiereEtDerniereDate(J(2025, 9, 1), J(2026, 8, 30), true);
  ASSERT_EQ(b.Persistance->Identifiants(), (std::vector<Integer>{5, 5}));
  EXPECT_TRUE(b.Persistance->Ordres[1].Valeurs->GetBoolean(u"PF"));
  EXPECT_EQ(b.Publisher.Chemins.size(), 1u);
  // Periods, grading dates and label are not this setter's.
  EXPECT_EQ(b->AnneeScolaire(), u"");
}

TEST_F(AnneeScolaire, WeeksAndDates) {
  Possede<TParametresAnnee> annee = CreerPossede<TParametresAnnee>(Grille.get());
  // A year that starts on a Wednesday: week 1 begins on the Monday before.
  annee->SetPremiereEtDerniereDate(J(2025, 9, 3), J(2026, 7, 4), false);
  const TDateTime lundi = J(2025, 9, 1);
  ASSERT_EQ(annee->PremiereDateGrille(), lundi);
  ASSERT_EQ(annee->DerniereDateGrille(), J(2026, 7, 5));

  bool dans = true;
  EXPECT_EQ(annee->NumeroSemaineDansAnnee(J(2025, 8, 31), dans), 0);
  EXPECT_FALSE(dans);
  EXPECT_EQ(annee->NumeroSemaineDansAnnee(J(2025, 9, 8), dans), 2);
  EXPECT_TRUE(dans);
  EXPECT_EQ(annee->NumeroSemaineDansAnnee(J(2026, 7, 6), dans), 44);
  EXPECT_FALSE(dans);
  EXPECT_EQ(annee->DateDebutSemaine(2), J(2025, 9, 8));

  EXPECT_EQ(annee->LibelleSemaine(0, u" - "), u"");
  EXPECT_EQ(annee->LibelleSemaine(1, u" - "), u"03/09/2025 - 06/09/2025");
  EXPECT_EQ(annee->LibelleSemaine(44, u" au "), u"29/06/2026 au 04/07/2026");

  TDateTime premiere, derniere;
  annee->DatesDuDomaine(TypeDomaine(), premiere, derniere);
  EXPECT_EQ(premiere, J(2026, 7, 4));
  EXPECT_EQ(derniere, J(2026, 7, 4));
  TypeDomaine domaine;
  domaine.InclureIntervalle(1, 3);
  annee->DatesDuDomaine(domaine, premiere, derniere);
  EXPECT_EQ(premiere, J(2025, 9, 3));  // not before the first day
  EXPECT_EQ(derniere, J(2025, 9, 21));

  TypeDomaine semaines23;
  semaines23.InclureIntervalle(2, 3);
  EXPECT_EQ(annee->DomaineDepuisDates(J(2025, 9, 20), J(2025, 9, 9)), semaines23);  // either order
  EXPECT_TRUE(annee->DomaineDepuisDates(J(2025, 9, 9), TDateTime(lundi.Valeur + 52 * 7)).EstVide());  // week 53
  EXPECT_TRUE(annee->DomaineDepuisDates(J(2025, 8, 31), J(2025, 9, 9)).EstVide());

  EXPECT_FALSE(annee->EstSemaineA(56));
  TypeDomaine a;
  a.Inclure(3);
  annee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
  EXPECT_TRUE(annee->EstSemaineA(3));
  EXPECT_FALSE(annee->EstSemaineA(4));
  EXPECT_FALSE(annee->EstSemaineA(-1));

  EXPECT_TRUE(annee->EstDansAnnee(J(2025, 9, 3)));
  EXPECT_FALSE(annee->EstDansAnnee(J(2025, 9, 2)));
  EXPECT_EQ(annee->DateDansAnnee(J(2020, 1, 1)), J(2025, 9, 3));
  EXPECT_EQ(annee->DateDansAnnee(J(2030, 1, 1)), J(2026, 7, 4));
  EXPECT_EQ(annee->DateDansAnnee(J(2025, 12, 1)), J(2025, 12, 1));

  // Today (Wednesday 14 January 2026, week 20) and what depends on it.
  Aujourdhui(J(2026, 1, 14));
  EXPECT_EQ(annee->DateDansAnnee(TDateTime()), J(2026, 1, 14));
  EXPECT_EQ(annee->SemaineCourante(), 20);
  EXPECT_EQ(annee->DebutSemaineCourante(), J(2026, 1, 12));
  EXPECT_EQ(annee->FinSemaineCourante(), J(2026, 1, 18));
  EXPECT_EQ(annee->DebutSemainePrecedente(), J(2026, 1, 5));
  EXPECT_EQ(annee->FinSemainePrecedente(), J(2026, 1, 11));
  EXPECT_EQ(annee->DebutMoisCourant(), J(2026, 1, 1));
  EXPECT_EQ(annee->FinMoisCourant(), J(2026, 1, 31));
  // Before the year: its first week and month, brought into the year.
  Aujourdhui(J(2025, 6, 10));
  EXPECT_EQ(annee->DateDansAnnee(TDateTime()), J(2025, 9, 3));
  EXPECT_EQ(annee->SemaineCourante(), 1);
  EXPECT_EQ(annee->DebutSemaineCourante(), J(2025, 9, 3));
  EXPECT_EQ(annee->DebutSemainePrecedente(), J(2025, 9, 3));
  EXPECT_EQ(annee->DebutMoisCourant(), J(2025, 9, 3));
  EXPECT_EQ(annee->FinMoisCourant(), J(2025, 9, 30));
  // After it: the last month, up to the last day.
  Aujourdhui(J(2026, 8, 20));
  EXPECT_EQ(annee->DebutMoisCourant(), J(2026, 7, 1));
  EXPECT_EQ(annee->FinMoisCourant(), J(2026, 7, 4));

  const std::vector<String> mois = annee->ListeMois();
  ASSERT_EQ(mois.size(), 11u);
  EXPECT_EQ(mois.front(), u"Septembre 2025");
  EXPECT_EQ(mois[4], u"Janvier 2026");
  EXPECT_EQ(mois.back(), u"Juillet 2026");
  std::vector<String> liste{u"avant"};
  annee->RemplirListeMois(liste);
  EXPECT_EQ(liste.size(), 12u);
}

TEST_F(AnneeScolaire, SettersRecordOrdersThatReplayToTheSameYear) {
  BancParametres<TParametresAnnee> b(Grille.get());
  TypeDomaine domaine;
  domaine.InclureIntervalle(2, 9);
  struct Cas {
    const char* Nom;
    std::function<void(TParametresAnnee&)> Action;
    Integer Id;
    std::vector<String> Noms;
  };
  const Cas cas[] = {
      {"NombreSemaines", [](auto& a) { a.SetNombreSemaines(40); }, 1, {u""}},
      {"DomaineFrequence", [&](auto& a) { a.SetDomaineFrequence(TypeFrequencePlace::QZ2, domaine); }, 2, {u"FP", u"DM"}},
      {"CouleurFrequence", [](auto& a) { a.SetCouleurFrequence(2, 3, 0x123456); }, 3, {u"NU", u"NF", u"CO"}},
      {"FrequenceActive", [](auto& a) { a.SetFrequenceActive(2, false); }, 4, {u"NF", u"AC"}},
      {"Dates", [](auto& a) { a.SetPremiereEtDerniereDate(J(2025, 9, 1), J(2026, 7, 4), false); }, 5,
       {u"PP", u"PD", u"PF"}},
      {"NotationDebut", [](auto& a) { a.SetDateNotationDebut(J(2025, 9, 8)); }, 9, {u""}},
      {"NotationFin", [](auto& a) { a.SetDateNotationFin(J(2026, 6, 30)); }, 10, {u""}},
      {"AnneeScolaire", [](auto& a) { a.SetAnneeScolaire(u"2025/2026"); }, 11, {u""}},
      {"DatePeriode", [](auto& a) { a.SetDatePeriode(TypePeriodeNotationOfficielle::SecondSemestre, J(2026, 6, 1)); },
       12, {u"PER", u"DATE"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    b.Persistance->Vider();
    c.Action(*b.Parametres);
    c.Action(*b.Parametres);  // the second time changes nothing
    ASSERT_EQ(b.Persistance->Identifiants(), std::vector<Integer>{c.Id});
    EXPECT_EQ(b.Persistance->Ordres[0].Noms, c.Noms);
    EXPECT_EQ(b.Persistance->Debuts, 1);
  }
  // Only the weeks 1 to 52 of a domain count.
  b.Persistance->Vider();
  TypeDomaine bruit = TypeDomaine::DepuisBits(domaine.Bits() | (UInt64(1) << 53) | (UInt64(0x7F) << 56) | 1);
  b->SetDomaineFrequence(TypeFrequencePlace::QZ2, bruit);
  EXPECT_TRUE(b.Persistance->Ordres.empty());

  BancParametres<TParametresAnnee> tout(Grille.get());
  BancParametres<TParametresAnnee> copie(Grille.get());
  copie.Persistance->Rejeu = true;
  for (const Cas& c : cas) c.Action(*tout.Parametres);
  tout.Persistance->Rejouer(*copie.Parametres);
  EXPECT_TRUE(copie.Persistance->Ordres.empty());
  const TParametresAnnee& r = *copie.Parametres;
  EXPECT_EQ(r.NombreSemaines(), 40u);
  EXPECT_EQ(r.DomainesFrequences(TypeFrequencePlace::QZ2), domaine);
  EXPECT_EQ(r.CouleursFrequences(2, 3), 0x123456);
  EXPECT_FALSE(r.FrequencesActives(2));
  EXPECT_EQ(r.PremiereDate(), J(2025, 9, 1));
  EXPECT_EQ(r.DerniereDate(), J(2026, 7, 4));
  EXPECT_EQ(r.DerniereDateGrille(), J(2026, 7, 5));
  EXPECT_EQ(r.DateNotationDebut(), J(2025, 9, 8));
  EXPECT_EQ(r.DateNotationFin(), J(2026, 6, 30));
  EXPECT_EQ(r.AnneeScolaire(), u"2025/2026");
  EXPECT_EQ(r.DateDebutPeriode(TypePeriodeNotationOfficielle::SecondSemestre), J(2026, 6, 1));
}

TEST_F(AnneeScolaire, ReplayedIndexesOutsideTheYearAreRefused) {
  const auto cardinal = [](const char16_t* n, Cardinal v) -> ICustomParametre* {
    return Construire<TParametreCardinal>(String(n), v);
  };
  const auto date = [](const char16_t* n) -> ICustomParametre* { return Construire<TParametreDateTime>(String(n), J(2026, 1, 1)); };
  struct Cas {
    Integer Id;
    std::vector<ICustomParametre*> Valeurs;
  };
  const Cas cas[] = {
      {2, {cardinal(u"FP", 3), Construire<TParametreDomaine>(String(u"DM"), TypeDomaine::Plein())}},
      {3, {cardinal(u"NU", 1), cardinal(u"NF", 1), Construire<TParametreInteger>(String(u"CO"), 5)}},
      {3, {cardinal(u"NU", 2), cardinal(u"NF", 0), Construire<TParametreInteger>(String(u"CO"), 5)}},
      {3, {cardinal(u"NU", 2), cardinal(u"NF", 5), Construire<TParametreInteger>(String(u"CO"), 5)}},
      {4, {cardinal(u"NF", 3), Construire<TParametreBooleen>(String(u"AC"), false)}},
      {12, {cardinal(u"PER", 6), date(u"DATE")}},
      {12, {cardinal(u"PER", 0xFFFFFFFF), date(u"DATE")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Id);
    BancParametres<TParametresAnnee> b(Grille.get());
    b.Persistance->Rejeu = true;
    TDictionnaireParametres ordre;
    for (ICustomParametre* p : c.Valeurs) ordre.AddOrSetValue(p->GetNom(), p);
    EXPECT_THROW(b->AppliquerParametre(c.Id, ordre), ERangeError);
    EXPECT_EQ(b.Persistance->Debuts, 0);
  }
  BancParametres<TParametresAnnee> b(Grille.get());
  TDictionnaireParametres vide;
  for (Integer id : {0, 6, 7, 8, 13, -4}) b->AppliquerParametre(id, vide);
  EXPECT_EQ(b.Persistance->Debuts, 0);
}

TEST(ParametresNotation, DefaultsSettersAndOrders) {
  BancParametres<TParametresNotation> b;
  b->InitialiserParDefaut();
  EXPECT_EQ(b->GenreSurmarkParDefaut(), TypeGenreSurmark::SurLEtablissement);
  EXPECT_EQ(b->EcartSurmarkHaut(), 2u);
  EXPECT_EQ(b->EcartSurmarkBas(), 2u);
  EXPECT_TRUE(b->AfficherMoyenneGenerale());
  EXPECT_FALSE(b->ResultatAfficherRegroupement());
  EXPECT_EQ(b->NotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(b->BaremeServiceNotation(), 5120u);
  EXPECT_EQ(b->TailleMaxAppreciation(TypeGenreAppreciation::GA_BilanAnnuel_Generale), 255u);
  EXPECT_FALSE(b->AfficherMoyenneAnnuelleDesServices());
  EXPECT_TRUE(b->AfficherMoyenneGeneraleSuiviPluriannuel());
  EXPECT_FALSE(b->AfficherAbbreviationNiveauDAcquisition());
  EXPECT_TRUE(b.Persistance->Ordres.empty());

  // Seven unchanged lengths: nothing. The third changed: order 7 with App2 alone.
  b->SetTaillesMaxAppreciation(b->TaillesMaxAppreciation());
  EXPECT_TRUE(b.Persistance->Ordres.empty());
  TypeTaillesMaxAppreciation tailles = b->TaillesMaxAppreciation();
  tailles[TypeGenreAppreciation::GA_Bulletin_CPE] = 400;
  b->SetTaillesMaxAppreciation(tailles);
  ASSERT_EQ(b.Persistance->Identifiants(), std::vector<Integer>{7});
  EXPECT_EQ(b.Persistance->Ordres[0].Noms, std::vector<String>{u"App2"});
  EXPECT_EQ(b.Persistance->Ordres[0].Valeurs->GetCardinal(u"App2"), 400u);

  b.Persistance->Vider();
  b->SetGenreSurmarkParDefaut(TypeGenreSurmark::SurUnNiveau);
  b->SetEcartSurmarkHaut(3);
  b->SetEcartSurmarkBas(1);
  b->SetAfficherMoyenneGenerale(false);
  b->SetResultatAfficherRegroupement(true);
  b->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  b->SetBaremeServiceNotation(10 * 256);
  b->SetAfficherMoyenneAnnuelleDesServices(true);
  b->SetAfficherMoyenneGeneraleSuiviPluriannuel(false);
  b->SetAfficherAbbreviationNiveauDAcquisition(true);
  EXPECT_EQ(b.Persistance->Identifiants(), (std::vector<Integer>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10}));
  EXPECT_EQ(b.Persistance->Ordres[0].Valeurs->GetCardinal(u""), 1u);
  EXPECT_EQ(b.Persistance->Ordres[5].Valeurs->GetCardinal(u""), 2u);

  BancParametres<TParametresNotation> copie;
  copie.Persistance->Rejeu = true;
  b.Persistance->Rejouer(*copie.Parametres);
  EXPECT_TRUE(copie.Persistance->Ordres.empty());
  EXPECT_EQ(copie->GenreSurmarkParDefaut(), TypeGenreSurmark::SurUnNiveau);
  EXPECT_EQ(copie->NotationParDefaut(), TypeGenreNotation::Semestrielle);
  EXPECT_EQ(copie->BaremeServiceNotation(), 2560u);
  EXPECT_FALSE(copie->AfficherMoyenneGenerale());
  EXPECT_TRUE(copie->AfficherAbbreviationNiveauDAcquisition());

  // Order 7 holding App5 alone changes that length alone.
  TDictionnaireParametres ordre;
  ordre.AddOrSetValue(u"App5", Construire<TParametreCardinal>(String(u"App5"), Cardinal(80)));
  copie->AppliquerParametre(7, ordre);
  for (std::size_t g = 0; g < TypeTaillesMaxAppreciation::Nombre; ++g)
    EXPECT_EQ(copie->TaillesMaxAppreciation().Valeurs[g], g == 5 ? 80u : 255u) << g;

  // Enumerations replayed out of their range are refused; unknown ids ignored.
  TDictionnaireParametres hors;
  hors.AddOrSetValue(u"", Construire<TParametreCardinal>(String(u""), Cardinal(3)));
  EXPECT_THROW(copie->AppliquerParametre(0, hors), ERangeError);
  hors.AddOrSetValue(u"", Construire<TParametreCardinal>(String(u""), Cardinal(5)));
  EXPECT_THROW(copie->AppliquerParametre(5, hors), ERangeError);
  copie->AppliquerParametre(11, hors);
  EXPECT_EQ(copie->GenreSurmarkParDefaut(), TypeGenreSurmark::SurUnNiveau);
}

TEST(GenrePeriode, FrequenciesAndWeekKinds) {
  using namespace Type_GenrePeriode;
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(TypeFrequencePlace::QZ1), TypeGenrePeriode::SemaineA);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(TypeFrequencePlace::QZ2), TypeGenrePeriode::SemaineB);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(TypeFrequencePlace::H), TypeGenrePeriode::SemaineAB);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineA), TypeFrequencePlace::QZ1);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineB), TypeFrequencePlace::QZ2);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineAB), TypeFrequencePlace::H);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineQ), TypeFrequencePlace::H);
  EXPECT_EQ(std::size(LibelleZoneDeVacances), std::size_t(TypeInfoOf<TypeZoneDeVacances>()->MaxValue + 1));
  EXPECT_EQ(LibelleZoneDeVacances[std::size_t(TypeZoneDeVacances::ZoneReunion)], u"Réunion");
}

}  // namespace ParametresKel_AnneeTest
}  // namespace ql
