// Group boxes (caption and frame outside the client area, the border width's minimum, the
// enabled state passed on) and title bullets (placing in both reading orders, the skin's dot).
#include <gtest/gtest.h>

#include "ui/CaptureControle.h"
#include "ui/controls/OvGroupBox.h"
#include "ui/controls/OvPuceTitre.h"
#include "ui/controls/OvSkinGroupBox.h"
#include "ui/controls/OvSkinPuceTitre.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"

namespace GroupBoxEtPuceTest {
using namespace ql;

TEST(OvGroupBox, ZoneClientEtCadre) {
  // Arial 8: a title strip of 14 pixels.
  EXPECT_EQ(OvGroupBox::ZoneClient(200, 100, 10, 14), Rect(10, 24, 190, 90));
  EXPECT_EQ(OvGroupBox::RectCadre(200, 100, 14), Rect(0, 10, 200, 100));
  EXPECT_EQ(OvGroupBox::RectBandeTitre(200, 10, 14), Rect(0, 0, 200, 24));
  // The border width's minimum: border 1 + 8 x 0.3 rounded.
  EXPECT_EQ(OvArrondi::BordureDansArrondi(1, 1, 8), 3);
  EXPECT_EQ(OvArrondi::BordureDansArrondi(10, 1, 8), 10);
  EXPECT_EQ(OvArrondi::BordureDansArrondi(0, 2, 5), 4);  // 1.5 rounds to 2 (half to even)
  EXPECT_EQ(OvArrondi::BordureDansArrondi(0, 2, 25), 10);  // 7.5 rounds to 8
}

TEST(OvGroupBox, BoiteEtActivation) {
  TOvGroupBox boite(nullptr);
  boite.SetBounds(0, 0, 220, 110);
  EXPECT_EQ(boite.BorderWidth(), 10);
  const Integer h = boite.HauteurTitre();
  EXPECT_GE(h, 11);
  EXPECT_LE(h, 15);
  EXPECT_EQ(boite.ZoneClient(), Rect(10, 10 + h, 210, 100));
  boite.SetBorderWidth(1);
  EXPECT_EQ(boite.BorderWidth(), 3);
  boite.SetBorderWidth(10);
  boite.SetCaption(u"Période");
  TOvbsSkinEdit edit(nullptr);
  boite.PlacerDansClient(&edit, Rect(5, 5, 125, 22));
  EXPECT_EQ(edit.Parent(), &boite);
  EXPECT_EQ(edit.BoundsRect(), Rect(15, 15 + h, 135, 32 + h));
  TOvGroupBox interne(nullptr);
  boite.PlacerDansClient(&interne, Rect(5, 30, 150, 70));
  TOvbsSkinEdit profond(nullptr);
  interne.PlacerDansClient(&profond, Rect(0, 0, 80, 17));
  int activations = 0;
  boite.SetSurActivation([&](TObject*) { ++activations; });
  boite.SetEnabled(false);
  EXPECT_FALSE(edit.Enabled());
  EXPECT_FALSE(interne.Enabled());
  EXPECT_FALSE(profond.Enabled());
  boite.SetEnabled(true);
  EXPECT_TRUE(profond.Enabled());
  EXPECT_EQ(activations, 1);
  boite.GestionActivation = false;
  boite.SetEnabled(false);
  EXPECT_TRUE(edit.Enabled());
  boite.SetCouleurTitreInactif(clMaroon);
  boite.Widget()->show();
  essais::EnregistrerCapture(boite, "OvGroupBox_inactive");
}

TEST(OvGroupBox, SkinnedPrendCouleurEtPolice) {
  TOvbsSkinData donnees(nullptr);
  donnees.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  TFont police;
  police.Name = u"Arial";
  police.Size = 10;
  police.Color = 0x202020;
  while (donnees.NombrePolices() <= 4) donnees.GetPolice(static_cast<Byte>(donnees.NombrePolices()));
  *donnees.GetPolice(4) = police;
  TOvSkinGroupBox boite(nullptr);
  boite.SetBounds(0, 0, 200, 90);
  boite.SetOvSkinData(&donnees);
  EXPECT_EQ(boite.Arrondi().GetCouleurBordure()->CouleurActive(),
            OvConstantes::JeuCouleurs(JeuCouleursParDefaut).CouleurMoyen1);
  EXPECT_EQ(boite.Font().Size, 10);
  EXPECT_EQ(boite.Font().Color, 0x202020);
  boite.SetCaption(u"Options d'impression");
  boite.Widget()->show();
  essais::EnregistrerCapture(boite, "OvSkinGroupBox");
}

TEST(OvPuceTitre, DispositionDansLesDeuxSens) {
  // A 16-pixel bullet, a 14-pixel text 50 wide, line 1 pixel, 200 wide.
  const auto g = OvPuceTitre::Disposer(200, 5, true, false, 16, 16, 14, 50, 0, 0, 1);
  EXPECT_EQ(g.Hauteur, 19);
  EXPECT_EQ(g.Puce, Rect(0, 4, 22, 20));
  EXPECT_EQ(g.Texte, Rect(22, 5, 72, 19));
  EXPECT_EQ(g.Trait, Rect(74, 15, 200, 16));
  const auto d = OvPuceTitre::Disposer(200, 5, true, true, 16, 16, 14, 50, 0, 0, 1);
  EXPECT_EQ(d.Puce, Rect(178, 4, 199, 20));
  EXPECT_EQ(d.Texte, Rect(128, 5, 178, 19));
  EXPECT_EQ(d.Trait, Rect(0, 15, 126, 16));
  EXPECT_EQ(d.Trait.Height(), g.Trait.Height());
  // A picture after the text, 10 x 24, and a thicker line.
  const auto i = OvPuceTitre::Disposer(200, 5, true, false, 8, 8, 14, 50, 10, 24, 3);
  EXPECT_EQ(i.Hauteur, 27);
  EXPECT_EQ(i.ImageApres, (TPoint{14 + 50 + 4, 20 - 12}));
  EXPECT_EQ(i.Trait, Rect(14 + 50 + 4 + 10 + 2, 21, 200, 24));
  const auto ir = OvPuceTitre::Disposer(200, 5, true, true, 8, 8, 14, 50, 10, 24, 3);
  EXPECT_EQ(ir.ImageApres.X, 186 - 50 - 4 - 10);
  EXPECT_EQ(ir.Trait, Rect(0, 21, 186 - 50 - 4 - 10 - 2, 24));
  // Without the vertical auto size the height stays; a long text starts at 0 at least.
  const auto f = OvPuceTitre::Disposer(60, 30, false, true, 8, 8, 14, 100, 0, 0, 1);
  EXPECT_EQ(f.Hauteur, 30);
  EXPECT_EQ(f.Texte.Left, 0);
}

TEST(OvPuceTitre, ControleEtPuceDuSkin) {
  TOvPuceTitre titre(nullptr);
  titre.SetBounds(0, 0, 220, 10);
  TBitmap puce;
  puce.SetSize(16, 16);
  for (Integer y = 0; y < 16; ++y)
    for (Integer x = 0; x < 16; ++x) puce.SetPixel(x, y, 0x0000C0);
  titre.SetPicture(&puce);
  titre.SetCaption(u"Coordonnées");
  EXPECT_EQ(titre.Disposition().Hauteur, 19);  // 16-pixel bullet, 8-point font
  titre.Widget()->show();
  essais::EnregistrerCapture(titre, "OvPuceTitre");
  titre.BiDiMode = TBiDiMode::bdRightToLeft;
  EXPECT_LT(titre.Disposition().Trait.Left, titre.Disposition().Texte.Left);  // the line on the left
  essais::EnregistrerCapture(titre, "OvPuceTitre_droite_a_gauche");

  // No "puce" in the skin: an 8 x 8 grey dot, magenta transparent.
  TOvbsSkinData donnees(nullptr);
  donnees.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  TOvSkinPuceTitre skin(nullptr);
  skin.SetBounds(0, 0, 220, 10);
  skin.SetOvSkinData(&donnees);
  EXPECT_EQ(skin.CouleurTrait(), OvConstantes::JeuCouleurs(JeuCouleursParDefaut).CouleurMoyen1);
  EXPECT_EQ(skin.Color, OvConstantes::JeuCouleurs(JeuCouleursParDefaut).CouleurLight);
  TGraphic* g = skin.GraphiquePuce();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Width(), 8);
  EXPECT_EQ(g->Height(), 8);
  EXPECT_EQ(g->Pixel(4, 4), OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1);
  EXPECT_EQ(g->Pixel(0, 0), clFuchsia);
  EXPECT_TRUE(g->Transparent);
  skin.SetCaption(u"Adresse");
  skin.Widget()->show();
  essais::EnregistrerCapture(skin, "OvSkinPuceTitre");
  // With a "puce" picture in the skin, that picture.
  Possede<TBitmap> image(Construire<TBitmap>());
  image->SetSize(6, 5);
  image->SetPixel(2, 2, 0x123456);
  donnees.AjouterBitmap(u"puce", std::move(image));
  TOvSkinPuceTitre avec(nullptr);
  avec.SetOvSkinData(&donnees);
  EXPECT_EQ(avec.LargeurPuce(), 6);
  EXPECT_EQ(avec.HauteurPuce(), 5);
  EXPECT_EQ(avec.GraphiquePuce()->Pixel(2, 2), 0x123456);
  EXPECT_GE(avec.IndexEntree(), 0);
}

}  // namespace GroupBoxEtPuceTest
