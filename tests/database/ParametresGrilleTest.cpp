// The time grid's block.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Grille.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresGrilleBlocTests {
using namespace ql::essai_jeux;
using G = TParametresGrille;

TEST(BlocGrille, SettersOrdersReplayBlockAndRollback) {
  VerifierJeu<G, TNetParametresGrille>({
      {"places", [](G& g) { g.SetPlacesParSequence(4); }, 0, {u""}},
      {"sequences", [](G& g) { g.SetSequencesParJour(8); }, 1, {u""}},
      {"duration", [](G& g) { g.SetDureeSequence(TypeDuree::CreerDepuisQuotient(55, MinsPerDay)); }, 2, {u""}},
      {"first day", [](G& g) { g.SetPremierJourSemaine(1); }, 4, {u""}},
      {"filling", [](G& g) { g.SetDemiPensionServiceRemplissageJour(1, 52, 6, 30); }, 9, {u"NS", u"SE", u"JO", u"VA"}},
      {"service on", [](G& g) { g.SetDemiPensionServiceActif(3, true); }, 10, {u"NS", u"SA"}},
      {"head count", [](G& g) { g.SetDemiPensionServiceEffectif(0, 120); }, 12, {u"NS", u"EF"}},
      {"service places", [](G& g) { g.SetDemiPensionServiceDebutFin(2, 9, 11); }, 13, {u"NS", u"DE", u"FI"}},
      {"half-board places", [](G& g) { g.SetDemiPensionDebutFin(7, 9); }, 14, {u"DB", u"FN"}},
      {"half-board on", [](G& g) { g.SetDemiPensionActivations(true, false); }, 15, {u"AC", u"AR"}},
      {"half-board day", [](G& g) { g.SetJourConcerneDemiPension(4, false); }, 17, {u"JO", u"VA"}},
      {"break on", [](G& g) { g.SetInterClasseActive(2, true); }, 18, {u"IN", u"AC"}},
      {"break place", [](G& g) { g.SetInterClassePlace(1, 4); }, 19, {u"IN", u"PL"}},
      {"free half-day", [](G& g) { g.SetJourLibre(1, 2, false); }, 20, {u"ND", u"NJ", u"VA"}},
      {"full hours", [](G& g) { g.SetAvecHeuresPleinesApresMidi(true); }, 21, {u""}},
      {"imposed", [](G& g) { g.SetGrilleImposeeParTym(true); }, 22, {u""}},
      {"absence place", [](G& g) { g.SetPlaceDemiJourneeAbsence(6); }, 24, {u""}},
  });
}

// The block of a grid as written by hand from its values; `avant20`: without rows 24 and 25.
Octets Bloc(const G& g, bool avant20) {
  Octets o = Chaine("GRL") + U32(g.SequencesParJour()) + U32(g.PlacesParSequence()) + Reel(g.DureeSequence().Valeur()) +
             U32(g.PremierJourSemaine()) + Canary;
  for (bool j : g.JoursOuvres()) o += Bool(j);
  o += Canary + Bool(g.JourneeContinue()) + Canary;
  const TypeDemiPension& dp = g.DemiPension();
  o += Bool(dp.Activation) + Bool(dp.ActivationRepartition) + U32(dp.Debut) + U32(dp.Fin);
  for (const TypeServiceDemiPension& s : dp.ServicesDemiPension) {
    o += U32(s.Debut) + U32(s.Fin) + U32(s.Effectif);
    for (Cardinal v : s.Remplissage) o += U32(v);
    o += Bool(s.Actif);
  }
  o += Canary;
  for (bool j : g.JoursConcernesDemiPension()) o += Bool(j);
  o += Canary;
  for (Integer i = 1; i <= 2; ++i) o += Bool(g.GetInterClasseActive(i)) + U32(g.GetInterClassePlace(i));
  o += Canary;
  for (int demi = 0; demi < 2; ++demi)
    for (int j = 0; j < 7; ++j) o += Bool(g.JoursLibres()(TypeDemiJournee(demi), j));
  o += Canary + Bool(g.AvecHeuresPleinesApresMidi()) + Canary + Bool(g.GrilleImposeeParTym());
  if (!avant20) o += Canary + U32(g.PlaceDemiJourneeAbsence());
  return o;
}

TEST(BlocGrille, BytesAndBasesBefore20) {
  BancJeu<G, TNetParametresGrille> b;
  b.Jeu->SetDemiPensionDebutFin(8, 11);
  b.Jeu->SetPlaceDemiJourneeAbsence(9);
  b.Jeu->SetDemiPensionServiceRemplissageJour(0, 1, 0, 7);
  const Octets octets = b.Bloc();
  EXPECT_EQ(octets, Bloc(*b.Jeu, false));
  EXPECT_EQ(octets.size(), 4 + 3 + 20 + 4 + 7 + 4 + 1 + 4 + 10 + 4 * (12 + 52 * 7 * 4 + 1) + 4 + 7 + 4 + 10 + 4 + 14 + 4 +
                               1 + 4 + 1 + 4 + 4u);
  // A base of 19.x: the block ends after the imposed grid; the absence place is the half-board end.
  BancJeu<G, TNetParametresGrille> relu;
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{19, 9}));
  Possede<TNetParametresGrille> net(Construire<TNetParametresGrille>(base.get(), relu.Jeu.get()));
  LireBloc(*net, Bloc(*b.Jeu, true));
  EXPECT_EQ(relu.Jeu->PlaceDemiJourneeAbsence(), 11u);
  EXPECT_EQ(relu.Jeu->GetServiceDemiPension(0).Remplissage[0], 7u);
  EXPECT_EQ(relu.Jeu->PlacesParJour(), 20u);  // recomputed
  // A break place that does not fit its byte is refused.
  Octets mauvais = octets;
  const std::size_t place = octets.size() - (4 + 4 + 1 + 4 + 1 + 4 + 14 + 4) - 4;  // the second break's place
  mauvais.replace(place, 4, U32(256));
  BancJeu<G, TNetParametresGrille> refuse;
  EXPECT_THROW(LireBloc(*refuse.Net, mauvais), ERangeError);
}

}  // namespace ParametresGrilleBlocTests
