// Flat image buttons (six-state strips), the activation relay and the skinned and own panels.
#include <gtest/gtest.h>

#include "ui/CaptureControle.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/vclpanel.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace {

// A strip of six images of one colour each, the image i in colour 0x10 * (i + 1).
Possede<TBitmap> Bande(Integer largeur, Integer hauteur) {
  Possede<TBitmap> b(Construire<TBitmap>());
  b->SetSize(largeur, hauteur);
  const Integer w = largeur / 6;
  for (Integer y = 0; y < hauteur; ++y)
    for (Integer x = 0; x < largeur; ++x) b->SetPixel(x, y, 0x10 * (std::min(x / std::max(w, 1), 5) + 1));
  return b;
}

TEST(OvFlatBoutonImage, TailleDepuisLaBande) {
  TOvFlatBoutonImage b(nullptr);
  EXPECT_EQ(b.Width(), 20);
  EXPECT_EQ(b.Transparent(), true);
  for (const Integer largeur : {120, 125}) {
    const auto bande = Bande(largeur, 20);
    b.SetImage(bande.get());
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 20);
  }
  TOvPngImage png;
  png.SetSize(60, 12);
  b.SetImage(&png);
  EXPECT_EQ(b.Width(), 10);
  b.SetImage(nullptr);
  EXPECT_EQ(b.ImageEtat(), nullptr);
}

TEST(OvFlatBoutonImage, ChoixDeLImage) {
  struct Cas {
    bool desactive, enfonce, presse, survole;
    Integer indice;
  };
  for (const Cas& c : {Cas{false, false, false, false, 0}, Cas{true, true, true, true, 1}, Cas{false, false, true, false, 2},
                       Cas{false, true, false, false, 3}, Cas{false, false, false, true, 4}, Cas{false, true, false, true, 5},
                       Cas{false, true, true, false, 3}})
    EXPECT_EQ(TOvFlatBoutonImage::IndiceEtat(c.desactive, c.enfonce, c.presse, c.survole), c.indice);
}

TEST(OvFlatBoutonImage, BoutonSimple) {
  TOvFlatBoutonImage b(nullptr);
  const auto bande = Bande(120, 20);
  b.SetImage(bande.get());
  int clics = 0;
  b.OnClick = [&](TObject*) { ++clics; };
  b.MouseEnter();
  EXPECT_EQ(b.IndiceEtat(), 4);
  b.MouseDown(TMouseButton::mbLeft, 5, 5);
  EXPECT_EQ(b.IndiceEtat(), 2);
  EXPECT_EQ(b.ImageEtat()->Pixel(3, 3), 0x30);  // the pressed slice
  b.MouseUp(TMouseButton::mbLeft, 5, 5);
  b.Click();
  EXPECT_EQ(b.IndiceEtat(), 0);  // hot only comes back when the mouse enters again
  EXPECT_FALSE(b.GetEnfonce());
  b.SetEnfonce(true);
  EXPECT_FALSE(b.GetEnfonce());
  EXPECT_EQ(clics, 1);
  b.SetCaption(u"OK");
  essais::EnregistrerCapture(b, "OvFlatBoutonImage");
}

TEST(OvFlatBoutonImage, GroupeRadioEtFige) {
  TCustomControl hote(nullptr);
  TOvFlatBoutonImage* boutons[3];
  const auto bande = Bande(120, 20);
  for (auto*& b : boutons) {
    b = Construire<TOvFlatBoutonImage>(&hote);
    b->SetParent(&hote);
    b->GroupIndex = 1;
    b->SetImage(bande.get());
  }
  boutons[0]->Click();
  EXPECT_TRUE(boutons[0]->GetEnfonce());
  boutons[1]->Click();
  EXPECT_FALSE(boutons[0]->GetEnfonce());
  EXPECT_TRUE(boutons[1]->GetEnfonce());
  boutons[1]->Click();
  EXPECT_TRUE(boutons[1]->GetEnfonce());  // stays down without AllowAllUp
  boutons[2]->SetAllowAllUp(true);          // the group follows
  EXPECT_TRUE(boutons[0]->AllowAllUp());
  boutons[1]->Click();
  EXPECT_FALSE(boutons[1]->GetEnfonce());

  boutons[2]->HintEnfonce = u"Enfoncé";
  boutons[2]->HintNonEnfonce = u"Relâché";
  boutons[2]->SetEnfonce(true);
  EXPECT_EQ(boutons[2]->Hint(), u"Enfoncé");
  boutons[2]->SetEnabled(false);
  EXPECT_EQ(boutons[2]->IndiceEtat(), 1);  // disabled and down
  boutons[2]->SetEnabled(true);
  boutons[2]->Click();  // AllowAllUp: goes up
  EXPECT_EQ(boutons[2]->Hint(), u"Relâché");

  int clics = 0;
  boutons[0]->OnClick = [&](TObject*) { ++clics; };
  boutons[0]->Fige = true;
  boutons[0]->MouseEnter();
  boutons[0]->MouseDown(TMouseButton::mbLeft, 1, 1);
  boutons[0]->Click();
  EXPECT_EQ(boutons[0]->IndiceEtat(), 0);
  EXPECT_EQ(clics, 0);
}

TEST(OvSkinPanel, CouleurDeLaSkinDesLaPose) {
  TOvbsSkinData donnees(nullptr);
  donnees.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(3));
  TOvSkinPanel fond(nullptr);
  fond.SetOvSkinData(&donnees);
  auto* panneau = Construire<TOvSkinPanel>(&fond);
  int apresSkin = 0;
  panneau->OnPostInitSkinData = [&](TObject* s) { apresSkin += s == &donnees; };
  panneau->SetParent(&fond);  // not only on first paint
  EXPECT_EQ(panneau->Color, OvConstantes::JeuCouleurs(3).CouleurLight);
  EXPECT_EQ(apresSkin, 1);
  panneau->SetBounds(0, 0, 80, 30);
  panneau->Caption = u"Panneau";
  const QImage image = panneau->Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 15), QColor(0xFF, 0xFF, 0xFF));  // raised: light on the left
  EXPECT_EQ(image.pixelColor(79, 15), QColor(0xA0, 0xA0, 0xA0));  // shadow on the right
  EXPECT_EQ(PontQt::DepuisQColor(image.pixelColor(5, 3)), OvConstantes::JeuCouleurs(3).CouleurLight);
  essais::EnregistrerCapture(*panneau, "OvSkinPanel");
  EXPECT_EQ(TOvCustomSkinPanel::LargeurCadre(2, true, true, 3, true), 9);
  EXPECT_EQ(TOvCustomSkinPanel::LargeurCadre(0, false, false, 3, false), 0);
}

TEST(OvSkinPanel, GestionActivation) {
  TOvSkinPanel panneau(nullptr);
  auto* groupe = Construire<TOvSkinPanel>(&panneau);  // a nested container with its relay
  groupe->SetParent(&panneau);
  groupe->GestionActivation = true;
  auto* dansGroupe = Construire<TControle>(&panneau);
  dansGroupe->SetParent(groupe);
  auto* direct = Construire<TControle>(&panneau);
  direct->SetParent(&panneau);

  panneau.SetEnabled(false);  // without GestionActivation: children keep their own value
  EXPECT_TRUE(direct->Enabled());
  EXPECT_TRUE(groupe->Enabled());
  panneau.SetEnabled(true);

  int activations = 0;
  panneau.GestionActivation = true;
  panneau.SetSurActivation([&](TObject* s) { activations += s == &panneau; });
  groupe->SetSurActivation([&](TObject* s) { activations += 10 * (s == groupe); });
  panneau.SetEnabled(false);
  EXPECT_FALSE(direct->Enabled());
  EXPECT_FALSE(groupe->Enabled());
  EXPECT_FALSE(dansGroupe->Enabled());  // through the group's own relay
  EXPECT_EQ(activations, 0);
  panneau.SetEnabled(true);
  EXPECT_TRUE(dansGroupe->Enabled());
  EXPECT_EQ(activations, 11);  // once per container
}

TEST(TymPanel, CouleursCadreEtTitre) {
  TTymPanel p(nullptr);
  EXPECT_EQ(p.Width(), 185);
  EXPECT_EQ(p.Height(), 41);
  EXPECT_EQ(p.LargeurCadreTotale(), 1);  // raised outer bevel
  p.SetBevelInner(TBevelCut::bvLowered);
  p.SetBorderWidth(2);
  p.SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_EQ(p.LargeurCadreTotale(), 5);
  EXPECT_EQ(p.RectangleDisponible(), Rect(4, 4, 181, 37));
  p.Caption = u"A&B";
  EXPECT_EQ(p.TexteAffiche(), u"A&B");
  p.EperluettesLitterales = true;
  EXPECT_EQ(p.TexteAffiche(), u"A&&B");
  p.Caption = String(300, u'x');
  EXPECT_EQ(p.TexteAffiche().size(), 255u);
  p.LireProprieteHeritee(u"ShowHints", true);
  EXPECT_TRUE(p.ShowHint);

  // Disabled with no disabled colour: keeps its colour.
  TTymPanel gris(nullptr);
  gris.SetBevelOuter(TBevelCut::bvNone);
  gris.Color = 0x00FF00;
  gris.DisabledColor = clNone;
  gris.SetEnabled(false);
  QImage image = gris.Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(50, 20), QColor(0, 255, 0));
  gris.DisabledColor = 0x0000FF;
  image = gris.Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(50, 20), QColor(255, 0, 0));
  gris.SetBorderStyle(TBorderStyle::bsSingle);
  image = gris.Widget()->grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 20), QColor(0x64, 0x64, 0x64));  // the thin frame (window frame colour)
  EXPECT_EQ(image.pixelColor(1, 20), QColor(255, 0, 0));
  p.Caption = u"Panneau";
  essais::EnregistrerCapture(p, "TymPanel");
}

}  // namespace
}  // namespace ql
