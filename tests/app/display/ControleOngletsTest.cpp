// The tab bars' rules without a window: widths, caption mode, places, caption positions, the
// tabs of a collection, the popup delay and the walk of an address.
#include <gtest/gtest.h>

#include "app/display/OvAffichage.h"
#include "app/display/OvControleCollectionAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"

namespace ql {
namespace ControleOngletsTests {

using namespace OvControleCollectionAffichage;

TEST(ControleOnglets, LargeursDesOnglets) {
  const TReglagesOnglets barre;
  EXPECT_EQ(LargeurOnglet(5, barre), 40);  // narrow captions still get 40
  EXPECT_EQ(LargeurOnglet(60, barre), 83);
  const TReglagesOnglets bandeau = ReglagesBandeau();
  EXPECT_EQ(bandeau.Chevauchement, 0);
  EXPECT_EQ(bandeau.HauteurOnglet, 21);
  EXPECT_EQ(LargeurOngletBandeau(60, true, 0, bandeau), 71);
  EXPECT_EQ(LargeurOngletBandeau(60, true, 3, bandeau), 71 + 54 + 40);
  EXPECT_EQ(LargeurOngletBandeau(60, false, 3, bandeau), 71);
  EXPECT_EQ(LargeurOngletBandeau(0, false, 6, bandeau), 5 + 12 + 42 - 2);
}

TEST(ControleOnglets, LibellesCourtsQuandLaBarreEstTropEtroite) {
  const std::vector<Integer> larges{120, 110, 130, 125, 140};  // 8 + 625 - 20 = 613
  EXPECT_EQ(ModeLibelle(larges, 5, 614), 0);
  EXPECT_EQ(ModeLibelle(larges, 5, 613), 1);
  EXPECT_EQ(ModeLibelle({}, 5, 9), 0);
}

TEST(ControleOnglets, PlacesAGaucheEtADroite) {
  EXPECT_EQ(PositionsOnglets({50, 60, 40}, 5, false, 500), (std::vector<Integer>{8, 53, 108}));
  // The last node's tab rightmost, ending 8 pixels from the right edge.
  EXPECT_EQ(PositionsOnglets({50, 60, 40}, 5, true, 500), (std::vector<Integer>{352, 397, 452}));
}

TEST(ControleOnglets, PositionsDuTexte) {
  const TReglagesOnglets barre;
  EXPECT_EQ(PositionTexte(20, 14, barre), (TPoint{10, 3}));
  const TReglagesOnglets bandeau = ReglagesBandeau();
  EXPECT_EQ(PositionTexteBandeau(21, 14, true, true, bandeau), (TPoint{6, 7 + 2 - 7}));
  EXPECT_EQ(PositionTexteBandeau(21, 14, false, true, bandeau), (TPoint{6, 7 + 1 - 7}));
  EXPECT_EQ(PositionTexteBandeau(21, 14, true, false, bandeau), (TPoint{6, 10 - 7}));
}

class TRacine : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    for (const Char* id : {u"DONNEES", u"NOTES", u"BULLETINS"}) {
      auto* g = Construire<TOvGroupeDeTravail>(this, String(id));
      auto* o = Construire<TOvOnglet>(g->Enfants(), String(id) + u"_O1");
      Construire<TOvAffichage>(o->Enfants(), u"A1");
      Construire<TOvAffichage>(o->Enfants(), u"A2");
      Construire<TOvOnglet>(g->Enfants(), String(id) + u"_O2");
    }
  }
};

TEST(ControleOnglets, OngletsDUneCollectionSansNoeudCourant) {
  TRacine* racine = Construire<TRacine>(nullptr);
  racine->Init();
  racine->Items(2)->Visible = false;
  const auto noeuds = NoeudsAvecOnglet(racine, true);
  ASSERT_EQ(noeuds.size(), 2u);
  EXPECT_EQ(noeuds[0]->Identifiant(), u"NOTES");
  EXPECT_EQ(noeuds[1]->Identifiant(), u"DONNEES");
  // The last visible node became current.
  EXPECT_EQ(racine->ObjetAffichageCourant(), racine->Items(1));
  // A disabled control leaves the current node as it is.
  racine->SetObjetAffichageCourant(nullptr);
  NoeudsAvecOnglet(racine, false);
  EXPECT_EQ(racine->ObjetAffichageCourant(), nullptr);
  TObject::Free(racine);
}

TEST(ControleOnglets, MarcheDUneAdresse) {
  TRacine* racine = Construire<TRacine>(nullptr);
  racine->Init();
  bool parents = false;
  TObjetAffichage* a2 = CibleAdresse(racine, u"NOTES.NOTES_O1.A2", false, parents);
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(a2->GetAdresse(), u"NOTES.NOTES_O1.A2");
  EXPECT_TRUE(parents);
  ASSERT_TRUE(a2->Activer(true, true));
  // The first node current: nothing unless forced; forced on the current path, no ancestors.
  EXPECT_EQ(CibleAdresse(racine, u"NOTES.NOTES_O1.A2", false, parents), nullptr);
  EXPECT_EQ(CibleAdresse(racine, u"NOTES.NOTES_O1.A2", true, parents), a2);
  EXPECT_FALSE(parents);
  // A part naming nothing takes the current child.
  EXPECT_EQ(CibleAdresse(racine, u"NOTES.INCONNU.A2", true, parents), a2);
  // Extra parts are ignored.
  EXPECT_EQ(CibleAdresse(racine, u"NOTES.NOTES_O1.A2.PLUS", true, parents), a2);
  EXPECT_EQ(CibleAdresse(racine, u"ABSENT", true, parents), nullptr);
  EXPECT_EQ(CibleAdresse(racine, u"", true, parents), nullptr);
  // A walk that ends on no node gives the first part's node.
  EXPECT_EQ(CibleAdresse(racine, u"DONNEES.INCONNU", false, parents), racine->Items(0));
  EXPECT_TRUE(parents);
  TObject::Free(racine);
}

TEST(ControleOnglets, LibelleDansLeMenu) {
  TOvGroupeDeTravail* g = Construire<TOvGroupeDeTravail>(nullptr, u"NOTES");
  EXPECT_EQ(LibelleMenu(g), u"NOTES Oubli de la description !");
  g->Libelle = u"Notes";
  EXPECT_EQ(LibelleMenu(g), u"Notes");
  TObject::Free(g);
}

TEST(ControleOnglets, DelaiDuMenuAuSurvol) {
  TSurvolOnglet s;
  s.Entrer();
  Int64 t = 0;
  Integer tic = 0;
  bool ouvert = false;
  while (!ouvert && tic < 100) {
    t += TSurvolOnglet::Intervalle;
    ++tic;
    ouvert = s.Tic(t);
  }
  EXPECT_EQ(tic, 16);
  // Moving to the next tab within 1.5 s of the menu closing opens it at once.
  s.MenuFerme(t + 200);
  s.Entrer();
  EXPECT_TRUE(s.Tic(t + 300));
  s.Entrer();
  EXPECT_FALSE(s.Tic(t + 200 + 1500));
}

}  // namespace ControleOngletsTests
}  // namespace ql

namespace ql {
namespace ControleOngletsTests {

TEST(ControleOnglets, FormesDesOnglets) {
  using namespace OvControleCollectionAffichage;
  // Workspace tab 80 x 20, radius 13: the right end rounded over the whole height.
  EXPECT_TRUE(DansForme({0, 0}, 80, 20, 13, false));
  EXPECT_TRUE(DansForme({66, 19}, 80, 20, 13, false));
  EXPECT_FALSE(DansForme({79, 0}, 80, 20, 13, false));  // the rounded top-right corner
  EXPECT_TRUE(DansForme({78, 19}, 80, 20, 13, false));  // the bottom of the ellipse's middle
  EXPECT_FALSE(DansForme({80, 10}, 80, 20, 13, false));
  EXPECT_FALSE(DansForme({10, 20}, 80, 20, 13, false));
  // Strip tab 80 x 21, radius 5: only the top-right corner rounded.
  EXPECT_FALSE(DansForme({79, 0}, 80, 21, 5, true));
  EXPECT_TRUE(DansForme({79, 20}, 80, 21, 5, true));
  EXPECT_TRUE(DansForme({77, 2}, 80, 21, 5, true));
  EXPECT_TRUE(DansZoneMenuBandeau({0, 21}, 80, 21));
  EXPECT_TRUE(DansZoneMenuBandeau({79, 25}, 80, 21));
  EXPECT_FALSE(DansZoneMenuBandeau({10, 26}, 80, 21));
  EXPECT_FALSE(DansZoneMenuBandeau({10, 20}, 80, 21));
  // A current strip tab holds only its caption part.
  const TReglagesOnglets bandeau = ReglagesBandeau();
  EXPECT_TRUE(ContientOngletBandeau({30, 10}, 200, 21, 20, true, bandeau));
  EXPECT_FALSE(ContientOngletBandeau({60, 10}, 200, 21, 20, true, bandeau));
  EXPECT_TRUE(ContientOngletBandeau({60, 10}, 200, 21, 20, false, bandeau));
}

}  // namespace ControleOngletsTests
}  // namespace ql
