#include <gtest/gtest.h>

#include "../CaptureControle.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/OvPanelTitre.h"

namespace ql {
namespace {

TEST(PanelTitre, DispositionDesBoutonsEtDuLibelle) {
  OvPanelTitre::TParametres p;
  p.Largeur = 300;
  p.NombreBoutons = 2;  // close and help
  Integer largeurDemandee = -1;
  p.HauteurLibelle = [&](Integer l) {
    largeurDemandee = l;
    return 12;
  };
  OvPanelTitre::TDisposition d = OvPanelTitre::Disposer(p);
  EXPECT_EQ(d.GaucheBoutons, (std::vector<Integer>{274, 248}));
  EXPECT_EQ(d.LargeurLibelle, 240);
  EXPECT_EQ(largeurDemandee, 240);
  EXPECT_EQ(d.GaucheLibelle, 8);
  EXPECT_EQ(d.Hauteur, 22);  // 12 + 8 is below the minimum
  EXPECT_EQ(d.HautLibelle, 4);
  EXPECT_EQ(d.HautBoutons, 2);
  p.AvecImage = true;
  d = OvPanelTitre::Disposer(p);
  EXPECT_EQ(d.LargeurLibelle, 240 - 26);
  EXPECT_EQ(d.GaucheLibelle, 34);

  // Two lines of 28 pixels; the vertical placements.
  p.HauteurLibelle = [](Integer) { return 28; };
  struct TCas {
    TVerticalAlignment Alignement;
    Integer HautLibelle, HautBoutons;
  };
  const TCas cas[] = {{TVerticalAlignment::taAlignTop, 4, 2},
                      {TVerticalAlignment::taVerticalCenter, 4, 9},
                      {TVerticalAlignment::taAlignBottom, 4, 16}};
  for (const TCas& c : cas) {
    p.Alignement = c.Alignement;
    d = OvPanelTitre::Disposer(p);
    EXPECT_EQ(d.Hauteur, 36);
    EXPECT_EQ(d.HautLibelle, c.HautLibelle);
    EXPECT_EQ(d.HautBoutons, c.HautBoutons);
  }
  // Without vertical auto-size the height stays; no buttons leave the whole width.
  p.VertAutoSize = false;
  p.Hauteur = 10;
  p.NombreBoutons = 0;
  p.AvecImage = false;
  p.Alignement = TVerticalAlignment::taAlignBottom;
  d = OvPanelTitre::Disposer(p);
  EXPECT_EQ(d.Hauteur, 10);
  EXPECT_EQ(d.LargeurLibelle, 292);
  EXPECT_EQ(d.HautLibelle, 0);
  EXPECT_EQ(d.HautBoutons, 0);
  p.Largeur = 4;
  EXPECT_EQ(OvPanelTitre::Disposer(p).LargeurLibelle, 0);
}

TEST(PanelTitre, BoutonsPlacesEtEvenements) {
  TOvPanelTitre bande(nullptr);
  bande.SetBounds(0, 0, 300, 22);
  std::vector<std::pair<Integer, Integer>> hauteurs;
  bande.SurHauteurChange = [&](TObject*, Integer a, Integer n) { hauteurs.emplace_back(a, n); };
  bande.SetBoutonFermer(true);
  bande.SetBoutonAide(true);
  EXPECT_EQ(bande.Bouton(TOvCustomPanelTitre::btFermer)->BoundsRect().Left, 274);
  EXPECT_EQ(bande.Bouton(TOvCustomPanelTitre::btAide)->BoundsRect().Left, 248);
  bande.SetCaption(u"Bulletins du trimestre");
  EXPECT_EQ(bande.Height(), 22);
  EXPECT_TRUE(hauteurs.empty());
  // A caption that wraps makes the band taller and says so.
  bande.SetCaption(u"Un intitulé bien trop long pour tenir sur une seule ligne de la bande de titre");
  ASSERT_EQ(hauteurs.size(), 1u);
  EXPECT_EQ(hauteurs[0].first, 22);
  EXPECT_GT(hauteurs[0].second, 22);
  EXPECT_EQ(bande.Height(), hauteurs[0].second);

  std::vector<std::string> clics;
  bande.OnFermerClick = [&](TObject*) { clics.push_back("fermer"); };
  bande.OnAideClick = [&](TObject*) { clics.push_back("aide"); };
  bande.SetIdentifiantAide(u"FicheNotes");  // no help-sheet service: no hint, the event
  EXPECT_EQ(bande.HintBoutonAide(), u"");
  bande.Bouton(TOvCustomPanelTitre::btAide)->Click();
  bande.Bouton(TOvCustomPanelTitre::btFermer)->Click();
  EXPECT_EQ(clics, (std::vector<std::string>{"aide", "fermer"}));

  // Removing a button frees it and lays out again; readers of missing buttons answer false.
  bande.SetBoutonAide(false);
  EXPECT_EQ(bande.Bouton(TOvCustomPanelTitre::btAide), nullptr);
  EXPECT_FALSE(bande.GetBoutonPhotoEnfonce());
  EXPECT_FALSE(bande.BoutonConfigurationEnabled());
  bande.SetBoutonPhotoEnfonce(true);  // nothing to do
  essais::EnregistrerCapture(bande, "panel_titre");
}

TEST(PanelTitre, BasculeCoursEtMaximiser) {
  TOvPanelTitre bande(nullptr);
  bande.SetBounds(0, 0, 300, 22);
  bande.SetBasculeCours(true);
  TOvFlatBoutonImage* bascule = bande.Bouton(TOvCustomPanelTitre::btBasculeCours);
  ASSERT_NE(bascule, nullptr);
  EXPECT_TRUE(bande.AfficherCoursSelection());
  EXPECT_FALSE(bascule->GetEnfonce());
  int clics = 0;
  bande.OnBasculeCoursClick = [&](TObject*) { ++clics; };
  bascule->Click();
  EXPECT_FALSE(bande.AfficherCoursSelection());
  EXPECT_TRUE(bascule->GetEnfonce());
  EXPECT_EQ(clics, 1);

  bande.SetBoutonMaximiser(true);
  TOvFlatBoutonImage* max = bande.Bouton(TOvCustomPanelTitre::btMaximiser);
  ASSERT_NE(bande.BoutonRestaurer(), nullptr);
  EXPECT_TRUE(max->Visible());
  EXPECT_FALSE(bande.BoutonRestaurer()->Visible());
  EXPECT_EQ(max->BoundsRect(), bande.BoutonRestaurer()->BoundsRect());
  bande.BasculerBoutonMaximiser(false);
  EXPECT_FALSE(max->Visible());
  EXPECT_TRUE(bande.BoutonRestaurer()->Visible());
  // maximise first (right-most), then the course toggle
  EXPECT_EQ(max->BoundsRect().Left, 274);
  EXPECT_EQ(bascule->BoundsRect().Left, 248);
}

TEST(PanelTitre, BoutonsSupplementaires) {
  TOvPanelTitre bande(nullptr);
  bande.SetBounds(0, 0, 300, 22);
  bande.SetBoutonFermer(true);
  TOvFlatBoutonImage* a = bande.AjouterBouton(-1, u"Imprimer");
  TOvFlatBoutonImage* b = bande.AjouterBouton(0, u"Exporter");
  // The second one comes first in the list: right after the fixed buttons.
  EXPECT_EQ(b->BoundsRect().Left, 248);
  EXPECT_EQ(a->BoundsRect().Left, 222);
  EXPECT_EQ(bande.GetObjetParNom(u"imprimer"), a);
  EXPECT_TRUE(bande.ContientObjet(u"EXPORTER"));
  bande.SupprimerBouton(u"exporter");
  EXPECT_FALSE(bande.ContientObjet(u"Exporter"));
  EXPECT_EQ(a->BoundsRect().Left, 248);
  bande.SupprimerBouton(u"Absent");
  // Disabling the band passes the state on to its buttons.
  bande.SetEnabled(false);
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(bande.Bouton(TOvCustomPanelTitre::btFermer)->Enabled());
  bande.SetEnabled(true);
  EXPECT_TRUE(a->Enabled());
}

}  // namespace
}  // namespace ql

#include <QLabel>

#include "ui/dialogs/OvSkinPanelTitre.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace {

TEST(PanelTitre, ImageALaGaucheEtPoliceDuLibelle) {
  Possede<TOvPanelTitre> bande(Construire<TOvPanelTitre>(nullptr));
  bande->SetBounds(0, 0, 300, 22);
  bande->SetBoutonFermer(true);
  bande->SetBoutonAide(true);
  auto* libelle = bande->Widget()->findChild<QLabel*>();
  ASSERT_NE(libelle, nullptr);
  EXPECT_EQ(libelle->x(), 8);
  EXPECT_EQ(libelle->width(), 240);
  TBitmap image;
  image.SetSize(18, 18);
  bande->SetImage(&image);
  ASSERT_NE(bande->Image(), nullptr);
  EXPECT_EQ(libelle->x(), 8 + 18 + 8);
  EXPECT_EQ(libelle->width(), 240 - 26);
  bande->SetImage(nullptr);
  EXPECT_EQ(bande->Image(), nullptr);
  EXPECT_EQ(libelle->width(), 240);
  // The caption's alignment within its width.
  EXPECT_EQ(bande->Alignment(), TAlignment::taLeftJustify);
  EXPECT_TRUE(libelle->alignment() & Qt::AlignLeft);
  bande->SetAlignment(TAlignment::taCenter);
  EXPECT_TRUE(libelle->alignment() & Qt::AlignHCenter);
  bande->SetAlignment(TAlignment::taRightJustify);
  EXPECT_TRUE(libelle->alignment() & Qt::AlignRight);
  EXPECT_EQ(libelle->width(), 240);
  // The caption follows the band's font and colour.
  bande->SetPoliceTitre(12, clBlack);
  EXPECT_EQ(libelle->font().pointSize(), 12);
  EXPECT_TRUE(libelle->font().bold());
  EXPECT_TRUE(libelle->styleSheet().contains("#000000"));
}

// The band's picture keeps its transparency: its clear pixels show the band, a bitmap's
// pixels of the transparency colour too, whatever that colour is.
TEST(PanelTitre, ImageTransparenteSurLaBande) {
  const TColor fond = 0x00804020;  // blue 128, green 64, red 32
  const TColor rouge = 0x000000FF;
  Possede<TOvPanelTitre> bande(Construire<TOvPanelTitre>(nullptr));
  bande->Degrade = false;
  bande->Color = fond;
  bande->SetBounds(0, 0, 200, 22);
  EXPECT_EQ(bande->ImageTransparentColor(), 0x00FF00FF);  // magenta

  // A picture with an alpha: clear left half, opaque red right half, one half-clear pixel.
  TOvPngImage png;
  png.SetSize(18, 18);
  for (Integer y = 0; y < 18; ++y)
    for (Integer x = 0; x < 18; ++x) {
      Byte* p = png.ScanLine(y) + 4 * x;
      p[0] = 0, p[1] = 0, p[2] = 255, p[3] = x < 9 ? 0 : 255;
    }
  png.ScanLine(0)[4 * 17 + 3] = 128;
  bande->SetImage(&png);
  ASSERT_NE(bande->BitmapImage(), nullptr);
  EXPECT_TRUE(bande->BitmapImage()->Transparent);
  EXPECT_EQ(bande->BitmapImage()->TransparentColor, 0x00FF00FF);
  // Laid on magenta: the half-clear pixel is half red, half magenta.
  const TColor melange = bande->BitmapImage()->Pixel(17, 0);
  EXPECT_EQ(melange & 0xFF, 255u);
  EXPECT_NEAR(Integer((melange >> 16) & 0xFF), 127, 1);

  const Integer haut = 2;  // buttons' and picture's top with the caption at the top
  auto pixel = [&](Integer x, Integer y) {
    const QImage i = bande->Widget()->grab().toImage();
    return PontQt::DepuisQColor(i.pixelColor(x, y));
  };
  EXPECT_EQ(pixel(8 + 2, haut + 5), fond);
  EXPECT_EQ(pixel(8 + 12, haut + 5), rouge);
  EXPECT_EQ(pixel(8 + 20, haut + 5), fond);  // beyond the picture's 18 pixels
  essais::EnregistrerCapture(*bande, "panel_titre_image_transparente");

  // A bitmap: its pixels of the transparency colour are not drawn; a change of colour redoes it.
  TBitmap bitmap;
  bitmap.SetSize(18, 18);
  for (Integer y = 0; y < 18; ++y)
    for (Integer x = 0; x < 18; ++x) bitmap.SetPixel(x, y, x < 9 ? TColor(0x00FF00FF) : TColor(0x0000FF00));
  bande->SetImage(&bitmap);
  EXPECT_EQ(pixel(8 + 2, haut + 5), fond);
  EXPECT_EQ(pixel(8 + 12, haut + 5), TColor(0x0000FF00));
  bande->SetImageTransparentColor(0x0000FF00);
  EXPECT_EQ(pixel(8 + 2, haut + 5), TColor(0x00FF00FF));
  EXPECT_EQ(pixel(8 + 12, haut + 5), fond);
  // The picture itself is kept as given.
  EXPECT_EQ(bande->Image()->Pixel(2, 2), TColor(0x00FF00FF));
  bande->SetImage(nullptr);
  EXPECT_EQ(bande->BitmapImage(), nullptr);
  EXPECT_EQ(pixel(8 + 12, haut + 5), fond);
}

TEST(PanelTitre, BandesHabilleesPrincipaleEtSecondaire) {
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(10));
  for (int i = 0; i < 7; ++i) skin.GetPolice(Byte(i))->Size = 10 + i;
  const TJeuxCouleurs& j = OvConstantes::JeuCouleurs(10);
  Possede<TOvSkinPanelTitre> bande(Construire<TOvSkinPanelTitre>(nullptr));
  bande->SetOvSkinData(&skin);
  EXPECT_EQ(bande->Color, j.CouleurFoncee);
  EXPECT_EQ(bande->CouleurDebutDegrade, j.CouleurFoncee);
  EXPECT_EQ(bande->CouleurFinDegrade, j.CouleurMoyen1);
  EXPECT_EQ(bande->Font().Size, 13);  // skin font 3
  bande->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  EXPECT_EQ(bande->Color, j.CouleurMoyen1);
  EXPECT_EQ(bande->CouleurDebutDegrade, j.CouleurMoyen1);
  EXPECT_EQ(bande->Font().Size, 15);  // skin font 5
  // The dialog band inactive: the medium colour, font 6 with the lightest colour.
  Possede<TOvSkinPanelTitreDlg> dlg(Construire<TOvSkinPanelTitreDlg>(nullptr));
  EXPECT_FALSE(dlg->Degrade);
  dlg->SetOvSkinData(&skin);
  dlg->SetActive(false);
  EXPECT_EQ(dlg->Color, j.CouleurMoyen1);
  EXPECT_EQ(dlg->Font().Size, 16);
  EXPECT_EQ(dlg->Font().Color, j.CouleurLight);
  dlg->SetActive(true);
  EXPECT_EQ(dlg->Color, j.CouleurFoncee);
}

}  // namespace
}  // namespace ql
