#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/stores/GlobalesTravail.h"
#include "foundation/stores/Type_EnumereLibelleNiveau.h"
#include "foundation/stores/Type_NiveauASSR.h"
#include "foundation/stores/Types_ParametreAbsence.h"
#include "platform/rtl/DateTime.h"

using namespace ql;

namespace GlobalesTravailTests {
using namespace ql::GlobalesTravail;
namespace {

TypeDomaine Semaines(std::initializer_list<Integer> semaines) {
  TypeDomaine d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

// Installs a school year per base and a fixed today, and puts the defaults back afterwards.
class GlobalesTravailTest : public ::testing::Test {
 protected:
  const double M = EncodeDate(2026, 8, 31).Valeur;  // a Monday, first day of week 1
  std::map<Integer, TypeAnneeScolaireBase> Annees;
  std::vector<Integer> BasesDemandees;
  TDateTime Aujourdhui;

  void SetUp() override {
    // The current base and base 3 share a year from M to M + 300; week A: odd weeks.
    TypeAnneeScolaireBase annee;
    annee.PremierJourSemaine1 = TDateTime(M);
    annee.PremiereDate = TDateTime(M + 2);
    annee.DerniereDate = TDateTime(M + 300);
    for (Integer s = 1; s <= 52; s += 2) annee.SemainesA.Inclure(s);
    Annees[NumeroBaseCourante] = annee;
    Annees[3] = annee;
    DefinirFournisseurAnneeScolaire([this](Integer base, TypeAnneeScolaireBase& a) {
      BasesDemandees.push_back(base);
      const auto it = Annees.find(base);
      if (it == Annees.end()) return false;
      a = it->second;
      return true;
    });
    DefinirProcedureDateDuJour([this] { return Aujourdhui; });
  }
  void TearDown() override {
    DefinirFournisseurAnneeScolaire(nullptr);
    DefinirProcedureDateDuJour(nullptr);
    DomaineSemaineCourante = TypeDomaine{};
  }
};

}  // namespace

TEST_F(GlobalesTravailTest, DomaineDesDates) {
  struct Cas {
    double Debut, Fin;
    std::vector<Integer> Attendu;
  };
  const Cas cas[] = {
      {3, 10, {1, 2}},  // a week is counted from its first day
      {7, 7, {2}},      // a start on the first day of a week is that week
      {6, 6, {1}},
      {0, 0, {1}},
      {0, 6.5, {1, 2}},  // a time of day past the last day of week 1
      {-10, 2, {1}},     // before week 1: week 0 is dropped
      {-30, -20, {}},    // wholly before week 1
      {20, 8, {3}},      // an end before the start: the start's week alone
      {7 * 51 + 1, 7 * 60, {52}},
      {7 * 40, 7 * 100, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}},
      {7 * 52 + 3, 7 * 53, {}},  // after week 52
      {7 * 52, 7 * 52, {}},      // the first day of week 53
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Debut << " .. " << c.Fin);
    TypeDomaine d = Semaines({30});
    DomaineDesDates(TDateTime(M + c.Debut), TDateTime(M + c.Fin), d);
    TypeDomaine attendu;
    for (Integer s : c.Attendu) attendu.Inclure(s);
    EXPECT_EQ(d.ToString(), attendu.ToString());
  }
  EXPECT_EQ(BasesDemandees.front(), NumeroBaseCourante);

  TypeDomaine d = Semaines({1});
  DomaineDesDates(TDateTime(M), TDateTime(M + 1e300), d);
  EXPECT_EQ(d.NombreSemaines(), 52);
}

TEST_F(GlobalesTravailTest, DatesExtremesDuDomaine) {
  TDateTime premiere, derniere;
  DatesExtremesDuDomaine(3, Semaines({3, 4}), premiere, derniere);
  EXPECT_EQ(premiere.Valeur, M + 14);
  EXPECT_EQ(derniere.Valeur, M + 27);
  // Bounded by the first and last dates of the school year.
  DatesExtremesDuDomaine(3, Semaines({1, 50}), premiere, derniere);
  EXPECT_EQ(premiere.Valeur, M + 2);
  EXPECT_EQ(derniere.Valeur, M + 300);
  // The empty domain: the last date twice.
  DatesExtremesDuDomaine(3, TypeDomaine{}, premiere, derniere);
  EXPECT_EQ(premiere.Valeur, M + 300);
  EXPECT_EQ(derniere.Valeur, M + 300);
  // The current base.
  BasesDemandees.clear();
  DatesExtremesDuDomaineCourant(Semaines({2}), premiere, derniere);
  EXPECT_EQ(premiere.Valeur, M + 7);
  EXPECT_EQ(derniere.Valeur, M + 13);
  EXPECT_EQ(BasesDemandees, std::vector<Integer>{NumeroBaseCourante});
  // A base that is not open: dates 0.
  DatesExtremesDuDomaine(5, Semaines({3}), premiere, derniere);
  EXPECT_EQ(premiere.Valeur, 0.0);
  EXPECT_EQ(derniere.Valeur, 0.0);
}

TEST_F(GlobalesTravailTest, DomaineSemaineDuJour) {
  struct Cas {
    double Jour;
    Integer Semaine;  // 0: empty domain
  };
  const Cas cas[] = {
      {-40, 1},                                // before the school year: week 1
      {0, 1},    {6.99, 1}, {7, 2}, {9.5, 2},  // the time of day does not count
      {300, 43},                               // the last date of the school year
      {400, 43},                               // after it: the week of the last date
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Jour);
    Aujourdhui = TDateTime(M + c.Jour);
    TypeDomaine d = Semaines({30});
    DomaineSemaineDuJour(3, d);
    EXPECT_EQ(d.ToString(), Semaines({c.Semaine}).ToString());
  }
  // A school year of more than 52 weeks: never above 52.
  Annees[3].DerniereDate = TDateTime(M + 400);
  Aujourdhui = TDateTime(M + 500);
  TypeDomaine d;
  DomaineSemaineDuJour(3, d);
  EXPECT_EQ(d.ToString(), u"[52]");
  // A base that is not open: the empty domain.
  DomaineSemaineDuJour(5, d);
  EXPECT_TRUE(d.EstVide());

  Aujourdhui = TDateTime(M + 15);
  InitialiserDomaineSemaineCourante();
  EXPECT_EQ(DomaineSemaineCourante.ToString(), u"[3]");
}

TEST_F(GlobalesTravailTest, SituationSemainesA) {
  EXPECT_EQ(SituationSemainesA(TypeDomaine{}), 3);
  EXPECT_EQ(SituationSemainesA(Semaines({1, 2})), 2);
  EXPECT_EQ(SituationSemainesA(Semaines({1, 3, 51})), 0);
  EXPECT_EQ(SituationSemainesA(Semaines({2, 52})), 1);
  // Bits outside weeks 1 to 52 are no weeks.
  EXPECT_EQ(SituationSemainesA(TypeDomaine::DepuisBits(1)), 3);
}

TEST(GlobalesTravail, WithoutProviderTheHelpersAnswerNothing) {
  DefinirFournisseurAnneeScolaire(nullptr);
  TypeDomaine d = Semaines({4});
  DomaineSemaineDuJour(NumeroBaseCourante, d);
  EXPECT_TRUE(d.EstVide());
  d = Semaines({4});
  DomaineDesDates(TDateTime(10), TDateTime(20), d);
  EXPECT_TRUE(d.EstVide());
  TDateTime premiere(5), derniere(5);
  DatesExtremesDuDomaineCourant(Semaines({4}), premiere, derniere);
  EXPECT_EQ(premiere.Valeur, 0.0);
  EXPECT_EQ(derniere.Valeur, 0.0);
  EXPECT_EQ(SituationSemainesA(Semaines({4})), 1);
}

TEST(GlobalesTravail, ValuesSetAtStart) {
  EXPECT_EQ(CouleurNeutre, 0x808080);
  EXPECT_EQ(GetDateSemaineCourante().Valeur, 0.0);
  DateSemaineCourante = TDateTime(46000);
  EXPECT_EQ(GetDateSemaineCourante().Valeur, 46000.0);
  DateSemaineCourante = TDateTime();

  using E = TypeEnumereLibelleNiveauParDefaut;
  const auto& libelles = Type_EnumereLibelleNiveau::LibellesNiveauParDefaut;
  EXPECT_EQ(libelles[E::NiveauBidon], u"");
  EXPECT_EQ(libelles[E::NiveauSixieme], u"6EME");
  EXPECT_EQ(libelles[E::NiveauSeconde], u"2NDE");
  EXPECT_EQ(libelles[E::NiveauTerminale], u"TERMINALE");
  EXPECT_TRUE(Types_ParametreAbsence::CritereAbsence.ListeMotif.Count() == 0);
}

TEST(GlobalesTravail, NiveauASSRDepuisNiveaux) {
  using Type_NiveauASSR::NiveauASSRDepuisNiveaux;
  EXPECT_EQ(NiveauASSRDepuisNiveaux(false, false), TypeNiveauASSR::ASSR_Aucun);
  EXPECT_EQ(NiveauASSRDepuisNiveaux(true, false), TypeNiveauASSR::ASSR_Niveau1);
  EXPECT_EQ(NiveauASSRDepuisNiveaux(false, true), TypeNiveauASSR::ASSR_Niveau2);
  EXPECT_EQ(NiveauASSRDepuisNiveaux(true, true), TypeNiveauASSR::ASSR_Tous);
}

namespace {
class TServiceMessages : public TObjetInterfacable, public IServiceMessagesApplicatifs {
 public:
  TServiceMessages() : TObjetInterfacable(true) {}
};
}  // namespace

TEST(GlobalesTravail, GetServiceMessagesApplicatifs) {
  IPtr<IServiceMessagesApplicatifs> service;
  GetServiceMessagesApplicatifs(service);
  EXPECT_FALSE(service);

  IPtr<IServiceMessagesApplicatifs> inscrit = Construire<TServiceMessages>();
  TSingletonDictionnaireExtensions::AjouterExtension(IServiceMessagesApplicatifs::IID,
                                                     inscrit.get());
  GetServiceMessagesApplicatifs(service);
  EXPECT_TRUE(service == inscrit);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceMessagesApplicatifs::IID);
  GetServiceMessagesApplicatifs(service);
  EXPECT_FALSE(service);
}

}  // namespace GlobalesTravailTests
