// The school year's block.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Annee.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ql::essai_jeux {
// Over a grid of its own (Monday first, Monday to Friday worked).
template <>
struct FabriqueJeu<TParametresAnnee> {
  static TParametresAnnee* Creer() {
    static const Possede<TParametresGrille> grille(Construire<TParametresGrille>());
    return Construire<TParametresAnnee>(grille.get());
  }
};
}  // namespace ql::essai_jeux

namespace ParametresAnneeBlocTests {
using namespace ql::essai_jeux;
using A = TParametresAnnee;

TEST(BlocAnnee, SettersOrdersReplayBlockAndRollback) {
  TypeDomaine semaines;
  semaines.Inclure(3);
  const bool alternance = !BancJeu<A, TNetParametresAnnee>().Jeu->FrequencesActives(2);
  VerifierJeu<A, TNetParametresAnnee>({
      {"weeks", [](A& a) { a.SetNombreSemaines(30); }, 1, {u""}},
      {"fortnight", [semaines](A& a) { a.SetDomaineFrequence(TypeFrequencePlace::QZ1, semaines); }, 2, {u"FP", u"DM"}},
      {"colour", [](A& a) { a.SetCouleurFrequence(2, 3, 0x123456); }, 3, {u"NU", u"NF", u"CO"}},
      {"alternation", [alternance](A& a) { a.SetFrequenceActive(2, alternance); }, 4, {u"NF", u"AC"}},
      {"grading start", [](A& a) { a.SetDateNotationDebut(TDateTime(46300)); }, 9, {u""}},
      {"label", [](A& a) { a.SetAnneeScolaire(u"Année d'essai"); }, 11, {u""}},
      {"period", [](A& a) { a.SetDatePeriode(TypePeriodeNotationOfficielle::SecondSemestre, TDateTime(46400)); }, 12,
       {u"PER", u"DATE"}},
  });
}

// The product's base of data version 11: the older layout, stored under its older name, giving
// the grid its worked days and free half-days.
TEST(BlocAnnee, ProductBaseBefore12) {
  BancJeu<A, TNetParametresAnnee> b;
  TParametresGrille& grille = *b.Jeu->ParametresGrille();
  grille.SetPremierJourSemaine(2);  // Monday first
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{11, 4}));
  Possede<TNetParametresAnnee> net(Construire<TNetParametresAnnee>(base.get(), b.Jeu.get()));
  Octets octets = Chaine("TPS") + Reel(46272) + Reel(46570) + Canary;
  for (int p = 0; p < 6; ++p) octets += Reel(46300 + 10 * p);
  octets += Canary + Reel(46280) + Reel(46560) + Chaine("2026/2027");
  // Worked: Monday, Tuesday, Thursday, Friday, Saturday.
  octets += Canary + Bool(true) + Bool(true) + Bool(false) + Bool(true) + Bool(true) + Bool(true) + Bool(false) + Canary;
  // Free half-days as stored: (morning, afternoon) per day; a worked day's the other way round.
  octets += Canary;
  for (int jour = 0; jour < 7; ++jour) octets += Bool(jour != 1) + Bool(jour != 3);
  octets += Canary;
  LireBloc(*net, octets);
  const A& a = *b.Jeu;
  EXPECT_EQ(a.AnneeScolaire(), u"2026/2027");
  EXPECT_EQ(a.DateDebutPeriode(TypePeriodeNotationOfficielle::PeriodeContinue), TDateTime(46350));
  EXPECT_EQ(a.DateNotationFin(), TDateTime(46560));
  EXPECT_EQ(grille.JoursOuvres(), (TypeJoursGrille{true, true, false, true, true, true, false}));
  // Tuesday (column 1) free in the morning; Thursday (column 2) free in the afternoon.
  for (int colonne = 0; colonne < 7; ++colonne) {
    EXPECT_EQ(grille.JoursLibres()(TypeDemiJournee::Matin, colonne), colonne == 1) << colonne;
    EXPECT_EQ(grille.JoursLibres()(TypeDemiJournee::ApresMidi, colonne), colonne == 2) << colonne;
  }
}

TEST(BlocAnnee, ProductBaseBefore9HasFivePeriodDatesAndAShortLabel) {
  BancJeu<A, TNetParametresAnnee> b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{8, 1}));
  Possede<TNetParametresAnnee> net(Construire<TNetParametresAnnee>(base.get(), b.Jeu.get()));
  Octets octets = Chaine("TPS") + Reel(46272) + Reel(46570);
  for (int p = 0; p < 5; ++p) octets += Reel(46300 + 10 * p);
  Octets court(13, '\0');
  court[0] = 4;
  court.replace(1, 4, "A\xE9t\xE9");  // windows-1252
  octets += Reel(46280) + Reel(46560) + court + Octets(7, '\1') + Octets(14, '\0');
  LireBloc(*net, octets);
  EXPECT_EQ(b.Jeu->AnneeScolaire(), u"A\u00e9t\u00e9");
  EXPECT_EQ(b.Jeu->DateDebutPeriode(TypePeriodeNotationOfficielle::PeriodeContinue), b.Jeu->DerniereDate());
  EXPECT_EQ(b.Jeu->DateDebutPeriode(TypePeriodeNotationOfficielle::SecondSemestre), TDateTime(46340));
  // A stored length past the 12 characters is the short string's own error.
  Octets trop = octets;
  trop[trop.find(court)] = 13;
  try {
    LireBloc(*net, trop);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte ANSI de taille 13 ne peut être traitée en tant que TypeChaineCourte12Ansi");
  }
}

TEST(BlocAnnee, BaseBefore20CarriesTheExportsClosingDays) {
  Possede<TTablesJeuxEssai> tables(Construire<TTablesJeuxEssai>([] {
    return std::vector<TParametresBase*>{Construire<TParametresDEP>()};
  }));
  BancJeu<A, TNetParametresAnnee> modele;
  const Octets courant = modele.Bloc();
  // Rows 1 to 10 (name, days, weeks, domains, colours, flag), then the export's values.
  const std::size_t finLigne10 = 4 + 5 + 8 + 8 + 4 + 4 + 24 + 4 + 16 + 4 + 1;
  Possede<TArrayDemiJourOfTDateTime> vide(Construire<TArrayDemiJourOfTDateTime>(false));
  TMemoryStream flux;
  {
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    vide->Serialiser(f.get(), nullptr);
  }
  const Octets jours(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
  const Octets octets = courant.substr(0, finLigne10) + Canary + jours + Canary + U32(17) + courant.substr(finLigne10);
  BancJeu<A, TNetParametresAnnee> b;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(2, std::vector<Byte>{19, 2}, tables.get()));
  Possede<TNetParametresAnnee> net(Construire<TNetParametresAnnee>(base.get(), b.Jeu.get()));
  LireBloc(*net, octets);
  EXPECT_EQ(tables->Jeu<TParametresDEP>()->GetNbDemiJourneesOuvrees(), 17);
  EXPECT_EQ(b.Jeu->AnneeScolaire(), modele.Jeu->AnneeScolaire());
}

}  // namespace ParametresAnneeBlocTests

namespace ParametresAnneeBlocTests {

// Today's layout against bytes written out by hand: whole days first, the weeks, the three
// frequency domains, the four colours, the alternation flag, the six period end dates, the
// grading dates and the label, with their canaries.
TEST(BlocAnnee, CurrentLayoutBytes) {
  BancJeu<A, TNetParametresAnnee> b;
  A& a = *b.Jeu;
  a.SetPremiereEtDerniereDate(TDateTime(46272.75), TDateTime(46570.25), true);
  a.SetNombreSemaines(40);
  TypeDomaine h, qz1, qz2;
  h.InclureIntervalle(1, 40);
  qz1.Inclure(3);
  qz2.Inclure(4);
  a.SetDomaineFrequence(TypeFrequencePlace::H, h);
  a.SetDomaineFrequence(TypeFrequencePlace::QZ1, qz1);
  a.SetDomaineFrequence(TypeFrequencePlace::QZ2, qz2);
  for (Cardinal f = 1; f <= 4; ++f) a.SetCouleurFrequence(2, f, Integer(0x100 * f));
  a.SetFrequenceActive(2, true);
  for (Integer p = 0; p < 6; ++p) a.SetDatePeriode(TypePeriodeNotationOfficielle(p), TDateTime(46300 + 10 * p));
  a.SetDateNotationDebut(TDateTime(46280));
  a.SetDateNotationFin(TDateTime(46560));
  a.SetAnneeScolaire(u"2026-2027");
  const auto i64 = [](UInt64 v) { return U32(std::uint32_t(v)) + U32(std::uint32_t(v >> 32)); };
  Octets attendu = Chaine("ANNEE") + Reel(46272) + Reel(46570) + U32(40) + Canary + i64(h.Bits()) + i64(qz1.Bits()) +
                   i64(qz2.Bits()) + Canary + U32(0x100) + U32(0x200) + U32(0x300) + U32(0x400) + Canary + Bool(true) +
                   Canary + Canary;
  for (int p = 0; p < 6; ++p) attendu += Reel(46300 + 10 * p);
  attendu += Canary + Canary + Reel(46280) + Canary + Reel(46560) + Canary + Chaine("2026-2027");
  EXPECT_EQ(b.Bloc(), attendu);
  BancJeu<A, TNetParametresAnnee> relu;
  LireBloc(*relu.Net, attendu);
  EXPECT_EQ(relu.Bloc(), attendu);
  EXPECT_EQ(relu.Jeu->DomainesFrequences(TypeFrequencePlace::QZ2), qz2);
}

}  // namespace ParametresAnneeBlocTests
