#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

struct Ymd {
  Word A, M, J;
};

Ymd Decoder(TDateTime d) {
  Ymd r{};
  DecodeDate(d, r.A, r.M, r.J);
  return r;
}

void AttendreErreur(auto&& appel, const String& message) {
  try {
    appel();
    ADD_FAILURE() << "EConvertError attendue";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

}  // namespace

TEST(DateTime, EncodesKnownSerials) {
  const struct {
    Word a, m, j;
    double attendu;
  } cas[] = {
      {1899, 12, 30, 0},       {1899, 12, 31, 1},    {1900, 1, 1, 2},        {1900, 3, 1, 61},
      {1970, 1, 1, 25569},     {2000, 2, 29, 36585}, {2024, 2, 29, 45351},   {1, 1, 1, -693593},
      {9999, 12, 31, 2958465}, {1899, 12, 29, -1},   {1600, 2, 29, -109512},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.a << "-" << c.m << "-" << c.j);
    EXPECT_EQ(EncodeDate(c.a, c.m, c.j).Valeur, c.attendu);
    const Ymd d = Decoder(TDateTime(c.attendu));
    EXPECT_EQ(d.A, c.a);
    EXPECT_EQ(d.M, c.m);
    EXPECT_EQ(d.J, c.j);
  }
}

TEST(DateTime, EveryDayRoundTripsFromYear1To9999) {
  TDateTime precedent = EncodeDate(1, 1, 1);
  Word a = 1, m = 1, j = 1;
  for (Int64 serie = -693593; serie <= 2958465; ++serie) {
    const Ymd d = Decoder(TDateTime(double(serie)));
    ASSERT_EQ(d.A, a) << serie;
    ASSERT_EQ(d.M, m) << serie;
    ASSERT_EQ(d.J, j) << serie;
    ASSERT_EQ(EncodeDate(a, m, j).Valeur, double(serie));
    if (++j > DaysInAMonth(a, m)) {
      j = 1;
      if (++m > 12) {
        m = 1;
        ++a;
      }
    }
    precedent = TDateTime(double(serie));
  }
  EXPECT_EQ(precedent.Valeur, 2958465);
}

TEST(DateTime, RejectsInvalidDatesAndTimes) {
  const struct {
    Word a, m, j;
  } dates[] = {{0, 1, 1},     {10000, 1, 1}, {2023, 2, 29}, {1900, 2, 29},
               {2000, 13, 1}, {2000, 0, 1},  {2000, 1, 0},  {2000, 4, 31}};
  for (const auto& c : dates) {
    TDateTime d;
    EXPECT_FALSE(TryEncodeDate(c.a, c.m, c.j, d));
    AttendreErreur([&] { EncodeDate(c.a, c.m, c.j); }, u"Argument de date non valide");
  }
  const struct {
    Word h, n, s, z;
  } heures[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
  for (const auto& c : heures) {
    TDateTime d;
    EXPECT_FALSE(TryEncodeTime(c.h, c.n, c.s, c.z, d));
    AttendreErreur([&] { EncodeTime(c.h, c.n, c.s, c.z); }, u"Argument d'heure non valide");
  }
  AttendreErreur([] { EncodeDateTime(2024, 13, 1, 10, 0, 0, 0); },
                 u"'2024/13/1 10:0:0,0' n'est pas une date et heure correcte");
  Word a, m, j;
  EXPECT_THROW(DecodeDate(TDateTime(std::nan("")), a, m, j), EConvertError);
}

TEST(DateTime, DecodesTimeRoundedToTheMillisecond) {
  const struct {
    double valeur;
    Word h, n, s, z;
  } cas[] = {
      {0.5, 12, 0, 0, 0},
      {EncodeTime(23, 59, 59, 999).Valeur, 23, 59, 59, 999},
      {EncodeTime(7, 8, 9, 10).Valeur, 7, 8, 9, 10},
      {0.4 / MSecsPerDay, 0, 0, 0, 0},
      {0.6 / MSecsPerDay, 0, 0, 0, 1},
      // Exact half milliseconds (1/2048 day = 42187.5 ms) round half to even, as the original.
      {1.0 / 2048, 0, 0, 42, 188},
      {3.0 / 2048, 0, 2, 6, 562},
      {-1.25, 6, 0, 0, 0},
      {-0.75, 18, 0, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.valeur);
    Word h, n, s, z;
    DecodeTime(TDateTime(c.valeur), h, n, s, z);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(z, c.z);
  }
  // Every 997th millisecond of a day survives encoding and decoding.
  for (Integer ms = 0; ms < 86400000; ms += 997) {
    const TDateTime d = EncodeTime(Word(ms / 3600000), Word(ms / 60000 % 60), Word(ms / 1000 % 60),
                                   Word(ms % 1000));
    ASSERT_EQ(DateTimeToTimeStamp(d).Time, ms);
  }
  // Just before midnight rounds into the next day, date included.
  const TDateTime presque(EncodeDate(2024, 2, 28).Valeur + 0.9999999999);
  Word h, n, s, z;
  DecodeTime(presque, h, n, s, z);
  EXPECT_EQ(h + n + s + z, 0);
  EXPECT_EQ(Decoder(presque).J, 29);
}

TEST(DateTime, NegativeValuesKeepTheTimeOfDayForwards) {
  const TDateTime d = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
  EXPECT_EQ(d.Valeur, -1.25);
  const Ymd j = Decoder(d);
  EXPECT_EQ(j.A, 1899);
  EXPECT_EQ(j.M, 12);
  EXPECT_EQ(j.J, 29);
  EXPECT_EQ(Decoder(TDateTime(-0.25)).J, 30);  // 1899-12-30 06:00

  const TDateTime ancien = EncodeDateTime(1600, 2, 29, 18, 30, 15, 250);
  Word a, m, jj, h, n, s, z;
  DecodeDate(ancien, a, m, jj);
  DecodeTime(ancien, h, n, s, z);
  EXPECT_EQ((std::array<Word, 7>{a, m, jj, h, n, s, z}),
            (std::array<Word, 7>{1600, 2, 29, 18, 30, 15, 250}));
  EXPECT_EQ(DateOf(ancien).Valeur, EncodeDate(1600, 2, 29).Valeur);
  Word jourSemaine;
  EXPECT_TRUE(DecodeDateFully(ancien, a, m, jj, jourSemaine));
  EXPECT_EQ(jourSemaine, 3);  // a Tuesday
  EXPECT_FALSE(DecodeDateFully(EncodeDate(2023, 6, 1), a, m, jj, jourSemaine));
  EXPECT_FALSE(DecodeDateFully(TDateTime(-693594), a, m, jj, jourSemaine));
  EXPECT_EQ(a + m + jj, 0);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(2100, 2), 28);
  EXPECT_EQ(DaysInAMonth(2023, 4), 30);
  EXPECT_EQ(DaysInAMonth(2023, 12), 31);
  EXPECT_EQ(DaysInAMonth(2023, 0), 0);
  EXPECT_EQ(DaysInAMonth(2023, 13), 0);
}

TEST(DateTime, DaysOfTheWeek) {
  const struct {
    TDateTime d;
    Word original, iso;
  } cas[] = {
      {EncodeDate(2024, 1, 1), 2, 1},   {EncodeDate(2024, 1, 7), 1, 7},
      {EncodeDate(1899, 12, 30), 7, 6}, {EncodeDate(1, 1, 1), 2, 1},
      {TDateTime(-1.25), 6, 5},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(DayOfWeek(c.d), c.original) << c.d.Valeur;
    EXPECT_EQ(DayOfTheWeek(c.d), c.iso) << c.d.Valeur;
  }
}

TEST(DateTime, IncMonthClampsTheDayAndKeepsTheTime) {
  const struct {
    TDateTime depart;
    Integer mois;
    TDateTime attendu;
  } cas[] = {
      {EncodeDate(2024, 1, 31), 1, EncodeDate(2024, 2, 29)},
      {EncodeDate(2023, 1, 31), 1, EncodeDate(2023, 2, 28)},
      {EncodeDate(2024, 3, 31), -1, EncodeDate(2024, 2, 29)},
      {EncodeDate(2024, 12, 15), 1, EncodeDate(2025, 1, 15)},
      {EncodeDate(2024, 1, 15), -1, EncodeDate(2023, 12, 15)},
      {EncodeDate(2024, 1, 15), -13, EncodeDate(2022, 12, 15)},
      {EncodeDate(2024, 5, 31), 25, EncodeDate(2026, 6, 30)},
      {EncodeDateTime(2024, 1, 31, 10, 30, 0, 0), 1, EncodeDateTime(2024, 2, 29, 10, 30, 0, 0)},
      {EncodeDateTime(1899, 11, 29, 6, 0, 0, 0), 1, TDateTime(-1.25)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.depart.Valeur << " + " << c.mois);
    EXPECT_DOUBLE_EQ(IncMonth(c.depart, c.mois).Valeur, c.attendu.Valeur);
  }
  EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 15)), EncodeDate(2024, 2, 15));
  EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}

TEST(DateTime, UnixTimeIsUtcWithoutConversion) {
  const struct {
    Int64 secondes;
    double attendu;
  } cas[] = {
      {0, 25569},
      {86400 + 43200, 25570.5},
      {-2209161600, 0},                      // 1899-12-30
      {-2209161600 - 86400 + 21600, -1.25},  // 1899-12-29 06:00
      {-86400, 25568},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.secondes);
    EXPECT_DOUBLE_EQ(UnixToDateTime(c.secondes).Valeur, c.attendu);
    EXPECT_EQ(DateTimeToUnix(TDateTime(c.attendu)), c.secondes);
  }
  const TDateTime d = EncodeDateTime(2023, 11, 14, 22, 13, 20, 0);
  EXPECT_EQ(DateTimeToUnix(d), 1700000000);
  EXPECT_EQ(DateTimeToUnix(UnixToDateTime(1700000000)), 1700000000);
  EXPECT_EQ(DateTimeToUnix(TDateTime(d.Valeur + 0.4 / SecsPerDay)), 1700000000);
  EXPECT_EQ(DateTimeToUnix(TDateTime(d.Valeur + 0.6 / SecsPerDay)), 1700000001);
  EXPECT_THROW(DateTimeToUnix(TDateTime(std::numeric_limits<double>::infinity())), EConvertError);
}

TEST(DateTime, ClockAndParts) {
  const TDateTime maintenant = Now();
  const TDateTime aujourdhui = Date();
  EXPECT_GE(maintenant.Valeur - aujourdhui.Valeur, 0.0);
  EXPECT_LT(maintenant.Valeur - aujourdhui.Valeur, 1.0 + 1e-6);  // unless midnight passed between
  EXPECT_EQ(aujourdhui, DateOf(aujourdhui));
  EXPECT_EQ(YearOf(maintenant), CurrentYear());
  const TDateTime d = EncodeDateTime(2024, 7, 14, 9, 45, 0, 0);
  EXPECT_EQ(YearOf(d), 2024);
  EXPECT_EQ(MonthOf(d), 7);
  EXPECT_EQ(DayOf(d), 14);
  EXPECT_DOUBLE_EQ(TimeOf(d).Valeur, EncodeTime(9, 45, 0, 0).Valeur);
  EXPECT_EQ(DateOf(d), EncodeDate(2024, 7, 14));
  EXPECT_EQ(TimeStampToDateTime(DateTimeToTimeStamp(d)), d);
  EXPECT_EQ(TimeStampToDateTime(DateTimeToTimeStamp(TDateTime(-1.25))).Valeur, -1.25);
}
