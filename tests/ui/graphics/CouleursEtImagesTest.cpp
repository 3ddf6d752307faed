// Colour conversions, curves and recolouring on small 32-bit buffers (bytes blue, green, red,
// fourth byte), pictures from the resource module and the picture cache.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <filesystem>

#include "platform/rtl/Exception.h"
#include "ui/graphics/BitmapChangeColor.h"
#include "ui/graphics/ImplGestionCacheImages.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/graphics/UtilitairesCouleur.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace {

using Pixels = std::vector<std::array<Byte, 4>>;

void Remplir(TBitmap& b, Integer largeur, const Pixels& pixels) {
  b.SetSize(largeur, static_cast<Integer>(pixels.size()) / largeur);
  Byte* p = b.ScanLine(0);
  for (const auto& px : pixels)
    for (Byte o : px) *p++ = o;
}

Pixels PixelsDe(TBitmap& b) {
  Pixels r;
  const Byte* p = b.ScanLine(0);
  for (Integer i = 0; i < b.Width() * b.Height(); ++i, p += 4) r.push_back({p[0], p[1], p[2], p[3]});
  return r;
}

TEST(UtilitairesCouleur, FormesDuPixelEtConversions) {
  EXPECT_EQ(TUtilitairesCouleur::GetRGB(0x00332211), (TypeCouleurRGB{0x33, 0x22, 0x11, 0}));
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(0x11, 0x22, 0x33), 0x332211);
  EXPECT_EQ(TUtilitairesCouleur::SetRGB(TypeCouleurRGB{0x33, 0x22, 0x11, 0x99}), 0x332211);
  struct Cas {
    TColor couleur;
    Double h, s, l, sv, v;
  };
  for (const Cas& c : {
           Cas{0x0000FF, 0, 100, 50, 100, 100},
           Cas{0x00FF00, 120, 100, 50, 100, 100},
           Cas{0xFF0000, 240, 100, 50, 100, 100},
           Cas{0x66CCC9, 62, 50, 60, 50, 80},
           Cas{0x0A6663, 62, 82, 22, 90, 40},
           Cas{0x808080, 0, 0, 50, 0, 50},
       }) {
    Double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(c.couleur, h, s, l);
    EXPECT_EQ((std::array{h, s, l}), (std::array{c.h, c.s, c.l})) << std::hex << c.couleur;
    TUtilitairesCouleur::RGBtoHSV(c.couleur, h, s, l);
    EXPECT_EQ((std::array{h, s, l}), (std::array{c.h, c.sv, c.v})) << std::hex << c.couleur;
  }
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(62, 50, 60), 0x66CCC9);
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 0, 50), 0x808080);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(120, 100, 100), 0x00FF00);
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(360, 100, 100), TUtilitairesCouleur::HSVtoRGB(0, 100, 100));
  EXPECT_EQ(TUtilitairesCouleur::HSVtoRGB(300, 100, 100), 0xFF00FF);
  EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(0x4D4D4D));
  EXPECT_FALSE(TUtilitairesCouleur::EstUnNiveauDeGris(0x4D4D4E));
  EXPECT_TRUE(TUtilitairesCouleur::CouleursIdentique({1, 2, 3, 0}, {1, 2, 3, 9}));
  const TOvCouleurActive paire;
  EXPECT_EQ(paire.CouleurActive(), 0);
  EXPECT_EQ(paire.CouleurInactive(), 0xB3B3B3);
}

TEST(UtilitairesCouleur, CouleurDominante) {
  TBitmap b;
  Remplir(b, 3, {{1, 2, 3, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}});
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(b), 0x090909);
  TBitmap egalite;
  Remplir(egalite, 2, {{0, 0, 0xFF, 0}, {0xFF, 0, 0, 0}});
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(egalite), 0x0000FF);  // met first
  TBitmap vide;
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(vide), 0);
}

TEST(DroitesParMorceaux, InterpoleEtProlonge) {
  TDroitesParMorceaux c;
  Double y = 0;
  c.AjoutePoint(50, 80);
  EXPECT_FALSE(c.CalculeYFromX(10, y));  // one point: no segment
  c.AjoutePoint(100, 100);
  c.AjoutePoint(0, 0);
  c.AjoutePoint(50, 10);  // same x: ignored
  EXPECT_EQ(c.NombrePoints(), 3);
  struct Cas {
    Double x, y;
  };
  for (const Cas& k : {Cas{25, 40}, Cas{50, 80}, Cas{75, 90}, Cas{150, 120}, Cas{-10, -16}}) {
    ASSERT_TRUE(c.CalculeYFromX(k.x, y)) << k.x;
    EXPECT_NEAR(y, k.y, 1e-9) << k.x;
  }
  c.Clear();
  EXPECT_EQ(c.NombrePoints(), 0);
}

TEST(BitmapChangeColor, RegleDesPixels) {
  const Pixels avant = {
      {0xFF, 0x00, 0xFF, 0x00},  // magenta: transparency colour
      {0x80, 0x80, 0x80, 0x00},  // grey
      {0xFF, 0xFF, 0xFF, 0x00},  // white
      {0x00, 0x00, 0x00, 0x00},  // black
      {0x0A, 0x66, 0x63, 0x7F},  // 0x0A6663, mapped below (fourth byte cleared)
      {0x00, 0xFF, 0x00, 0x00},  // green: no correspondence, computed
  };
  TBitmap b;
  Remplir(b, 3, avant);
  TBitmapChangeColor r;
  r.AjouterCouleursEnCorrespondance(0x0A6663, 0x4D4D4D);
  ASSERT_TRUE(r.ChangeImage(b));
  const Pixels apres = PixelsDe(b);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(apres[i], avant[i]) << i;
  EXPECT_EQ(apres[4], (std::array<Byte, 4>{0x4D, 0x4D, 0x4D, 0x00}));
  // Green (hue 120, saturation 100, value 100) through the curves of one correspondence, with
  // the destination's hue (0): value 100 -> 100, saturation 100 -> 100: red.
  EXPECT_EQ(apres[5], (std::array<Byte, 4>{0x00, 0x00, 0xFF, 0x00}));
  EXPECT_EQ(r.Teinte(), 0);
}

TEST(BitmapChangeColor, SansCorrespondanceOuLimiteeAuJeu) {
  // No correspondence: identity curves and hue 0.
  TBitmap b;
  Remplir(b, 1, {{0x00, 0x80, 0x00, 0x00}});  // green 0x008000: hue 120, s 100, v 50
  TBitmapChangeColor identite;
  ASSERT_TRUE(identite.ChangeImage(b));
  EXPECT_EQ(PixelsDe(b)[0], (std::array<Byte, 4>{0x00, 0x00, 0x80, 0x00}));

  // A black destination is not recorded: limited to the set's colours, the pixel stays.
  TBitmap c;
  Remplir(c, 2, {{0x56, 0x34, 0x12, 0x00}, {0x0A, 0x66, 0x63, 0x00}});
  TBitmapChangeColor limite;
  limite.SetChangeSeulementCouleursDuJeuDeCouleur(true);
  limite.AjouterCouleursEnCorrespondance(0x123456, 0);
  limite.AjouterCouleursEnCorrespondance(0x0A6663, 0x1D2773);
  ASSERT_TRUE(limite.ChangeImage(c));
  EXPECT_EQ(PixelsDe(c)[0], (std::array<Byte, 4>{0x56, 0x34, 0x12, 0x00}));
  EXPECT_EQ(PixelsDe(c)[1], (std::array<Byte, 4>{0x1D, 0x27, 0x73, 0x00}));

  // Grey and magenta follow the switches.
  TBitmap d;
  Remplir(d, 2, {{0x80, 0x80, 0x80, 0x00}, {0xFF, 0x00, 0xFF, 0x00}});
  TBitmapChangeColor tout;
  tout.SetIgnoreNiveauxGris(false);
  tout.SetTransparent(false);
  tout.AjouterCouleursEnCorrespondance(0x808080, 0x102030);
  tout.AjouterCouleursEnCorrespondance(0xFF00FF, 0x405060);
  ASSERT_TRUE(tout.ChangeImage(d));
  EXPECT_EQ(PixelsDe(d)[0], (std::array<Byte, 4>{0x10, 0x20, 0x30, 0x00}));
  EXPECT_EQ(PixelsDe(d)[1], (std::array<Byte, 4>{0x40, 0x50, 0x60, 0x00}));

  TBitmap vide;
  EXPECT_FALSE(tout.ChangeImage(vide));
}

// A program module in a temporary folder with one real picture.
class ModuleEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = std::filesystem::path(testing::TempDir()) / "module_images";
    std::filesystem::create_directories(FDossier);
    QImage i(12, 4, QImage::Format_ARGB32);
    i.fill(QColor(0, 0, 255, 255));
    i.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    ASSERT_TRUE(i.save(QString::fromStdString((FDossier / "Essai.png").string())));
    Ressources::DefinirModuleProgramme(
        std::make_unique<TModuleRessourcesDossier>(Utf8ToString(FDossier.string())));
  }
  void TearDown() override {
    Ressources::DefinirModuleProgramme(nullptr);
    std::filesystem::remove_all(FDossier);
  }
  std::filesystem::path FDossier;
};

TEST_F(ModuleEssai, ChargerImageRessource) {
  Possede<TGraphic> png(ChargerImageRessource(TOvPngImage::ClassInfo(), u"Essai"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width(), 12);
  EXPECT_EQ(png->ScanLine(0)[3], 0);        // its alpha kept
  EXPECT_EQ(png->Pixel(1, 0), 0xFF0000);    // blue
  Possede<TGraphic> bmp(ChargerImageRessource(TBitmap::ClassInfo(), u"Essai"));
  EXPECT_EQ(bmp->ClassType(), TBitmap::ClassInfo());
  EXPECT_EQ(bmp->Height(), 4);
  for (TClass c : {TOvPngImage::ClassInfo(), TBitmap::ClassInfo(), TJPEGImage::ClassInfo()}) {
    Possede<TGraphic> manquante(ChargerImageRessource(c, u"Manquante"));
    EXPECT_EQ(manquante->Width(), 2);
    EXPECT_EQ(manquante->Height(), 2);
  }
  EXPECT_EQ(ChargerImageRessource(TObject::ClassInfo(), u"Essai"), nullptr);

  // The PNG laid on a colour makes a bitmap transparent in it.
  TBitmap fond;
  static_cast<TOvPngImage*>(png.get())->InitTransparentBitmap(fond, 0x00FF00);
  EXPECT_EQ(fond.Pixel(0, 0), 0x00FF00);
  EXPECT_EQ(fond.Pixel(1, 0), 0xFF0000);
  EXPECT_TRUE(fond.Transparent);
}

class TraitementCompte : public TTraitementImage {
 public:
  int* Appels = nullptr;
  TGraphic* Traitement() override {
    ++*Appels;
    auto* b = Construire<TBitmap>();
    b->SetSize(7, 7);
    return b;
  }
};

TEST_F(ModuleEssai, CacheDesImages) {
  const IPtr<IGestionCacheImages> cache(Construire<TGestionCacheImages>());
  String cle;
  cache->Cle(u"Essai", nullptr, cle);
  EXPECT_EQ(cle, u"TOvPngImage-#Essai");
  cache->Cle(u"Essai", TBitmap::ClassInfo(), cle);
  EXPECT_EQ(cle, u"TBitmap-#Essai");

  TGraphic* a = cache->GetImage(TOvPngImage::ClassInfo(), u"Essai", false);
  EXPECT_EQ(cache->GetImage(nullptr, u"ESSAI", false), a);  // keys ignore case
  Possede<TGraphic> copie(cache->GetImage(nullptr, u"Essai", true));
  EXPECT_NE(copie.get(), a);
  EXPECT_EQ(copie->Width(), 12);
  TGraphic* manquante = cache->GetImage(nullptr, u"Manquante", false);
  EXPECT_EQ(manquante->Width(), 2);
  EXPECT_EQ(cache->GetImage(nullptr, u"Manquante", false), manquante);

  int appels = 0;
  auto* t = Construire<TraitementCompte>();
  t->Appels = &appels;
  cache->AjouterTraitement(u"TBitmap-#Lettre", t);
  EXPECT_EQ(cache->GetImage(TBitmap::ClassInfo(), u"Lettre", false)->Width(), 7);
  cache->GetImage(TBitmap::ClassInfo(), u"Lettre", false);
  EXPECT_EQ(appels, 1);
  cache->PurgerVariantes();
  EXPECT_EQ(cache->GetImage(TBitmap::ClassInfo(), u"Lettre", false)->Width(), 7);
  EXPECT_EQ(appels, 1);
  cache->Vider();
  EXPECT_EQ(cache->GetImage(TBitmap::ClassInfo(), u"Lettre", false)->Width(), 2);  // treatment gone

  TTraitementImage abstrait;
  EXPECT_THROW(abstrait.Traitement(), EAbstractError);
}

TEST_F(ModuleEssai, TraitementEcritureGardeLaTransparence) {
  TTraitementImageEcriture t(TOvPngImage::ClassInfo(), u"Essai", u"A", u"Arial", 7, 0xFFFFFF,
                             TFontStyles{TFontStyle::fsBold});
  Possede<TGraphic> g(t.Traitement());
  ASSERT_TRUE(g);
  EXPECT_EQ(g->ClassType(), TOvPngImage::ClassInfo());
  EXPECT_EQ(g->ScanLine(0)[3], 0);  // the clear corner stays clear
  Integer clairs = 0;
  for (Integer y = 0; y < g->Height(); ++y)
    for (Integer x = 0; x < g->Width(); ++x) clairs += (g->Pixel(x, y) & 0xFF) > 0x80;
  EXPECT_GT(clairs, 0);  // the white letter is there
}

}  // namespace
}  // namespace ql
