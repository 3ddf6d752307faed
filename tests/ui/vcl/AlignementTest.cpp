// Alignment and anchors: the placing arithmetic as a table of cases, then controls placed again
// when their parent is resized, when one of them is hidden or resized, and the group box
// aligning its children in its client area.
#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

#include "ui/CaptureControle.h"
#include "ui/controls/OvGroupBox.h"
#include "ui/vcl/Alignement.h"
#include "ui/vcl/Controles.h"

namespace AlignementTest {
using namespace ql;
using A = TAlign;
using K = TAnchorKind;

Alignement::TElement Element(TAlign a, TRect r, bool visible = true) {
  Alignement::TElement e;
  e.Align = a;
  e.Bounds = r;
  e.Visible = visible;
  return e;
}

struct TCasAlignement {
  const char* Nom;
  TRect Client;
  std::vector<Alignement::TElement> Elements;
  Integer Controle;
  std::vector<TRect> Attendu;
};

TEST(Alignement, OrdreEtPlacesDesControlesAlignes) {
  const TRect client = Rect(0, 0, 200, 100);
  const std::vector<TCasAlignement> cas = {
      {"haut, bas, gauche, droite puis client dans l'ordre de la bibliotheque",
       client,
       {Element(A::alClient, Bounds(50, 50, 10, 10)), Element(A::alLeft, Bounds(0, 0, 30, 5)),
        Element(A::alBottom, Bounds(0, 0, 7, 20)), Element(A::alRight, Bounds(0, 0, 40, 5)),
        Element(A::alTop, Bounds(3, 3, 7, 15))},
       -1,
       {Rect(30, 15, 160, 80), Rect(0, 15, 30, 80), Rect(0, 80, 200, 100), Rect(160, 15, 200, 80),
        Rect(0, 0, 200, 15)}},
      {"deux en haut: le plus haut d'abord, a egalite l'ordre des enfants",
       client,
       {Element(A::alTop, Bounds(0, 40, 10, 10)), Element(A::alTop, Bounds(0, 5, 10, 20)),
        Element(A::alTop, Bounds(0, 40, 10, 30))},
       -1,
       {Rect(0, 20, 200, 30), Rect(0, 0, 200, 20), Rect(0, 30, 200, 60)}},
      {"le controle place a la main passe devant ses egaux en haut",
       client,
       {Element(A::alTop, Bounds(0, 0, 10, 10)), Element(A::alTop, Bounds(0, 0, 10, 20))},
       1,
       {Rect(0, 20, 200, 30), Rect(0, 0, 200, 20)}},
      {"en bas: le bord le plus bas d'abord, un egal suivant passe devant",
       client,
       {Element(A::alBottom, Bounds(0, 80, 10, 20)), Element(A::alBottom, Bounds(0, 50, 10, 10)),
        Element(A::alBottom, Bounds(0, 90, 10, 10))},
       -1,
       {Rect(0, 70, 200, 90), Rect(0, 60, 200, 70), Rect(0, 90, 200, 100)}},
      {"a gauche et a droite",
       client,
       {Element(A::alRight, Bounds(100, 0, 20, 5)), Element(A::alLeft, Bounds(60, 0, 25, 5)),
        Element(A::alLeft, Bounds(10, 0, 15, 5)), Element(A::alRight, Bounds(150, 0, 30, 5))},
       -1,
       {Rect(150, 0, 170, 100), Rect(15, 0, 40, 100), Rect(0, 0, 15, 100), Rect(170, 0, 200, 100)}},
      {"un controle cache ne prend pas de place et ne bouge pas",
       client,
       {Element(A::alTop, Bounds(0, 0, 10, 30), false), Element(A::alClient, Bounds(0, 0, 1, 1))},
       -1,
       {Bounds(0, 0, 10, 30), Rect(0, 0, 200, 100)}},
      {"plus de place: les tailles negatives deviennent nulles",
       Rect(0, 0, 50, 40),
       {Element(A::alTop, Bounds(0, 0, 5, 30)), Element(A::alBottom, Bounds(0, 0, 5, 30)),
        Element(A::alClient, Bounds(0, 0, 5, 5)), Element(A::alLeft, Bounds(0, 0, 12, 5))},
       -1,
       {Rect(0, 0, 50, 30), Rect(0, 10, 50, 40), Rect(12, 30, 50, 30), Rect(0, 30, 12, 30)}},
      {"marges interieures: le rectangle client decale",
       Rect(10, 24, 190, 90),
       {Element(A::alTop, Bounds(0, 0, 5, 17)), Element(A::alClient, Bounds(0, 0, 5, 5)),
        Element(A::alCustom, Bounds(1, 2, 3, 4)), Element(A::alNone, Bounds(4, 3, 2, 1))},
       -1,
       {Rect(10, 24, 190, 41), Rect(10, 41, 190, 90), Bounds(1, 2, 3, 4), Bounds(4, 3, 2, 1)}},
  };
  for (const TCasAlignement& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<Alignement::TElement> elements = c.Elements;
    Alignement::Aligner(c.Client, {c.Client.Width(), c.Client.Height()}, elements, c.Controle);
    ASSERT_EQ(elements.size(), c.Attendu.size());
    for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i].Bounds, c.Attendu[i]) << "element " << i;
  }
}

TEST(Alignement, Ancrages) {
  struct TCas {
    const char* Nom;
    TAnchors Ancres;
    TSize Parent;
    TRect Attendu;
  };
  // The reference: (20, 10, 60 x 30) in a 200 x 100 parent.
  const TRect ref = Bounds(20, 10, 60, 30);
  const std::vector<TCas> cas = {
      {"gauche et haut: ne bouge pas", {K::akLeft, K::akTop}, {300, 150}, ref},
      {"droite: suit le bord droit", {K::akRight, K::akTop}, {250, 100}, Bounds(70, 10, 60, 30)},
      {"gauche et droite: s'etire", {K::akLeft, K::akRight, K::akTop}, {250, 80}, Bounds(20, 10, 110, 30)},
      {"bas: suit le bas", {K::akLeft, K::akBottom}, {200, 140}, Bounds(20, 50, 60, 30)},
      {"haut et bas: s'etire", {K::akLeft, K::akTop, K::akBottom}, {200, 140}, Bounds(20, 10, 60, 70)},
      {"aucun cote: le centre garde sa proportion", {}, {400, 50}, Bounds(70, -2, 60, 30)},
      {"retreci au-dela de la taille: largeur nulle", {K::akLeft, K::akRight, K::akTop}, {100, 100},
       Bounds(20, 10, 0, 30)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Alignement::PlacerParAncrage(ref, {200, 100}, c.Parent, c.Ancres), c.Attendu);
  }
  // A parent without a size at the reference: nothing moves.
  EXPECT_EQ(Alignement::PlacerParAncrage(ref, {0, 0}, {300, 300}, {K::akRight, K::akBottom}), ref);
  // Anchored controls are placed after the aligned ones, against the parent's client size.
  std::vector<Alignement::TElement> elements{Element(A::alTop, Bounds(0, 0, 5, 10)), Element(A::alNone, ref)};
  elements[1].Anchors = {K::akRight, K::akBottom};
  elements[1].Reference = ref;
  elements[1].TailleParentReference = {200, 100};
  Alignement::Aligner(Rect(0, 0, 220, 130), {220, 130}, elements);
  EXPECT_EQ(elements[0].Bounds, Rect(0, 0, 220, 10));
  EXPECT_EQ(elements[1].Bounds, Bounds(40, 40, 60, 30));
}

TEST(Alignement, ControlesReplacesQuandLeParentChange) {
  TControle parent(nullptr);
  parent.SetBounds(0, 0, 300, 200);
  TControle haut(&parent), client(&parent), droite(&parent), ancre(&parent);
  for (TControle* c : {&haut, &client, &droite, &ancre}) c->SetParent(&parent);
  haut.SetBounds(0, 0, 10, 40);
  haut.SetAlign(TAlign::alTop);
  EXPECT_EQ(haut.BoundsRect(), Rect(0, 0, 300, 40));
  droite.SetBounds(0, 0, 50, 10);
  droite.SetAlign(TAlign::alRight);
  client.SetAlign(TAlign::alClient);
  EXPECT_EQ(client.BoundsRect(), Rect(0, 40, 250, 200));
  EXPECT_EQ(droite.BoundsRect(), Rect(250, 40, 300, 200));
  ancre.SetBounds(200, 150, 80, 20);
  ancre.SetAnchors({K::akRight, K::akBottom});
  parent.Widget()->show();
  parent.SetBounds(0, 0, 400, 260);
  EXPECT_EQ(haut.BoundsRect(), Rect(0, 0, 400, 40));
  EXPECT_EQ(client.BoundsRect(), Rect(0, 40, 350, 260));
  EXPECT_EQ(droite.BoundsRect(), Rect(350, 40, 400, 260));
  EXPECT_EQ(ancre.BoundsRect(), Bounds(300, 210, 80, 20));
  // Resized through the toolkit directly: the same.
  parent.Widget()->resize(320, 220);
  EXPECT_EQ(client.BoundsRect(), Rect(0, 40, 270, 220));
  EXPECT_EQ(ancre.BoundsRect(), Bounds(220, 170, 80, 20));
  // Hiding the top control gives its place to the others; showing it takes it back.
  haut.SetVisible(false);
  EXPECT_EQ(client.BoundsRect(), Rect(0, 0, 270, 220));
  haut.Widget()->show();
  EXPECT_EQ(client.BoundsRect(), Rect(0, 40, 270, 220));
  // A taller top control pushes the client area down.
  haut.SetBounds(0, 0, 320, 60);
  EXPECT_EQ(haut.BoundsRect(), Rect(0, 0, 320, 60));
  EXPECT_EQ(client.BoundsRect(), Rect(0, 60, 270, 220));
  // An anchored control moved by hand takes its new place as the reference.
  ancre.SetBounds(10, 10, 80, 20);
  parent.SetBounds(0, 0, 340, 230);
  EXPECT_EQ(ancre.BoundsRect(), Bounds(30, 20, 80, 20));
  // Back to no alignment: the control stays where it is and no longer follows.
  client.SetAlign(TAlign::alNone);
  const TRect avant = client.BoundsRect();
  parent.SetBounds(0, 0, 500, 300);
  EXPECT_EQ(client.BoundsRect(), avant);
}

TEST(Alignement, ControleRetireDuParent) {
  // An aligned control freed, or moved to another parent, gives its place to the others.
  TControle parent(nullptr), autreParent(nullptr);
  parent.SetBounds(0, 0, 300, 200);
  auto* haut = Construire<TControle>(&parent);
  auto* gauche = Construire<TControle>(&parent);
  TControle client(&parent);
  for (TControle* c : {haut, gauche, &client}) c->SetParent(&parent);
  haut->SetBounds(0, 0, 10, 40);
  haut->SetAlign(TAlign::alTop);
  gauche->SetBounds(0, 0, 30, 10);
  gauche->SetAlign(TAlign::alLeft);
  client.SetAlign(TAlign::alClient);
  parent.Widget()->show();
  EXPECT_EQ(client.BoundsRect(), Rect(30, 40, 300, 200));
  TObject::Free(haut);
  EXPECT_EQ(client.BoundsRect(), Rect(30, 0, 300, 200));
  gauche->SetParent(&autreParent);
  EXPECT_EQ(client.BoundsRect(), Rect(0, 0, 300, 200));
}

TEST(Alignement, ParentCacheEtControlesImbriques) {
  // Nothing shown: the placing happens at once, down the tree.
  TControle fenetre(nullptr);
  TControle panneau(&fenetre), feuille(&panneau);
  panneau.SetParent(&fenetre);
  feuille.SetParent(&panneau);
  feuille.SetAlign(TAlign::alClient);
  panneau.SetBounds(0, 0, 10, 30);
  panneau.SetAlign(TAlign::alBottom);
  fenetre.SetBounds(0, 0, 120, 90);
  EXPECT_EQ(panneau.BoundsRect(), Rect(0, 60, 120, 90));
  EXPECT_EQ(feuille.BoundsRect(), Rect(0, 0, 120, 30));
  // Inner margins of the parent shrink its client area.
  fenetre.Widget()->setContentsMargins(4, 5, 6, 7);
  EXPECT_EQ(panneau.BoundsRect(), Rect(4, 53, 114, 83));
  EXPECT_EQ(feuille.BoundsRect(), Rect(0, 0, 110, 30));
}

TEST(Alignement, GroupBoxAligneDansSaZoneClient) {
  TOvGroupBox boite(nullptr);
  boite.SetCaption(u"Options");
  boite.SetBounds(0, 0, 220, 120);
  const Integer h = boite.HauteurTitre();
  TCustomControl haut(&boite), client(&boite);
  haut.SetParent(&boite);
  client.SetParent(&boite);
  haut.SetBounds(0, 0, 10, 20);
  haut.SetAlign(TAlign::alTop);
  client.SetAlign(TAlign::alClient);
  EXPECT_EQ(haut.BoundsRect(), Rect(10, 10 + h, 210, 30 + h));
  EXPECT_EQ(client.BoundsRect(), Rect(10, 30 + h, 210, 110));
  boite.Widget()->show();
  boite.SetBounds(0, 0, 260, 150);
  EXPECT_EQ(haut.BoundsRect(), Rect(10, 10 + h, 250, 30 + h));
  EXPECT_EQ(client.BoundsRect(), Rect(10, 30 + h, 250, 140));
  EXPECT_EQ(client.BoundsRect().Bottom, boite.ZoneClient().Bottom);
  // A wider border narrows the client area and the children follow.
  boite.SetBorderWidth(16);
  EXPECT_EQ(client.BoundsRect(), Rect(16, 36 + h, 244, 134));
  essais::EnregistrerCapture(boite, "OvGroupBox_alignement");
}

}  // namespace AlignementTest
