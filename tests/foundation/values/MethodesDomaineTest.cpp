#include <gtest/gtest.h>

#include <initializer_list>

#include "foundation/values/MethodesDomaine.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;
using M = TMethodesDomaine;

namespace MethodesDomaineTests {
namespace {

TypeDomaine D(std::initializer_list<Integer> semaines) {
  TypeDomaine d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

TypeDomaine Plage(Integer a, Integer b) {
  TypeDomaine d;
  d.InclureIntervalle(a, b);
  return d;
}

// Monday 5 September 2011 (calendar week 36): week 1 of the school year.
const TDateTime gRentree = EncodeDate(2011, 9, 5);
const TDateTime gLoin = EncodeDate(2030, 1, 1);
const TDateTime gTot = EncodeDate(2000, 1, 1);

class MethodesDomaine : public ::testing::Test {
 protected:
  void SetUp() override { TFormatSettings::DefinirCourant(TFormatSettings::Francais()); }
};

}  // namespace

TEST_F(MethodesDomaine, Int64FormAndOrder) {
  TypeDomaine d = D({1, 52});
  d.FEmpty = 1;
  const Int64 v = M::DomaineEnInt64(d);
  EXPECT_EQ(v, (Int64(1) << 56) | (Int64(1) << 52) | 2);
  EXPECT_EQ(M::Int64EnDomaine(v).Bits(), d.Bits());
  EXPECT_TRUE(M::PlusTardQue(D({10}), D({2, 9})));
  EXPECT_FALSE(M::PlusTardQue(D({2, 9}), D({10})));
  EXPECT_FALSE(M::PlusTardQue(D({10}), D({10})));
}

TEST_F(MethodesDomaine, RunsAndRanks) {
  EXPECT_TRUE(M::EstContinu(Plage(3, 8)));
  EXPECT_FALSE(M::EstContinu(D({3, 5})));
  EXPECT_FALSE(M::EstContinu(TypeDomaine()));

  TypeDomaine d = D({3, 5, 20});
  M::RendreContinu(d);
  EXPECT_EQ(d, Plage(3, 20));
  TypeDomaine vide;
  M::RendreContinu(vide);
  EXPECT_TRUE(vide.EstVide());

  M::SupprimerLesSemaines(5, 18, d);
  EXPECT_EQ(d, D({3, 4, 19, 20}));
  M::SupprimerLesSemaines(20, 19, d);  // last below first: nothing
  EXPECT_EQ(d, D({3, 4, 19, 20}));
  M::InverserLesSemaines(d, D({4, 5}));
  EXPECT_EQ(d, D({3, 5, 19, 20}));

  const struct {
    Integer Semaine;
    Integer Rang;
  } rangs[] = {{5, 2}, {4, 3}, {2, 1}, {9, 3}, {1, 1}, {10, 7}};
  for (const auto& k : rangs) EXPECT_EQ(M::RangSemaine(k.Semaine, D({2, 5, 9})), k.Rang) << k.Semaine;

  EXPECT_EQ(M::PremieresSemaines(D({4, 8, 15, 16}), 3), D({4, 8, 15}));
  EXPECT_EQ(M::PremieresSemaines(D({4, 8}), 3), D({4, 8}));
  EXPECT_TRUE(M::PremieresSemaines(TypeDomaine(), 3).EstVide());
}

TEST_F(MethodesDomaine, FortnightlyPatterns) {
  const struct {
    TypeDomaine Domaine;
    Integer Premiere, Derniere;
    bool Quinzaine;
  } cas[] = {
      {D({3, 5, 7, 10}), 3, 7, true},
      {D({3, 4, 6}), 3, 4, false},
      {D({3}), 3, 3, false},
      {D({3, 6}), 3, 3, false},
      {D({3, 5, 7, 8}), 3, 5, true},
      {TypeDomaine(), 0, 0, false},
  };
  for (const auto& k : cas) {
    Integer premiere = -1, derniere = -1;
    bool quinzaine = !k.Quinzaine;
    M::EstEnQuinzaine(k.Domaine, premiere, quinzaine, derniere);
    EXPECT_EQ(premiere, k.Premiere) << StringToUtf8(k.Domaine.ToString());
    EXPECT_EQ(derniere, k.Derniere) << StringToUtf8(k.Domaine.ToString());
    EXPECT_EQ(quinzaine, k.Quinzaine) << StringToUtf8(k.Domaine.ToString());
  }

  TypeDomaine d = D({3, 5, 7, 20});
  M::RemplirLesSemainesEnQuinzaine(d);
  EXPECT_EQ(d, D({3, 4, 5, 6, 7, 20}));
  d = D({1, 2, 10, 12, 30, 32, 34});
  M::RemplirLesSemainesEnQuinzaine(d);
  EXPECT_EQ(d, D({1, 2, 10, 11, 12, 30, 31, 32, 33, 34}));
}

TEST_F(MethodesDomaine, WideningRuns) {
  const struct {
    Integer Avant, Apres;
    TypeDomaine Domaine, Etendu;
    bool Change;
  } cas[] = {
      {1, 1, D({5, 6, 20}), D({4, 5, 6, 7, 19, 20, 21}), true},
      {3, 3, D({1, 52}), D({1, 2, 3, 4, 49, 50, 51, 52}), true},
      {0, 0, D({5, 9}), D({5, 9}), false},
      {2, 0, Plage(1, 52), Plage(1, 52), false},
      // Negative widths still end.
      {-2, 0, D({5, 6, 20}), D({7, 22}), true},
      {0, 0, TypeDomaine(), TypeDomaine(), false},
  };
  for (const auto& k : cas) {
    TypeDomaine etendu = D({40});
    EXPECT_EQ(M::Etendre(k.Avant, k.Apres, etendu, k.Domaine), k.Change);
    EXPECT_EQ(etendu, k.Etendu) << StringToUtf8(etendu.ToString());
  }
}

TEST_F(MethodesDomaine, DomainsFromDatesAndMonths) {
  const auto semaine = [](Integer s) { return TDateTime(gRentree.Valeur + 7.0 * (s - 1) + 2); };
  const struct {
    bool Remplir, Incluse;
    TDateTime Date;
    TypeDomaine Attendu;
  } cas[] = {
      {true, true, semaine(52), TypeDomaine::Plein()},
      {true, true, semaine(60), TypeDomaine::Plein()},
      {false, true, semaine(60), TypeDomaine()},
      {true, true, semaine(3), Plage(1, 3)},
      {true, false, semaine(3), Plage(1, 2)},
      {false, false, semaine(3), D({3})},
      {true, true, TDateTime(gRentree.Valeur - 1), TypeDomaine()},
  };
  for (const auto& k : cas)
    EXPECT_EQ(M::CreerDepuisDate(k.Remplir, k.Incluse, gRentree, k.Date), k.Attendu)
        << k.Remplir << k.Incluse << k.Date.Valeur;

  EXPECT_EQ(M::CreerDepuisDates(gRentree, semaine(5), semaine(2)), Plage(2, 5));
  EXPECT_TRUE(M::CreerDepuisDates(gRentree, semaine(5), semaine(53)).EstVide());
  EXPECT_TRUE(M::CreerDepuisDates(gRentree, TDateTime(gRentree.Valeur - 3), semaine(2)).EstVide());

  EXPECT_EQ(M::SemainesDuMois(1, gRentree), Plage(1, 4));
  EXPECT_EQ(M::SemainesDuMois(2, gRentree), Plage(4, 9));
  EXPECT_TRUE(M::SemainesDuMois(0, gRentree).EstVide());
  EXPECT_TRUE(M::SemainesDuMois(14, gRentree).EstVide());

  EXPECT_EQ(M::TypeDomaineMensuelToCardinal(TypeDomaineMensuel{1, 13}), 0x1001u);
  EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0x1001u), (TypeDomaineMensuel{1, 13}));
  EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0xFFFFFFFFu), (TypeDomaineMensuel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(MethodesDomaine, FiftyTwoCharacterForm) {
  const String texte = M::ToStringWithoutBracket(D({1, 52}));
  EXPECT_EQ(texte, u"1" + String(50, u'0') + u"1");
  EXPECT_EQ(M::CreerDepuisString(texte), D({1, 52}));
  EXPECT_EQ(M::CreerDepuisString(u"0x" + String(50, u'0')), D({2}));
  EXPECT_TRUE(M::CreerDepuisString(String(51, u'1')).EstVide());
}

TEST_F(MethodesDomaine, WeekTextsWithSchoolOrCalendarWeeks) {
  EXPECT_EQ(M::ToStrDomaine(D({1, 2, 3, 7}), false, gRentree), u"[1..3,7]");
  EXPECT_EQ(M::ToStrDomaine(D({1, 2, 3, 7}), true, gRentree), u"[36..38,42]");
  EXPECT_EQ(M::ToStrSemaineDomaine(D({5}), false, gRentree), u"semaine 5");
  EXPECT_EQ(M::ToStrSemaineDomaine(Plage(5, 9), false, gRentree), u"semaine 5 - 9");
  EXPECT_EQ(M::ToStrSemaineDomaine(D({1}), true, gRentree), u"semaine 36");

  const struct {
    const char16_t* Texte;
    bool Calendaire;
    TypeDomaine Attendu;
  } cas[] = {
      {u"[51..2]", false, D({51, 52, 1, 2})},
      {u" [1..3, 7] ", false, D({1, 2, 3, 7})},
      {u"[0,60,4]", false, D({4})},
      {u"[5..0]", false, Plage(5, 52)},
      {u"[1..1000000000]", false, Plage(1, 52)},
      {u"[x]", false, TypeDomaine()},
      {u"[3,x]", false, TypeDomaine()},
      {u"[1]]", false, TypeDomaine()},
      {u"1,2", false, TypeDomaine()},
      {u"[36]", true, D({1})},
      {u"[37..38]", true, D({2, 3})},
      {u"[1]", true, D({18})},  // week 1 of 2012: Monday 2 January
      {u"[53]", true, TypeDomaine()},  // 2011 has 52 calendar weeks
  };
  for (const auto& k : cas)
    EXPECT_EQ(M::CreerDepuisStrDomaine(k.Texte, k.Calendaire, gRentree), k.Attendu)
        << StringToUtf8(k.Texte);
}

TEST_F(MethodesDomaine, DateTextsOfARun) {
  const struct {
    TypeDomaine Domaine;
    Integer Debut, Fin;
    const char16_t* Format;
    TDateTime Max, Min;
    const char16_t* Attendu;
  } cas[] = {
      {D({1}), 0, 4, u"duau jjj dd mmmm", gLoin, gTot, u"du lun. 05 au ven. 09 septembre"},
      {Plage(1, 2), 0, 4, u"EntreLe dd mm yyyy", gLoin, gTot,
       u"entre le 05/09/2011 et le 16/09/2011"},
      {D({1}), 0, 4, u"tiret dd mm", gLoin, gTot, u"05/09 - 09/09"},
      {D({1}), 0, 4, u"tiret dd mmmm yyyy", gLoin, gTot,
       u"05 septembre 2011 - 09 septembre 2011"},
      {Plage(4, 5), 0, 4, u"duau dd mmmm yyyy", gLoin, gTot,
       u"du 26 septembre au 07 octobre 2011"},
      {D({1}), 0, 0, u"duau dd mmmm yyyy", gLoin, gTot, u"le 05 septembre 2011"},
      {D({1}), 2, 2, u"entrele jjjj dd mm", gLoin, gTot, u"le mercredi 07/09"},
      {D({1}), 0, 0, u"au dd mm yyyy", gLoin, gTot, u"05/09/2011"},
      {D({17, 18}), 0, 4, u"au dd mm fyy", gLoin, gTot, u"26/12/11 au 06/01/12"},
      {D({1}), 0, 4, u"au dd mm fyy", gLoin, gTot, u"05/09 au 09/09"},
      {Plage(1, 2), 0, 4, u"tiret dd mm", EncodeDate(2011, 9, 14), EncodeDate(2011, 9, 7),
       u"07/09 - 14/09"},
      {D({1}), 0, 4, u"dd mm", gLoin, gTot, u"05/09 09/09"},
      {TypeDomaine(), 0, 4, u"tiret dd mm", gLoin, gTot, u"?"},
  };
  for (const auto& k : cas)
    EXPECT_EQ(M::ToStrDate(k.Domaine, k.Debut, k.Format, k.Fin, k.Max, k.Min, gRentree), k.Attendu)
        << StringToUtf8(k.Format);
}

TEST_F(MethodesDomaine, DateTextsOfEveryRunAndOfTheFirstWeek) {
  EXPECT_EQ(M::ToStrDatesAvecSeparateur(D({1, 3}), 0, u"tiret dd mm", 4, gLoin, gTot, gRentree,
                                        u"et"),
            u"05/09 - 09/09 et 19/09 - 23/09");
  EXPECT_EQ(M::ToStrDates(D({1, 3}), 0, u"tiret dd mm", 4, gLoin, gTot, gRentree),
            u"05/09 - 09/09 19/09 - 23/09");
  EXPECT_EQ(M::ToStrDates(TypeDomaine(), 0, u"tiret dd mm", 4, gLoin, gTot, gRentree), u"");

  EXPECT_EQ(M::ToStrDatePremiereSemaine(D({2, 5}), 0, u"le jjjj dd mmmm", gTot, gRentree),
            u"le lundi 12 septembre");
  EXPECT_EQ(M::ToStrDatePremiereSemaine(D({2, 5}), 1, u"dd mm yyyy", gTot, gRentree),
            u"13/09/2011");
  EXPECT_EQ(M::ToStrDatePremiereSemaine(D({2}), 0, u"dd mm yyyy", EncodeDate(2011, 9, 14), gRentree),
            u"14/09/2011");
  EXPECT_EQ(M::ToStrDatePremiereSemaine(TypeDomaine(), 0, u"dd mm", gTot, gRentree), u"?");
}

TEST_F(MethodesDomaine, TraceOfAnySmallSet) {
  EXPECT_EQ(M::TraceDebug(TypeEnsembleOctets{0, 1, 2, 5, 254, 255}), u"[0..2,5,254..255]");
  EXPECT_EQ(M::TraceDebug(TypeEnsembleOctets()), u"[]");
}

}  // namespace MethodesDomaineTests
