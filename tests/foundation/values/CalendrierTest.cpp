#include "foundation/values/Calendrier.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace CalendrierTests {
namespace {

using C = TMethodesCalendrier;

TDateTime D(Word a, Word m, Word j) { return EncodeDate(a, m, j); }

// Known names and date format, whatever the defaults are.
class CalendrierTest : public testing::Test {
 protected:
  void SetUp() override {
    FAncien = TFormatSettings::Courant();
    TFormatSettings fs = TFormatSettings::Francais();
    const char* longs[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                             "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    const char* courts[12] = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                              "juil.", "août", "sept.", "oct.", "nov.", "déc."};
    const char* jours[7] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    const char* joursCourts[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    for (int i = 0; i < 12; ++i) {
      fs.LongMonthNames[i] = S(longs[i]);
      fs.ShortMonthNames[i] = S(courts[i]);
    }
    for (int i = 0; i < 7; ++i) {
      fs.LongDayNames[i] = S(jours[i]);
      fs.ShortDayNames[i] = S(joursCourts[i]);
    }
    fs.ShortDateFormat = u"dd/mm/yyyy";
    fs.DateSeparator = u'/';
    TFormatSettings::DefinirCourant(fs);
  }
  void TearDown() override { TFormatSettings::DefinirCourant(FAncien); }

  // Monday 5 September 2011.
  const TDateTime P = D(2011, 9, 5);

 private:
  TFormatSettings FAncien;
};

TEST_F(CalendrierTest, NombreJours) {
  struct Cas {
    Integer annee;
    Byte mois;
    Integer jours;
  };
  const Cas cas[] = {{2012, 2, 29}, {2011, 2, 28}, {1900, 2, 28}, {2000, 2, 29},
                     {2011, 4, 30}, {2011, 12, 31}, {2011, 1, 31}};
  for (const auto& c : cas) EXPECT_EQ(C::NombreJours(c.annee, c.mois), c.jours) << c.annee << "/" << int(c.mois);
  EXPECT_THROW(C::NombreJours(2011, 0), EArgumentOutOfRangeException);
  EXPECT_THROW(C::NombreJours(2011, 13), EArgumentOutOfRangeException);
}

TEST_F(CalendrierTest, NumeroSemaineScolaireEtCalendaire) {
  struct Cas {
    double decalage;
    Integer semaine;
  };
  const Cas cas[] = {{-1, 0}, {-7, 0}, {-8, -1}, {0, 1}, {6.99, 1}, {7, 2}, {7.5, 2}, {364, 53}};
  for (const auto& c : cas)
    EXPECT_EQ(C::NumeroSemaine(false, TDateTime(P.Valeur + c.decalage), P), c.semaine) << c.decalage;
  // A time of day in the first date does not move the weeks.
  EXPECT_EQ(C::NumeroSemaine(false, TDateTime(P.Valeur + 6.2), TDateTime(P.Valeur + 0.9)), 1);

  // ISO weeks, checked apart.
  EXPECT_EQ(C::NumeroSemaine(true, P, D(2000, 1, 1)), 36);
  EXPECT_EQ(C::NumeroSemaine(true, D(2010, 1, 3), P), 53);
  EXPECT_EQ(C::NumeroSemaine(true, D(2008, 12, 29), P), 1);
  EXPECT_EQ(C::NumeroSemaine(true, D(2021, 1, 1), P), 53);

  EXPECT_THROW(C::NumeroSemaine(false, TDateTime(std::nan("")), P), EConvertError);
}

TEST_F(CalendrierTest, DateEnSemaineEtJour) {
  Integer s = 99, j = 99;
  C::DateEnSemaineEtJour(s, j, TDateTime(P.Valeur + 10), P);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(j, 3);
  C::DateEnSemaineEtJour(s, j, TDateTime(P.Valeur - 1), P);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(j, 6);
  C::DateEnSemaineEtJour(s, j, P, P);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(j, 0);
}

TEST_F(CalendrierTest, ChaineEnDate) {
  EXPECT_EQ(C::ChaineEnDate(u"31/12/2011"), D(2011, 12, 31));
  EXPECT_EQ(C::ChaineEnDate(u"pas une date"), TDateTime(-1.0));
  EXPECT_EQ(C::ChaineEnDate(u"31/02/2011"), TDateTime(-1.0));
}

TEST_F(CalendrierTest, JoursLesPlusProches) {
  struct Cas {
    TDateTime date, lundi;
  };
  const Cas cas[] = {
      {D(2011, 9, 5), D(2011, 9, 5)},    // Monday
      {D(2011, 9, 8), D(2011, 9, 5)},    // Thursday: back 3 days
      {D(2011, 9, 9), D(2011, 9, 12)},   // Friday: next Monday
      {D(2011, 9, 11), D(2011, 9, 12)},  // Sunday
      {TDateTime(D(2011, 9, 7).Valeur + 0.75), D(2011, 9, 5)},  // whole days only
  };
  for (const auto& c : cas) EXPECT_EQ(C::LundiLePlusProche(c.date), c.lundi) << c.date.Valeur;

  // Weeks starting on Sunday (1).
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(1, D(2011, 9, 7)), D(2011, 9, 4));
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(1, D(2011, 9, 8)), D(2011, 9, 11));
  // The eve of the nearest week start.
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(2, D(2011, 9, 7)), D(2011, 9, 4));
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(2, D(2011, 9, 5)), D(2011, 9, 4));
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(2, D(2011, 9, 9)), D(2011, 9, 11));

  for (Integer jour : {0, 8, -1}) {
    EXPECT_THROW(C::PremierJourSemaineLePlusProche(jour, P), EArgumentOutOfRangeException);
    EXPECT_THROW(C::DernierJourSemaineLePlusProche(jour, P), EArgumentOutOfRangeException);
  }
}

TEST_F(CalendrierTest, PremierJourAnneeScolaireParDefaut) {
  struct Cas {
    TDateTime date, attendu;
  };
  const Cas cas[] = {
      {D(2011, 7, 14), D(2010, 8, 30)},  // July: the previous year; 1 Sept 2010 a Wednesday
      {D(2011, 8, 15), D(2011, 9, 5)},   // 1 Sept 2011 a Thursday: the Monday after
      {D(2011, 12, 1), D(2011, 9, 5)},
      {D(2014, 10, 1), D(2014, 9, 1)},   // a Monday
      {D(2015, 9, 1), D(2015, 8, 31)},   // Tuesday
      {D(2017, 9, 1), D(2017, 9, 4)},    // Friday
      {D(2012, 9, 1), D(2012, 9, 3)},    // Saturday
      {D(2013, 9, 1), D(2013, 9, 2)},    // Sunday
  };
  for (const auto& c : cas) EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(c.date), c.attendu) << c.date.Valeur;
}

TEST_F(CalendrierTest, TextesDAnneeEtDeSemaines) {
  EXPECT_EQ(C::StrAnneeScolaire(D(2011, 1, 1)), u"2011-2012");
  EXPECT_EQ(C::StrAnneeScolaire(D(2011, 12, 31)), u"2011-2012");
  EXPECT_EQ(C::NumeroSemaineEnChaine(1, true, P), u"36");
  EXPECT_EQ(C::NumeroSemaineEnChaine(3, true, P), u"38");
  EXPECT_EQ(C::NumeroSemaineEnChaine(0, true, P), u"35");  // the week before the first date
  EXPECT_EQ(C::NumeroSemaineEnChaine(5, false, P), u"5");
  EXPECT_EQ(C::PlusXSemainesEnChaine(2, P), u"19/09/2011");
  EXPECT_EQ(C::PlusXSemainesEnChaine(-1, P), u"29/08/2011");
}

TEST_F(CalendrierTest, RangsDeMois) {
  struct Cas {
    Cardinal rang;
    Byte mois;
  };
  const Cas cas[] = {{1, 9}, {4, 12}, {5, 1}, {13, 9}, {0, 8}};
  for (const auto& c : cas) EXPECT_EQ(C::NumeroDuMoisDeRang(c.rang, P), c.mois) << c.rang;

  EXPECT_EQ(C::PremierJourDuMois(1, false, P), D(2011, 9, 1));
  EXPECT_EQ(C::PremierJourDuMois(1, true, P), D(2011, 8, 29));
  EXPECT_EQ(C::PremierJourDuMois(5, false, P), D(2012, 1, 1));
  EXPECT_EQ(C::PremierJourDuMois(5, true, P), D(2011, 12, 26));
  EXPECT_EQ(C::PremierJourDuMois(3, true, P), D(2011, 10, 31));
  EXPECT_EQ(C::PremierJourDuMois(14, true, P), D(2012, 10, 1));  // already a Monday
}

TEST_F(CalendrierTest, DateDUnJourDeSemaine) {
  EXPECT_EQ(C::Date(1, 2, P), P);
  EXPECT_EQ(C::Date(1, 6, P), D(2011, 9, 9));
  EXPECT_EQ(C::Date(2, 1, P), D(2011, 9, 18));  // Sunday closes the school week
  const TDateTime mercredi = D(2011, 9, 7);
  EXPECT_EQ(C::Date(1, 2, mercredi), D(2011, 9, 12));
  EXPECT_EQ(C::Date(1, 4, mercredi), mercredi);
  EXPECT_EQ(C::Date(0, 4, mercredi), D(2011, 8, 31));
  EXPECT_THROW(C::Date(1, 0, P), EArgumentOutOfRangeException);
  EXPECT_THROW(C::Date(1, 8, P), EArgumentOutOfRangeException);
}

TEST_F(CalendrierTest, NomsDesMoisEtDesJours) {
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, true, false), S("février"));
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, true), S("Févr."));
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(8, true, true), S("Août"));
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(12, true, true), S("Décembre"));
  EXPECT_THROW(C::StrNumeroMoisEnFrancais(0, true, false), EArgumentOutOfRangeException);
  EXPECT_THROW(C::StrNumeroMoisEnFrancais(13, true, false), EArgumentOutOfRangeException);

  EXPECT_EQ(C::JourPlateformeToStr(1, true), u"dimanche");
  EXPECT_EQ(C::JourPlateformeToStr(7, false), u"sam.");
  EXPECT_THROW(C::JourPlateformeToStr(0, true), EArgumentOutOfRangeException);
  EXPECT_THROW(C::JourPlateformeToStr(8, true), EArgumentOutOfRangeException);
}

TEST_F(CalendrierTest, ConvertirLeMoisEnFrancais) {
  String s = u"05 09 2011";
  C::ConvertirLeMoisEnFrancais(s, true, false);
  EXPECT_EQ(s, u"05 septembre 2011");
  s = u"1 02 2012";
  C::ConvertirLeMoisEnFrancais(s, false, true);
  EXPECT_EQ(s, S("1 Févr. 2012"));

  for (const char16_t* faux : {u"05/09/2011", u"05 13 2011", u"05 00 2011", u"05 ab 2011", u"05 9"}) {
    String t = faux;
    EXPECT_THROW(C::ConvertirLeMoisEnFrancais(t, true, false), EConvertError) << StringToUtf8(faux);
    EXPECT_EQ(t, faux);
  }
}

TEST_F(CalendrierTest, CalculerSemainesDuMoisNumero) {
  struct Cas {
    Byte rang;
    bool corriger;
    Integer debut, fin;
  };
  const Cas cas[] = {
      {1, true, 1, 4},     // the month starts before the first date: at least week 1
      {2, true, 4, 9},     // October 2011
      {5, true, 17, 22},   // January 2012: days 118 to 148
      {12, true, 48, 52},  // August 2012: days 331 to 361
      {13, false, 52, 56},
      {13, true, 52, 52},
  };
  for (const auto& c : cas) {
    Integer debut = 0, fin = 0;
    C::CalculerSemainesDuMoisNumero(c.rang, debut, c.corriger, fin, P);
    EXPECT_EQ(debut, c.debut) << int(c.rang);
    EXPECT_EQ(fin, c.fin) << int(c.rang);
  }
}

TEST_F(CalendrierTest, CalculerSemainesEtMoisPourLaSemaineNumero) {
  struct Cas {
    Cardinal semaine;
    Integer debut, fin;
    Byte rang, mois;
  };
  const Cas cas[] = {
      {4, 1, 4, 1, 9},      // 26 Sept - 2 Oct: three days in October, so September
      {5, 5, 8, 2, 10},     // October starts on Saturday and ends on Monday
      {9, 9, 12, 3, 11},    // 31 Oct - 6 Nov belongs to November, which ends on Wednesday
      {17, 13, 17, 4, 12},  // 26 Dec - 1 Jan stays in December
      {18, 18, 21, 5, 1},   // the next year: rank 5
      {52, 48, 52, 12, 8},
  };
  for (const auto& c : cas) {
    Integer debut = 0, fin = 0;
    Byte rang = 0, mois = 0;
    C::CalculerSemainesEtMoisPourLaSemaineNumero(c.semaine, debut, rang, mois, fin, P);
    EXPECT_EQ(debut, c.debut) << c.semaine;
    EXPECT_EQ(fin, c.fin) << c.semaine;
    EXPECT_EQ(rang, c.rang) << c.semaine;
    EXPECT_EQ(mois, c.mois) << c.semaine;
  }
}

TEST_F(CalendrierTest, AnalyserMois) {
  struct Cas {
    Byte rang;
    Word annee, dernier, premier, mois;
  };
  const Cas cas[] = {
      {1, 2011, 30, 5, 9},
      {5, 2012, 31, 1, 1},
      {6, 2012, 29, 1, 2},
      {13, 2012, 4, 1, 9},  // ends on the eve of the anniversary
      {0, 2011, 31, 1, 8},
  };
  for (const auto& c : cas) {
    Word annee = 0, dernier = 0, premier = 0, mois = 0;
    C::AnalyserMois(c.rang, annee, dernier, premier, mois, P);
    EXPECT_EQ(annee, c.annee) << int(c.rang);
    EXPECT_EQ(dernier, c.dernier) << int(c.rang);
    EXPECT_EQ(premier, c.premier) << int(c.rang);
    EXPECT_EQ(mois, c.mois) << int(c.rang);
  }
  Word annee = 0, mois = 0;
  C::AnalyserMois(16, annee, mois, P);
  EXPECT_EQ(annee, 2012);
  EXPECT_EQ(mois, 12);

  EXPECT_EQ(C::GetNumeroMoisAbsolu(5, P), 1);
  EXPECT_EQ(C::GetNumeroMoisAbsolu(300, P), 8);
  EXPECT_EQ(C::GetNumeroMoisAbsolu(-1, P), 7);
}

}  // namespace
}  // namespace CalendrierTests
}  // namespace ql
