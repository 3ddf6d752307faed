#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "../CaptureControle.h"
#include "ui/dialogs/OvCheckBox.h"
#include "ui/dialogs/OvRadioButton.h"
#include "ui/dialogs/OvSkinCheckBox.h"
#include "ui/dialogs/OvSkinRadioButton.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

using Etat = TCheckBoxState;

TEST(CheckBox, TroisEtatsEtEvenementDeChangement) {
  Possede<TOvCheckBox> c(Construire<TOvCheckBox>(nullptr));
  std::vector<Etat> vus;
  c->OnClick = [&](TObject*) { vus.push_back(c->State()); };
  c->SetAllowGrayed(true);
  for (int i = 0; i < 3; ++i) c->Click();
  EXPECT_EQ(vus, (std::vector<Etat>{Etat::cbGrayed, Etat::cbChecked, Etat::cbUnchecked}));
  // Checked to its value: nothing; while grayed: changes and fires.
  vus.clear();
  c->SetChecked(false);
  EXPECT_TRUE(vus.empty());
  c->SetState(Etat::cbGrayed);
  EXPECT_FALSE(c->Checked());
  c->SetChecked(false);
  EXPECT_EQ(vus, (std::vector<Etat>{Etat::cbGrayed, Etat::cbUnchecked}));
  // Without the third state: unticked ↔ ticked; the program's changes fire too.
  c->SetAllowGrayed(false);
  vus.clear();
  c->Click();
  EXPECT_TRUE(c->Checked());
  c->SetCheckedSansEvenement(false);
  c->SetStateSansEvenement(Etat::cbChecked);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(vus.size(), 1u);
  // A disabled check box ignores the click.
  c->SetEnabled(false);
  c->Click();
  EXPECT_TRUE(c->Checked());
}

TEST(CheckBox, EspaceEtEntreeBasculentLaCaseMaisPasLeBoutonRadio) {
  TControle parent(nullptr);
  parent.Widget()->resize(200, 100);
  Possede<TOvCheckBox> c(Construire<TOvCheckBox>(nullptr));
  Possede<TOvRadioButton> r(Construire<TOvRadioButton>(nullptr));
  c->SetParent(&parent);
  r->SetParent(&parent);
  parent.Widget()->show();
  QApplication::setActiveWindow(parent.Widget());
  c->Widget()->setFocus();
  ASSERT_TRUE(c->Widget()->hasFocus());
  c->ToucheRelachee(Qt::Key_Space);
  EXPECT_TRUE(c->Checked());
  c->ToucheRelachee(Qt::Key_Return);
  EXPECT_FALSE(c->Checked());
  c->ToucheRelachee(Qt::Key_A);
  EXPECT_FALSE(c->Checked());
  r->Widget()->setFocus();
  r->ToucheRelachee(Qt::Key_Space);
  EXPECT_FALSE(r->Checked());
  parent.Widget()->hide();
}

TEST(CheckBox, BoutonsRadioDUnMemeGroupe) {
  TControle parent(nullptr);
  std::vector<Possede<TOvRadioButton>> boutons;
  int clics = 0;
  for (int i = 0; i < 4; ++i) {
    boutons.emplace_back(Construire<TOvRadioButton>(nullptr));
    boutons.back()->SetParent(&parent);
    boutons.back()->OnClick = [&](TObject*) { ++clics; };
  }
  boutons[3]->SetGroupeIndex(1);
  boutons[3]->SetChecked(true);
  boutons[0]->SetChecked(true);
  boutons[1]->Click();
  EXPECT_FALSE(boutons[0]->Checked());
  EXPECT_TRUE(boutons[1]->Checked());
  EXPECT_FALSE(boutons[2]->Checked());
  EXPECT_TRUE(boutons[3]->Checked());  // another group
  EXPECT_EQ(clics, 3);
  // The ticked one keeps the tab stop; the others of its group lose it.
  EXPECT_NE(boutons[1]->Widget()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(boutons[0]->Widget()->focusPolicy(), Qt::NoFocus);
  // A ticked radio button clicked again: nothing.
  boutons[1]->Click();
  EXPECT_EQ(clics, 3);
  EXPECT_TRUE(boutons[1]->Checked());
}

TEST(CheckBox, TailleAutomatique) {
  // Without word wrap: the caption's width + 25 (check box) or + 23 (radio button).
  const TSize c = OvCheckBox::TailleAutomatique(false, false, false, 93, 14, 60, nullptr);
  EXPECT_EQ(c.cx, 85);
  EXPECT_EQ(c.cy, std::max(11, 14 + 2) + 4);
  EXPECT_EQ(OvCheckBox::TailleAutomatique(true, false, false, 93, 14, 60, nullptr).cx, 83);
  EXPECT_EQ(OvCheckBox::TailleAutomatique(false, false, true, 93, 14, 0, nullptr).cx, 13);
  EXPECT_EQ(OvCheckBox::TailleAutomatique(false, false, false, 93, 6, 10, nullptr).cy, 15);
  // With word wrap the width stays and the wrapped height decides.
  Integer largeurDemandee = 0;
  const TSize w = OvCheckBox::TailleAutomatique(false, true, false, 200, 14, 500, [&](Integer a) {
    largeurDemandee = a;
    return 42;
  });
  EXPECT_EQ(largeurDemandee, 175);
  EXPECT_EQ(w.cx, 200);
  EXPECT_EQ(w.cy, 48);
  EXPECT_EQ(OvCheckBox::HautMarque(14), 4);
  // Focus rectangle: centred on the needed height, the needed width less 5.
  EXPECT_EQ(OvCheckBox::RectangleFocus(100, 30, 14, 80, false), Rect(0, 7, 75, 23));
  EXPECT_EQ(OvCheckBox::RectangleFocus(100, 12, 14, 180, true), Rect(0, 1, 101, 11));

  // The real controls, measured in their font.
  Possede<TOvCheckBox> cb(Construire<TOvCheckBox>(nullptr));
  Possede<TOvRadioButton> rb(Construire<TOvRadioButton>(nullptr));
  cb->SetCaption(u"Sans responsable");
  rb->SetCaption(u"Sans responsable");
  TBitmap b;
  b.SetSize(1, 1);
  b.Canvas()->Font = cb->Font();
  const Integer l = b.Canvas()->TextWidth(u"Sans responsable");
  const Integer hw = b.Canvas()->TextHeight(u"W");
  EXPECT_EQ(cb->Width(), l + 25);
  EXPECT_EQ(rb->Width(), l + 23);
  EXPECT_EQ(cb->Height(), std::max(11, hw + 2) + 4);
}

TEST(CheckBox, DessinDesEtats) {
  Possede<TOvCheckBox> c(Construire<TOvCheckBox>(nullptr));
  c->ParentColor = false;
  c->Color = clWhite;
  c->SetCaption(u"Option");
  TBitmap b;
  b.SetSize(c->Width(), c->Height());
  TBitmap m;
  m.SetSize(1, 1);
  m.Canvas()->Font = c->Font();
  const Integer y0 = OvCheckBox::HautMarque(m.Canvas()->TextHeight(u"W"));
  c->SetChecked(true);
  c->Dessiner(b);
  EXPECT_EQ(b.Pixel(1, y0), c->CouleurCadre());
  EXPECT_EQ(b.Pixel(6, y0 + 5), c->CouleurCoche());
  EXPECT_EQ(b.Pixel(2, y0 + 1), c->CouleurFond());
  // Disabled: the square in the disabled colour, the inside left as it was (the background).
  c->SetCouleurInactif(0x123456);
  c->SetEnabled(false);
  c->SetChecked(false);
  c->Color = 0x00FF00;
  c->Dessiner(b);
  EXPECT_EQ(b.Pixel(1, y0), 0x123456);
  EXPECT_EQ(b.Pixel(6, y0 + 5), 0x00FF00);
  // Grayed: hatched, some of the square in the mark colour and some not.
  c->SetEnabled(true);
  c->SetState(Etat::cbGrayed);
  c->Dessiner(b);
  int marque = 0;
  for (int y = y0 + 2; y < y0 + 9; ++y)
    for (int x = 3; x < 10; ++x) marque += b.Pixel(x, y) == c->CouleurCoche();
  EXPECT_GT(marque, 0);
  EXPECT_LT(marque, 49);
  c->Widget()->resize(c->Width(), c->Height());
  essais::EnregistrerCapture(*c, "case_a_cocher_grisee");
}

TEST(CheckBox, CouleursDuSkin) {
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(6));
  Possede<TOvSkinCheckBox> c(Construire<TOvSkinCheckBox>(nullptr));
  Possede<TOvSkinRadioButton> r(Construire<TOvSkinRadioButton>(nullptr));
  c->ParentColor = false;
  c->SetOvSkinData(&skin);
  r->SetOvSkinData(&skin);
  const TJeuxCouleurs& j = OvConstantes::JeuCouleurs(6);
  EXPECT_EQ(c->Color, j.CouleurLight);
  EXPECT_EQ(c->CouleurCoche(), j.CouleurFoncee);
  EXPECT_EQ(c->CouleurEnfonce(), j.CouleurMoyen1);
  EXPECT_EQ(r->CouleurCoche(), j.CouleurFoncee);
  r->SetCaption(u"Semaines A");
  r->SetChecked(true);
  r->Widget()->resize(r->Width(), r->Height());
  essais::EnregistrerCapture(*r, "bouton_radio_skin");
}

}  // namespace
}  // namespace ql
