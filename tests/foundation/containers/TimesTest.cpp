#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/containers/Times.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace TimesTests {
namespace {

using F = TCustomTime::TypeFormatHeure;

std::string U8(const String& s) { return StringToUtf8(s); }

// The start-up symbols with the French regional settings: "h", ",", "mn", "s".
class Temps : public testing::Test {
 protected:
  void SetUp() override {
    TFormatSettings::DefinirCourant(TFormatSettings::Francais());
    Times::Initialiser();
  }
};

}  // namespace

TEST_F(Temps, StartUpSymbols) {
  EXPECT_EQ(Times::CarHeures, u'h');
  EXPECT_EQ(Times::CarCentiemes, u',');
  EXPECT_EQ(U8(Times::ChaineMinutes), "mn");
  EXPECT_EQ(Times::CarSecondes, u's');
  EXPECT_EQ(Times::SeparateurHeureEtranger(), u'.');

  TFormatSettings autre = TFormatSettings::Francais();
  autre.DecimalSeparator = u'.';
  TFormatSettings::DefinirCourant(autre);
  Times::Initialiser();
  EXPECT_EQ(Times::CarCentiemes, u'.');
  TFormatSettings::DefinirCourant(TFormatSettings::Francais());
  Times::Initialiser();
}

TEST_F(Temps, MinutesAndHundredths) {
  EXPECT_EQ(TCustomTime::CentihourToMinute(150), 90);
  EXPECT_EQ(TCustomTime::CentihourToMinute(-150), -90);
  EXPECT_EQ(TCustomTime::CentihourToMinute(2), 1);
  EXPECT_EQ(TCustomTime::CentihourToMinute(199), 119);
  EXPECT_EQ(TCustomTime::MinuteToCentihour(1), 2);
  EXPECT_EQ(TCustomTime::MinuteToCentihour(-90), -150);
  EXPECT_EQ(TCustomTime::MinuteToCentihour(59), 98);
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(90), 1.5);
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(1), 0.02);
  for (Integer m = -300; m <= 300; ++m)
    ASSERT_EQ(TCustomTime::CentihourToMinute(TCustomTime::MinuteToCentihour(m)), m) << m;
}

TEST_F(Temps, TextsOfHundredthsAndMinutes) {
  struct CasHeure {
    Integer Valeur;
    bool EnCentiemes, AvecFormat;
    Char Separateur;
    const char* Attendu;
  };
  const CasHeure heures[] = {
      {125, false, true, 0, "1h15"}, {125, true, true, 0, "1,25"},
      {125, false, false, 0, "115"}, {-125, false, true, u':', "-1:15"},
      {5, true, true, 0, "0,05"},    {199, false, true, 0, "1h59"},
  };
  for (const CasHeure& c : heures)
    EXPECT_EQ(U8(TCustomTime::HeureEnChaine(c.Valeur, c.EnCentiemes, c.AvecFormat, c.Separateur)),
              c.Attendu);

  struct CasCentiemes {
    Integer Valeur;
    bool Minimiser;
    const char* Attendu;
  };
  const CasCentiemes centiemes[] = {
      {150, true, "1,5"},   {100, true, "1"},     {105, true, "1,05"}, {150, false, "1,50"},
      {100, false, "1,00"}, {-150, true, "-1,5"}, {7, true, "0,07"}};
  for (const CasCentiemes& c : centiemes)
    EXPECT_EQ(U8(TCustomTime::CentihourToString(c.Valeur, c.Minimiser)), c.Attendu);

  EXPECT_EQ(U8(TCustomTime::MinuteToString(90)), "1h30");
  EXPECT_EQ(U8(TCustomTime::MinuteToString(-5)), "-0h05");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(90, false, true)), "1,50");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(90, false, false)), "1h30");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(150, true, false)), "1h30");
  EXPECT_EQ(U8(TCustomTime::DureeEnChaineSelonFormat(150, true, true)), "1,50");
}

TEST_F(Temps, ReadingMinutesAndHundredths) {
  struct Cas {
    const char16_t* Texte;
    Integer Attendu;
  };
  const Cas minutes[] = {{u"1h30", 90}, {u"-0h45", -45}, {u"1.30", 90},
                         {u"45", 45},   {u"h45", 45},    {u"12h05", 725}};
  for (const Cas& c : minutes)
    EXPECT_EQ(TCustomTime::StringToMinute(c.Texte), c.Attendu) << U8(c.Texte);
  EXPECT_THROW(TCustomTime::StringToMinute(u"1h"), EConvertError);
  EXPECT_THROW(TCustomTime::StringToMinute(u"abc"), EConvertError);

  EXPECT_EQ(TCustomTime::StringToCentihour(u"1,50"), 150);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"-2,05"), -205);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"75"), 75);
  EXPECT_THROW(TCustomTime::StringToCentihour(u"1h30"), EConvertError);
}

TEST_F(Temps, TimeInSecondsAsText) {
  struct Cas {
    Int64 Secondes;
    const char16_t* Remplissage;
    bool EnCentiemes, AvecMn;
    Char CaracHeure;
    bool Milliers;
    const char* Attendu;
  };
  const Cas cas[] = {
      {5431, u"0", false, false, 0, false, "01h31"},
      {5430, u"0", false, false, 0, false, "01h30"},
      {29, u"", false, false, 0, false, "0h00"},
      {31, u"", false, false, 0, false, "0h01"},
      {36000, u"0", false, false, 0, false, "10h00"},
      {-5400, u"0", false, false, 0, false, "-01h30"},
      {5400, u"", true, false, 0, false, "1,50"},
      {45 * 60, u"", true, false, 0, false, "0,75"},
      {3600, u"", false, true, 0, false, "1h00mn00s"},
      {5400, u"", false, false, u':', false, "1:30"},
      {1234 * 3600, u"", false, false, 0, true, "1 234h00"},
  };
  for (const Cas& c : cas) {
    String texte = u"ancien";
    TCustomTime::TempsEnChaine(c.Secondes, c.Remplissage, c.EnCentiemes, c.AvecMn, texte,
                               c.CaracHeure, c.Milliers);
    EXPECT_EQ(U8(texte), c.Attendu) << c.Secondes;
  }
}

TEST_F(Temps, FormattingThroughMasks) {
  struct Cas {
    Int64 Secondes;
    F Format;
    const char16_t *Separateur, *MasqueH, *MasqueM, *MasqueS;
    const char* Attendu;
  };
  const Cas cas[] = {
      {3723, F::FH_HeuresMinutesSecondes, u":", u"", u"", u"", "1:02:03"},
      {-3723, F::FH_HeuresMinutesSecondes, u":", u"", u"", u"", "-1:02:03"},
      {3723, F::FH_HeuresMinutes, u"h", u"00", u"", u"", "01h02"},
      {5400, F::FH_CentiemesHeures, u"", u"", u"", u"", "1,50"},
      {5436, F::FH_CentiemesHeures, u".", u"", u"", u"", "1.51"},
      {5 * 3600 + 420, F::FH_HeuresMinutes, u":", u"#0", u"", u"", " 5:07"},
      {15 * 3600, F::FH_HeuresMinutes, u":", u"#0", u"", u"", "15:00"},
      {5 * 3600, F::FH_HeuresMinutes, u":", u"[0]0", u"", u"", "5:00"},
      {15 * 3600, F::FH_HeuresMinutes, u":", u"[0]0", u"", u"", "15:00"},
      {123 * 3600, F::FH_HeuresMinutes, u":", u"0", u"", u"", "123:00"},
      {0, F::FH_HeuresMinutes, u":", u"*", u"", u"", ":00"},
      {7 * 3600, F::FH_HeuresMinutes, u":", u"*", u"", u"", "7:00"},
      {5 * 3600, F::FH_HeuresMinutes, u"", u"0 h ", u"00", u"", "5 h 00"},
      {62, F::FH_HeuresMinutesSecondes, u"", u"#", u"#", u"0", " 12"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(U8(TCustomTime::FormaterHeure(c.Secondes, c.Format, c.Separateur, c.MasqueH,
                                            c.MasqueM, c.MasqueS)),
              c.Attendu)
        << c.Secondes << " " << U8(c.MasqueH);
}

TEST_F(Temps, PlacesOfTheGridAsText) {
  struct Cas {
    bool EnHeure;
    Integer PlacesHeure, NbPlaces;
    const char* Attendu;
  };
  const Cas cas[] = {
      {true, 2, 3000, "01h30"},
      {false, 2, 3000, "1,50"},
      {false, 4, 1000, "0,25"},
      {false, 3, 1000, "0,33"},
      {false, 3, 2000, "0,67"},
      {false, 3, 2999, "1,00"},
      {false, 2, -3000, "-1,50"},
      {true, 12, 500, "00h02"},
      // Places of 7.5 minutes: exact seconds, not 36 div 8 = 4 seconds per thousandth.
      {true, 8, 10000, "01h15"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(U8(TCustomTime::DureePlaceEnChaine(c.EnHeure, c.PlacesHeure, c.NbPlaces)), c.Attendu)
        << c.PlacesHeure << " " << c.NbPlaces;
  EXPECT_THROW(TCustomTime::DureePlaceEnChaine(true, 0, 1000), EDivByZero);
  EXPECT_THROW(TCustomTime::DureePlaceEnChaine(false, 0, 1000), EDivByZero);
}

TEST_F(Temps, DifferencesOfDates) {
  const TDateTime a = EncodeDateTime(2024, 3, 1, 10, 0, 0, 0);
  const TDateTime b = EncodeDateTime(2024, 3, 3, 12, 30, 59, 250);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(a, b), 2 * 1440 + 150);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(b, a), 2 * 1440 + 150);
  EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(a, b), (2 * 86400 + 9059) * Int64(1000) + 250);
  EXPECT_EQ(TCustomTime::DifferenceDateTime(a, a), 0);
  const TDateTime infini(std::numeric_limits<double>::infinity());
  EXPECT_EQ(TCustomTime::DifferenceDateTime(a, infini), 0);
}

TEST_F(Temps, CheckingFiveCharacterTimes) {
  struct Cas {
    const char16_t* Texte;
    bool Valide;
    const char16_t* Apres;
  };
  const Cas cas[] = {
      {u"9 h 5", true, u" 9h05"},
      {u"12h30", true, u"12h30"},
      {u"12H30", true, u"12H30"},
      {u"1 h30", true, u" 1h30"},
      {u"23h5 ", true, u"23h50"},
      {u"  h30", true, u" 0h30"},
      {u"25h00", false, u"25h00"},
      {u"24h00", false, u"24h00"},
      {u"31h00", false, u"31h00"},
      {u"  h  ", false, u"  h  "},
      {u"12h60", false, u"12h60"},
      {u"12h3x", false, u"12h3x"},
      {u"12x30", false, u"12x30"},
      {u"12h3", false, u"12h3"},
      // Letters in the hour places are not digits, whatever the other rules say.
      {u"a0h00", false, u"a0h00"},
      {u"1ah00", false, u"1ah00"},
  };
  for (const Cas& c : cas) {
    String texte = c.Texte;
    EXPECT_EQ(TCustomTime::ValideTime(texte), c.Valide) << U8(c.Texte);
    EXPECT_EQ(U8(texte), U8(c.Apres));
  }
  String autre = u"8:15";
  EXPECT_FALSE(TCustomTime::ValideTime(autre, u':'));
  autre = u"08:15";
  EXPECT_TRUE(TCustomTime::ValideTime(autre, u':'));

  String vide = u"  h  ";
  EXPECT_TRUE(TCustomTime::EmptyTime(vide));
  EXPECT_EQ(vide, u"");
  String rempli = u" 9h05";
  EXPECT_FALSE(TCustomTime::EmptyTime(rempli));
  EXPECT_EQ(rempli, u" 9h05");
  String court = u"";
  EXPECT_FALSE(TCustomTime::EmptyTime(court));
}

TEST_F(Temps, TimesOfDay) {
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(10, 30).Valeur, 10.5 / 24);
  EXPECT_EQ(TCustomTime::EncoderHeures(24, 0).Valeur, 1.0);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(EncodeDateTime(2024, 3, 1, 10, 30, 45, 0)), 630);
  EXPECT_EQ(TCustomTime::MinutesEnDateTime(630), TCustomTime::EncoderHeures(10, 30));
  EXPECT_EQ(TCustomTime::MinutesEnDateTime(1440).Valeur, 1.0);
  EXPECT_THROW(TCustomTime::EncoderHeures(10, 75), EConvertError);
}

TEST_F(Temps, ExecutionTimeOfAnInfiniteValueIsNow) {
  const TDateTime avant = Now();
  const TDateTime t =
      Times::TUtilitaireDate::DateTimeExecution(TDateTime(std::numeric_limits<double>::infinity()));
  const TDateTime apres = Now();
  EXPECT_GE(t, avant);
  EXPECT_LE(t, apres);
  const TDateTime fixe = EncodeDateTime(2024, 3, 1, 8, 0, 0, 0);
  EXPECT_EQ(Times::TUtilitaireDate::DateTimeExecution(fixe), fixe);
}

}  // namespace TimesTests
