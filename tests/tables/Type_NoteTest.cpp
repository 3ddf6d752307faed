#include "tables/types/Type_Note.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/SysUtils.h"
#include "tables/types/Type_Arrondi.h"

namespace TypeNoteTests {
using namespace ql;

namespace {

constexpr TypeNote N(Word entier, Word centiemes) { return TypeNote(entier * 256 + centiemes); }

// Appends an entry the way the averaging queries keep the counters.
struct Entree {
  TypeNote Note;
  Word Coefficient = 256;
  Word Bareme = N(20, 0);
  bool Bonus = false;
  bool Facultatif = false;
};

TypeTableauDeNotes Tableau(std::initializer_list<Entree> entrees) {
  TypeTableauDeNotes t;
  InitialiserTableauDeNotes(t);
  for (const Entree& e : entrees) {
    if (t.NombreTotalNotes == t.NombreMaxNotes) DimensionnerTableauDeNotes(t, t.NombreMaxNotes + 5);
    const Integer p = t.NombreTotalNotes + 1;
    ++t.NombreTotalNotes;
    FixerNoteDuTableau(t, p, e.Note);
    FixerCoefficientDuTableau(t, p, EstNoteChiffree(e.Note) ? e.Coefficient : 0);
    FixerBaremeDuTableau(t, p, e.Bareme);
    FixerFacultatifBonusDuTableau(t, p, e.Bonus);
    FixerFacultatifNoteDuTableau(t, p, e.Facultatif);
    if (EstNoteChiffree(e.Note)) {
      if (e.Bonus) ++t.NombreNotesFacultativesBonus;
      if (e.Facultatif) ++t.NombreNotesFacultativesNotes;
      if (!e.Bonus && !e.Facultatif) ++t.NombreNotes;
    }
    if (e.Bareme != N(20, 0)) ++t.NombreNotesSurBaremeAutreQue20;
  }
  return t;
}

class FormatPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = TFormatSettings::Courant();
    TFormatSettings fs = TFormatSettings::Francais();
    fs.DecimalSeparator = u'.';
    TFormatSettings::DefinirCourant(fs);
  }
  void TearDown() override { TFormatSettings::DefinirCourant(ancien_); }
  TFormatSettings ancien_;
};

}  // namespace

TEST(TypeNote, EncodingIsWholeTimes256PlusHundredths) {
  EXPECT_EQ(ComposerNote(12, 50), 3122);
  EXPECT_EQ(ComposerNote(20, 0), 0x1400);
  EXPECT_EQ(ComposerNote(1, 0), 0x0100);
  EXPECT_EQ(ComposerNote(300, 1), TypeNote((300 * 256 + 1) & 0xFFFF));  // kept to 16 bits
  Word entier = 0, centiemes = 0;
  DecomposerNote(3122, entier, centiemes);
  EXPECT_EQ(entier, 12);
  EXPECT_EQ(centiemes, 50);
  DecomposerNote(0x8232, entier, centiemes);
  EXPECT_EQ(entier, 0x82);  // bit 15 belongs to the whole part here
  EXPECT_EQ(NoteNegative(N(2, 50)), 0x8232);
  EXPECT_EQ(NoteSansSigne(0x8232), N(2, 50));
  EXPECT_DOUBLE_EQ(NoteEnReel(5120), 20.0);
  EXPECT_DOUBLE_EQ(NoteEnReel(0x8232), 130.5);
  EXPECT_DOUBLE_EQ(NoteSigneeEnReel(0x8232), -2.5);
  EXPECT_DOUBLE_EQ(NoteSigneeEnReel(NoteAbsent), 0.0);
  EXPECT_EQ(ComposerValeurNote(300, 25), 300u * 256 + 25);
  EXPECT_EQ(PartieEntiereValeurNote(300u * 256 + 25), 300u);
  EXPECT_EQ(CentiemesValeurNote(300u * 256 + 25), 25u);
  EXPECT_DOUBLE_EQ(ValeurNoteEnReel(300u * 256 + 25), 300.25);
}

TEST(TypeNote, CodesAreTheSevenHighestWords) {
  for (Cardinal v = 0; v <= 65535; ++v) {
    const TypeNote n = TypeNote(v);
    ASSERT_EQ(EstNoteChiffree(n), v < 65529) << v;
    ASSERT_EQ(EstNoteSaisie(n), v < 65534) << v;
  }
  EXPECT_EQ(SigneDeNote(NoteAbsent), 0);
  EXPECT_EQ(SigneDeNote(0x8232), -1);
  EXPECT_EQ(SigneDeNote(0), 1);
  struct Cas { TypeNote Code; const char16_t* Long; const char16_t* Court; };
  const Cas cas[] = {{NoteNonSaisie, u"", u""},     {NoteVide, u"", u""},
                     {NoteAbsent, u"Abs", u"AB"},   {NoteDispense, u"Disp", u"DI"},
                     {NoteNonNotee, u"N.Not", u"NN"}, {NoteInapte, u"Inap", u"DI"},
                     {NoteNonRendue, u"N.Rdu", u"NN"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(LibelleCodeNote(c.Code, false), c.Long);
    EXPECT_EQ(LibelleCodeNote(c.Code, true), c.Court);
  }
}

TEST(TypeNote, SortKeysListMarksDownwardThenTheCodes) {
  EXPECT_EQ(NoteEnCleDeTri(N(20, 0)), 60315);
  EXPECT_EQ(NoteEnCleDeTri(N(12, 50)), 62313);
  EXPECT_EQ(NoteEnCleDeTri(0), 65435);
  std::vector<TypeNote> notes = {NoteNonSaisie, NoteAbsent, 0,        NoteVide,   N(12, 50),
                                 NoteNonNotee,  NoteInapte, N(20, 0), NoteDispense, NoteNonRendue};
  std::sort(notes.begin(), notes.end(),
            [](TypeNote a, TypeNote b) { return NoteEnCleDeTri(a) < NoteEnCleDeTri(b); });
  const std::vector<TypeNote> attendu = {N(20, 0),     N(12, 50),  0,          NoteNonRendue,
                                         NoteAbsent,   NoteInapte, NoteDispense, NoteNonNotee,
                                         NoteVide,     NoteNonSaisie};
  EXPECT_EQ(notes, attendu);
}

TEST(TypeNote, ArithmeticCarriesAndBorrowsAtOneHundred) {
  struct Cas { TypeValeurNote Obtenu, Attendu; };
  const Cas cas[] = {
      {AdditionnerNotes(N(12, 75), N(7, 50)), N(20, 25)},
      {AdditionnerNotes(N(200, 0), N(100, 0)), 300u * 256},  // beyond 255.99 in the wide form
      {AdditionnerNotes(N(0, 99), N(0, 1)), N(1, 0)},
      {AdditionnerValeursNotes(1000u * 256 + 60, 50), 1001u * 256 + 10},
      {EcartNotes(N(12, 25), N(7, 50)), N(4, 75)},
      {EcartNotes(N(7, 50), N(12, 25)), N(4, 75)},
      {EcartNotes(N(3, 0), N(3, 0)), 0},
      {EcartValeursNotes(400u * 256 + 10, N(0, 20)), 399u * 256 + 90},
      {MultiplierNotes(N(12, 50), N(2, 0)), N(25, 0)},
      {MultiplierNotes(N(12, 50), N(1, 50)), N(18, 75)},
      {MultiplierValeurNoteParEntier(N(12, 75), 3), N(38, 25)},
      {MultiplierValeurNoteParEntier(N(0, 99), 101), N(99, 99)},
      {MultiplierValeursNotes(N(12, 50), N(1, 50)), N(18, 75)},
      {MultiplierValeursNotes(N(13, 33), N(0, 33)), N(4, 39)},  // 4.3989 cut
      {DiviserValeursNotes(N(12, 50), N(20, 0)), N(0, 63)},     // 0.625 rounded up
      {DiviserValeursNotes(N(1, 99), N(2, 0)), N(1, 0)},        // h reaches 100
      {DiviserValeursNotes(N(7, 0), N(3, 0)), N(2, 33)},
      {DiviserValeursNotes(N(12, 0), 0), 65534},
      {DiviserValeurNoteParEntier(N(10, 0), 3), N(3, 33)},
      {DiviserValeurNoteParEntier(N(20, 0), 3), N(6, 67)},
      {DiviserValeurNoteParEntier(N(1, 99), 2), N(1, 0)},
      {DiviserValeurNoteParEntier(N(12, 0), 0), 65534},
      {DiviserValeurNoteParEntier(0xFFFFFFFFu, 1), 0xFFFFFFFFu},  // unchanged, not normalised
      {DiviserValeurNoteParEntier(1000u * 256 + 1, 4), 250u * 256 + 0},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(cas[i].Obtenu, cas[i].Attendu) << "case " << i;
  EXPECT_EQ(TypeNote(DiviserValeursNotes(5, 0)), NoteVide);
}

TEST(TypeNote, RealsAreCutToTheHundredth) {
  struct Cas { Double Reel; TypeNote Note; };
  const Cas cas[] = {
      {0.29, N(0, 29)},    {12.345, N(12, 34)}, {12.99995, N(13, 0)}, {-2.5, 0x8232},
      {20.0, N(20, 0)},    {0.0, 0},            {0.1, N(0, 10)},      {255.99, N(255, 99)},
      {256.5, N(0, 50)},   // only the low 8 bits of the whole part remain
      {130.0, 0x8200},     // above 127 the whole part reaches the sign bit
  };
  for (const Cas& c : cas) EXPECT_EQ(ReelEnNote(c.Reel), c.Note) << c.Reel;
  EXPECT_EQ(ReelPositifEnNote(12.345), N(12, 34));
  EXPECT_EQ(ReelEnValeurNote(300.29), 300u * 256 + 29);
  EXPECT_EQ(ReelSigneEnValeurNote(300.29), 300u * 256 + 29);
  EXPECT_EQ(ReelSigneEnValeurNote(-2.5), 0x8232u);      // bits 16..31 clear
  EXPECT_EQ(ReelSigneEnValeurNote(-300.0), 0xAC00u);    // low 16 bits, sign set
}

TEST(TypeNote, RoundingModesOnThePartsValues) {
  using Arrondi = void (*)(TypeNote&);
  const Arrondi modes[] = {&ArrondirDemiPointSuperieur,      &ArrondirPointSuperieur,
                           &ArrondirDixiemePointSuperieur,   &ArrondirDemiPointLePlusProche,
                           &ArrondirPointLePlusProche,       &ArrondirDixiemePointLePlusProche};
  struct Cas { TypeNote Note; TypeNote Attendu[6]; };
  const Cas cas[] = {
      {N(12, 25), {N(12, 50), N(13, 0), N(12, 30), N(12, 50), N(12, 0), N(12, 30)}},
      {N(12, 50), {N(12, 50), N(13, 0), N(12, 50), N(12, 50), N(13, 0), N(12, 50)}},
      {N(12, 0), {N(12, 0), N(12, 0), N(12, 0), N(12, 0), N(12, 0), N(12, 0)}},
      {N(12, 1), {N(12, 50), N(13, 0), N(12, 10), N(12, 0), N(12, 0), N(12, 0)}},
      {N(12, 75), {N(13, 0), N(13, 0), N(12, 80), N(13, 0), N(13, 0), N(12, 80)}},
      {N(12, 74), {N(13, 0), N(13, 0), N(12, 80), N(12, 50), N(13, 0), N(12, 70)}},
      {N(19, 99), {N(20, 0), N(20, 0), N(20, 0), N(20, 0), N(20, 0), N(20, 0)}},
      {NoteAbsent, {0, 0, 0, 0, 0, 0}},  // a code is computed on as 0.00
  };
  for (const Cas& c : cas)
    for (std::size_t m = 0; m < std::size(modes); ++m) {
      TypeNote n = c.Note;
      modes[m](n);
      EXPECT_EQ(n, c.Attendu[m]) << "note " << c.Note << " mode " << m + 1;
    }
  TypeValeurNote large = 300u * 256 + 25;
  ArrondirValeurDemiPointLePlusProche(large);
  EXPECT_EQ(large, 300u * 256 + 50);
  large = 300u * 256 + 24;
  ArrondirValeurDemiPointLePlusProche(large);
  EXPECT_EQ(large, 300u * 256);
  EXPECT_EQ(Byte(TypeArrondi::DixiemePointLePlusProche), 6);
}

TEST_F(FormatPoint, TextFormsFollowTheRegionalSettings) {
  EXPECT_EQ(NoteEnChaine(256, false), u"1.00");
  EXPECT_EQ(NoteEnChaine(1280, true), u"05.00");
  EXPECT_EQ(NoteEnChaine(N(12, 5), false), u"12.05");
  EXPECT_EQ(NoteEnChaine(NoteNonSaisie, false), u"");
  EXPECT_EQ(NoteEnChaine(NoteVide, true), u"");
  EXPECT_EQ(NoteEnChaineSelonDecimales(3122, false), u"13");
  EXPECT_EQ(NoteEnChaineSelonDecimales(3122, true), u"12.50");
  EXPECT_EQ(NoteEnChaineSelonDecimales(NoteNonSaisie, true), u"");
  EXPECT_EQ(ChaineEnNote(u"12.5"), N(12, 50));
  EXPECT_EQ(ChaineEnNote(u" 7 "), N(7, 0));
  for (const char16_t* mauvais : {u"", u"abc", u"12,5", u"1 2", u"1e309", u"-1e309", u"1e5000"})
    EXPECT_EQ(ChaineEnNote(mauvais), NoteVide) << StringToUtf8(mauvais);

  TFormatSettings virgule = TFormatSettings::Francais();
  TFormatSettings::DefinirCourant(virgule);
  EXPECT_EQ(NoteEnChaine(256, false), u"1,00");
  EXPECT_EQ(ChaineEnNote(u"12,5"), N(12, 50));
  EXPECT_EQ(ChaineEnNote(u"12.5"), NoteVide);
}

TEST(TypeNote, GradeArrayLifecycle) {
  TypeTableauDeNotes t;
  EXPECT_TRUE(TableauDeNotesVide(t));
  InitialiserTableauDeNotes(t);
  EXPECT_FALSE(TableauDeNotesVide(t));
  EXPECT_EQ(t.NombreMaxNotes, 5);
  EXPECT_EQ(t.FTableRamenerSur20.size(), 5u);
  EXPECT_EQ(t.NombreNotes + t.NombreTotalNotes + t.NombreNotesFacultativesBonus +
                t.NombreNotesFacultativesNotes + t.NombreNotesSurBaremeAutreQue20,
            0);

  TypeTableauDeNotes source = Tableau({{N(12, 0)}, {N(15, 0), 512}});
  FixerRamenerSur20DuTableau(source, 2, true);
  FixerSiSuperieureA10DuTableau(source, 1, true);
  CopierTableauDeNotes(source, t);
  FixerNoteDuTableau(source, 1, N(1, 0));  // the copy is independent
  EXPECT_EQ(NoteDuTableau(t, 1), N(12, 0));
  EXPECT_EQ(CoefficientDuTableau(t, 2), 512);
  EXPECT_EQ(BaremeDuTableau(t, 2), N(20, 0));
  EXPECT_TRUE(RamenerSur20DuTableau(t, 2));
  EXPECT_TRUE(SiSuperieureA10DuTableau(t, 1));
  EXPECT_FALSE(EstFacultatifBonusDuTableau(t, 1));
  EXPECT_FALSE(EstFacultatifNoteDuTableau(t, 1));
  EXPECT_EQ(t.NombreTotalNotes, 2);
  EXPECT_EQ(t.NombreNotes, 2);

  DimensionnerTableauDeNotes(t, 8);  // keeps the elements, zeroes the new ones
  EXPECT_EQ(NoteDuTableau(t, 2), N(15, 0));
  EXPECT_EQ(NoteDuTableau(t, 8), 0);
  EXPECT_EQ(t.NombreTotalNotes, 2);
  EXPECT_THROW(NoteDuTableau(t, 9), ERangeError);
  EXPECT_THROW(FixerNoteDuTableau(t, 0, 1), ERangeError);

  ViderTableauDeNotes(t);
  EXPECT_TRUE(TableauDeNotesVide(t));
  EXPECT_EQ(t.NombreMaxNotes, 0);
  EXPECT_EQ(t.NombreTotalNotes, 0);
  ReinitialiserTableauDeNotes(t);
  EXPECT_EQ(t.NombreMaxNotes, 5);
  TypeTableauNotes seules = {1, 2, 3};
  LibererTableauNotes(seules);
  EXPECT_TRUE(seules.empty());
}

TEST(TypeNote, BestAndWorstMarks) {
  struct Cas {
    TypeTableauDeNotes Tableau;
    Integer Meilleure, Pire;
  };
  const Cas cas[] = {
      {Tableau({{N(12, 0)}, {N(15, 0)}, {N(15, 0), 512}}), 3, 1},
      {Tableau({{N(15, 0), 512}, {N(15, 0), 512}}), 2, 1},
      {Tableau({{N(8, 0)}, {N(8, 0)}}), 2, 1},
      {Tableau({{N(8, 0), 256}, {N(8, 0), 768}}), 2, 2},
      // 6 on 10 (0.60) beats 10 on 20 (0.50) once a scale differs.
      {Tableau({{N(10, 0)}, {N(6, 0), 256, N(10, 0)}}), 2, 1},
      {Tableau({{NoteAbsent}, {NoteNonRendue}}), -1, -1},
      // A bonus entry is left out while ordinary marks exist, and counts when alone.
      {Tableau({{N(10, 0)}, {N(19, 0), 256, N(20, 0), true}}), 1, 1},
      {Tableau({{N(19, 0), 256, N(20, 0), true}}), 1, 1},
      // Seven entries: the array grew past its first capacity.
      {Tableau({{N(9, 0)}, {N(11, 0)}, {N(3, 0)}, {N(17, 0)}, {NoteAbsent}, {N(2, 0)}, {N(16, 0)}}),
       4, 6},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(IndiceMeilleureNote(cas[i].Tableau), cas[i].Meilleure) << "case " << i;
    EXPECT_EQ(IndiceMoinsBonneNote(cas[i].Tableau), cas[i].Pire) << "case " << i;
  }
}

TEST(TypeNote, RanksAndSumOfCoefficients) {
  const TypeTableauDeNotes t = Tableau({{N(12, 0)}, {N(15, 0)}, {N(17, 0)}, {NoteAbsent}});
  EXPECT_EQ(RangDeLaNote(N(15, 0), N(20, 0), t), 2);
  EXPECT_EQ(RangCroissantDeLaNote(N(15, 0), N(20, 0), t), 2);
  EXPECT_EQ(RangDeLaNote(N(20, 0), N(20, 0), t), 1);
  EXPECT_EQ(RangCroissantDeLaNote(N(20, 0), N(20, 0), t), 4);
  EXPECT_EQ(RangDeLaNote(NoteAbsent, N(20, 0), t), 0);
  const TypeTableauDeNotes egales = Tableau({{N(15, 0)}, {N(15, 0)}});
  EXPECT_EQ(RangDeLaNote(N(15, 0), N(20, 0), egales), 1);
  EXPECT_EQ(RangCroissantDeLaNote(N(15, 0), N(20, 0), egales), 1);
  // Ratios once a scale differs: 8 on 10 (0.80) is ahead of 15 on 20 (0.75).
  const TypeTableauDeNotes baremes = Tableau({{N(15, 0)}, {N(8, 0), 256, N(10, 0)}});
  EXPECT_EQ(RangDeLaNote(N(15, 0), N(20, 0), baremes), 2);
  // Bonus entries count in the ranks.
  EXPECT_EQ(RangDeLaNote(N(10, 0), N(20, 0), Tableau({{N(9, 0)}, {N(19, 0), 256, N(20, 0), true}})),
            2);

  EXPECT_EQ(SommeCoefficientsTableau(Tableau({{N(10, 0), 512}, {N(15, 0), 256, N(20, 0), true}})),
            512u);
  EXPECT_EQ(SommeCoefficientsTableau(Tableau({{N(15, 0), 256, N(20, 0), true}})), 256u);
  EXPECT_EQ(SommeCoefficientsTableau(Tableau({{N(10, 0), N(1, 50)}, {NoteAbsent}, {N(4, 0), N(0, 75)}})),
            N(2, 25));
}

TEST(TypeNote, WeightingOfTheBestAndWorstMarks) {
  TypeTableauDeNotes t = Tableau({{N(8, 0)}, {N(16, 0)}, {N(12, 0)}});
  PonderationMeilleureEtMoinsBonneNote(t, 256, 256);
  EXPECT_EQ(CoefficientDuTableau(t, 1), 256);
  EXPECT_EQ(CoefficientDuTableau(t, 2), 256);
  PonderationMeilleureEtMoinsBonneNote(t, 512, 0);
  EXPECT_EQ(CoefficientDuTableau(t, 2), 512);
  EXPECT_EQ(CoefficientDuTableau(t, 1), 0);
  EXPECT_EQ(CoefficientDuTableau(t, 3), 256);
  // A single mark takes both factors in turn.
  TypeTableauDeNotes seule = Tableau({{N(10, 0)}});
  PonderationMeilleureEtMoinsBonneNote(seule, 512, N(1, 50));
  EXPECT_EQ(CoefficientDuTableau(seule, 1), N(3, 0));
  // No ordinary mark: nothing happens.
  TypeTableauDeNotes bonus = Tableau({{N(10, 0), 256, N(20, 0), true}});
  PonderationMeilleureEtMoinsBonneNote(bonus, 512, 512);
  EXPECT_EQ(CoefficientDuTableau(bonus, 1), 256);
}

}  // namespace TypeNoteTests
