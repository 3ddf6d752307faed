// Print drawing helpers and the unit converter: exact conversions, text splitting and fitting,
// hatching and frames on pictures, and a PDF written through them that a PDF checker accepts.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/core/ListeString.h"
#include "ui/lists/DessinImp.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"

namespace DessinImpTests {

using namespace ql;

TEST(ConvertisseurUnitesImp, ConversionsExactes) {
  const TConvertisseurUnitesImp c600({600, 600}, {96, 96});
  const TConvertisseurUnitesImp c300({300, 300}, {96, 96});
  EXPECT_DOUBLE_EQ(static_cast<double>(c600.PixelsEnMillimetresX(600)), 254.0);  // tenths of a millimetre
  EXPECT_DOUBLE_EQ(static_cast<double>(c600.PixelsEnMillimetresY(300)), 127.0);
  EXPECT_EQ(c300.CentimetresEnPixelsX(2.54), 300);
  EXPECT_EQ(c300.CentimetresEnPixelsY(1), 118);  // 118.11
  EXPECT_EQ(c600.InchesEnPixelsX(1.5), 900);
  EXPECT_EQ(c600.PicasEnPixelsY(72), 600);
  EXPECT_EQ(c600.PicasEnPixelsY(10), 83);  // 83.33
  EXPECT_DOUBLE_EQ(static_cast<double>(c600.PixelsYEnPicas(600)), 72.0);
  EXPECT_EQ(c600.MillimetresEnPixelsEcranX(25.4), 96);  // millimetres in, screen pixels out
  EXPECT_EQ(c600.MillimetresEnPixelsEcranY(10), 38);    // 37.8
  EXPECT_NEAR(static_cast<double>(c600.PixelsEcranXEnMillimetres(96)), 25.4, 1e-9);
  EXPECT_NEAR(static_cast<double>(c600.PixelsEcranYEnMillimetres(48)), 12.7, 1e-9);
  EXPECT_EQ(c600.PixelsEnPixelsEcranX(600), 96);
  EXPECT_EQ(c600.PixelsEnPixelsEcranY(625), 100);
  EXPECT_EQ(c600.PixelsEcranEnPixelsX(1), 6);  // 6.25 floored
  EXPECT_EQ(c600.PixelsEcranEnPixelsY(3), 18);  // 18.75 floored
  // Halves go to the even neighbour.
  const TConvertisseurUnitesImp c1({1, 1}, {96, 96});
  EXPECT_EQ(c1.InchesEnPixelsX(2.5), 2);
  EXPECT_EQ(c1.InchesEnPixelsY(3.5), 4);
  EXPECT_EQ(TConvertisseurUnitesImp::PixelsPerInchSimule(), 600);
}

TEST(ConvertisseurUnitesImp, ResolutionDuPeripheriqueDeLImprimanteOuDeLEcran) {
  QPdfWriter pdf(QString::fromStdString((std::filesystem::path(testing::TempDir()) / "resolution.pdf").string()));
  pdf.setResolution(600);
  EXPECT_EQ(TConvertisseurUnitesImp(&pdf).FPixelsPerInchPrinter, (TSize{600, 600}));
  QImage image(10, 10, QImage::Format_RGB32);
  image.setDotsPerMeterX(11811);  // 300 ppi
  image.setDotsPerMeterY(23622);  // 600 ppi
  EXPECT_EQ(TConvertisseurUnitesImp(&image).FPixelsPerInchPrinter, (TSize{300, 600}));
  // Without a device: the default printer, and without a printer the screen.
  auto ancienne = TConvertisseurUnitesImp::DefinirResolutionImprimante([] { return std::optional<TSize>(TSize{1200, 600}); });
  EXPECT_EQ(TConvertisseurUnitesImp(nullptr).FPixelsPerInchPrinter, (TSize{1200, 600}));
  TConvertisseurUnitesImp::DefinirResolutionImprimante([] { return std::optional<TSize>(); });
  const TConvertisseurUnitesImp sansImprimante(nullptr);
  EXPECT_EQ(sansImprimante.FPixelsPerInchPrinter, (TSize{96, 96}));
  EXPECT_EQ(sansImprimante.FPixelsPerInchScreen, (TSize{96, 96}));
  TConvertisseurUnitesImp::DefinirResolutionImprimante(std::move(ancienne));
}

TEST(DessinImp, CouleursEtPalette) {
  struct Cas {
    TColor fond, attendu;
  };
  for (const Cas& c : {Cas{clNavy, clWhite}, Cas{clYellow, clBlack}, Cas{0x646464, clWhite}, Cas{0x656565, clBlack},
                       Cas{clWhite, clBlack}, Cas{clBlack, clWhite}})
    EXPECT_EQ(TDessinImp::CouleurTexteSurFond(c.fond), c.attendu) << std::hex << c.fond;
  EXPECT_EQ(TDessinImp::GetCouleurPalette(13), 0xFF0000);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(0), 0xF0CAA6);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(11), 0xFF00FF);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(24), 0xF0CAA6);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-1), clWhite);
}

TEST(DessinImp, RectanglesReduits) {
  EXPECT_EQ(TDessinImp::ReductionCarre(Rect(0, 0, 100, 40), 0.5), Bounds(40, 10, 20, 20));
  EXPECT_EQ(TDessinImp::ReductionCarre(Rect(10, 10, 30, 30), 1), Rect(10, 10, 30, 30));
  EXPECT_EQ(TDessinImp::ReduireRect(Rect(0, 0, 100, 50), 0.8), Rect(10, 5, 90, 45));
  const TRect inverse = TDessinImp::ReduireRect(Rect(0, 0, 100, 50), 3);  // never inverted
  EXPECT_LE(inverse.Left, inverse.Right);
  EXPECT_LE(inverse.Top, inverse.Bottom);
  TBitmap image;
  image.SetSize(40, 20);
  TCanvas c(nullptr);
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(c, Rect(0, 0, 100, 100), &image), Bounds(0, 25, 100, 50));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(c, Rect(0, 0, 30, 100), &image), Bounds(0, 42, 30, 15));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(c, Rect(1, 2, 3, 4), nullptr), Rect(1, 2, 3, 4));
}

TEST(DessinImp, DecouperUnTexteALaLargeur) {
  TCanvas c(nullptr);
  std::vector<String> lignes;
  EXPECT_TRUE(TDessinImp::DecomposerTexte(c, u"aaa bbb ccc", &lignes, u" ", c.TextWidth(u"aaa bbb")));
  EXPECT_EQ(lignes, (std::vector<String>{u"aaa bbb", u"ccc"}));
  lignes.clear();
  EXPECT_TRUE(TDessinImp::DecomposerTexte(c, u"  aaa bbb ccc ", &lignes, u" ", c.TextWidth(u"aaa")));
  EXPECT_EQ(lignes, (std::vector<String>{u"aaa", u"bbb", u"ccc"}));
  lignes.clear();
  EXPECT_TRUE(TDessinImp::DecomposerTexte(c, u"   ", &lignes, u" ", 10));
  EXPECT_EQ(lignes, (std::vector<String>{u""}));
  EXPECT_FALSE(TDessinImp::DecomposerTexte(c, u"abc", nullptr, u" ", 100));
  // A word wider than the width: several pieces, each fitting, nothing lost, and false.
  lignes.clear();
  const Integer largeur = c.TextWidth(u"abc");
  EXPECT_FALSE(TDessinImp::DecomposerTexte(c, u"abcdefghijkl", &lignes, u" ", largeur));
  ASSERT_GT(lignes.size(), 1u);
  String ensemble;
  for (const String& l : lignes) {
    EXPECT_LE(c.TextWidth(l), largeur) << StringToUtf8(l);
    ensemble += l;
  }
  EXPECT_EQ(ensemble, u"abcdefghijkl");
  // Nothing fits: a piece becomes empty and the split stops.
  lignes.clear();
  EXPECT_FALSE(TDessinImp::DecomposerTexte(c, u"abc", &lignes, u" ", 0));
  // Line breaks cut first; the foundation's list gets the same lines.
  TypeListeString liste;
  EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(c, u"un deux\r\ntrois", liste, u" ", 1000));
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.GetItem(0), u"un deux");
  EXPECT_EQ(liste.GetItem(1), u"trois");
}

TEST(DessinImp, CouperEtAjusterLaTaille) {
  TCanvas c(nullptr);
  c.Font.Size = 10;
  EXPECT_EQ(TDessinImp::CouperTexte(c, u"Moyenne générale", c.TextWidth(u"Moyenne gén."), u"."), u"Moyenne gén.");
  EXPECT_EQ(TDessinImp::CouperTexte(c, u"court", 1000, u"."), u"court");
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, Rect(0, 0, 0, 20), u"x"), 0);
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, Rect(0, 0, 1000, 100), u"texte"), 13);  // fits: its own height
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, Rect(0, 0, 1000, 8), u"texte"), 8);     // capped to the rectangle
  const Integer reduite = TDessinImp::CalculerTaillePolice(c, Rect(0, 0, 40, 100), u"un texte bien trop long");
  EXPECT_LT(reduite, 13);
  EXPECT_GE(reduite, 1);
  EXPECT_EQ(c.Font.Size, 10);  // the canvas font is restored
  TCanvas essai(nullptr);
  essai.Font.SetHeight(-reduite);
  EXPECT_LE(essai.TextWidth(u"un texte bien trop long"), 40 + essai.TextWidth(u"W"));
  // Turned texts and the widest of several strings.
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, Rect(0, 0, 100, 1000), u"texte", true),
            TDessinImp::CalculerTaillePolice(c, Rect(0, 0, 1000, 100), u"texte"));
  EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 100, {}), 13);
  EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 40, {u"a", u"un texte bien trop long"}), reduite);
  const Integer incline = TDessinImp::CalculerTaillePoliceAvecAngle(c, Rect(0, 0, 200, 30), 45, u"un texte incliné");
  EXPECT_LT(incline, 0);
  EXPECT_EQ(TDessinImp::CalculerTaillePoliceAvecAngle(c, Rect(0, 0, 0, 0), 45, u"x"), 0);
  EXPECT_EQ(c.Font.Size, 10);
}

Integer PixelsNonBlancs(const TBitmap& b) {
  Integer n = 0;
  for (Integer y = 0; y < b.Height(); ++y)
    for (Integer x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) != clWhite;
  return n;
}

TEST(DessinImp, TexteMultiligne) {
  TBitmap b;
  b.SetSize(200, 60);
  TCanvas& c = *b.Canvas();
  TDessinImp::PeindreRect(c, Rect(0, 0, 200, 60), clWhite);
  // Lower than one line: nothing drawn, false.
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, Rect(0, 0, 200, 5), u"un texte", TAlignment::taLeftJustify,
                                                 TAlignment::taLeftJustify, 0, u" ", u"."));
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, Rect(0, 0, 200, 60), u"   ", TAlignment::taLeftJustify,
                                                 TAlignment::taLeftJustify, 0, u" ", u"."));
  EXPECT_EQ(PixelsNonBlancs(b), 0);
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(c, Rect(0, 0, 200, 60), u"premier second troisième",
                                                TAlignment::taLeftJustify, TAlignment::taLeftJustify, 2, u" ", u"."));
  EXPECT_GT(PixelsNonBlancs(b), 0);
  // A word cut: false, written on one line.
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, Rect(0, 0, 20, 60), u"anticonstitutionnellement",
                                                 TAlignment::taLeftJustify, TAlignment::taCenter, 0, u" ", u"."));
}

TEST(DessinImp, HachuresContinuesEtTraits) {
  struct Cas {
    Integer espacement, epaisseur, depart;
  };
  for (const Cas& cas : {Cas{4, 1, 0}, Cas{5, 2, 1}, Cas{4, 3, 2}, Cas{2, 3, 0}}) {
    TBitmap b;
    b.SetSize(20, 10);
    TCanvas& c = *b.Canvas();
    TDessinImp::PeindreRect(c, Rect(0, 0, 20, 10), clWhite);
    TDessinImp::TracerHachureRect(c, Rect(0, 0, 20, 10), cas.espacement, clRed, cas.epaisseur, cas.depart);
    for (Integer y = 0; y < 10; ++y)
      for (Integer x = 0; x < 20; ++x) {
        Integer phase = (x + y - cas.depart) % cas.espacement;
        if (phase < 0) phase += cas.espacement;
        const bool attendu = cas.espacement < cas.epaisseur || phase < cas.epaisseur;
        EXPECT_EQ(b.Pixel(x, y) == clRed, attendu) << cas.espacement << "/" << cas.epaisseur << "/" << cas.depart
                                                   << " at " << x << "," << y;
      }
  }
  TBitmap b;
  b.SetSize(10, 10);
  TCanvas& c = *b.Canvas();
  TDessinImp::PeindreRect(c, Rect(0, 0, 10, 10), clWhite);
  c.Pen.Color = clBlack;
  TDessinImp::EncadrerRect(c, Rect(1, 1, 8, 8), {TypeTraitCellule::impTraitHaut, TypeTraitCellule::impTraitGauche});
  EXPECT_EQ(b.Pixel(5, 1), clBlack);
  EXPECT_EQ(b.Pixel(1, 5), clBlack);
  EXPECT_EQ(b.Pixel(8, 5), clWhite);
  EXPECT_EQ(b.Pixel(5, 8), clWhite);
  TDessinImp::EncadrerRect(c, Rect(1, 1, 8, 8), {TypeTraitCellule::impTraitCadre});
  EXPECT_EQ(b.Pixel(8, 5), clBlack);
  EXPECT_EQ(b.Pixel(5, 8), clBlack);
  // A fill grown by its border, and the pen restored after a coloured line.
  TDessinImp::PeindreRect(c, Rect(0, 0, 2, 2), 1, clBlue);
  EXPECT_EQ(b.Pixel(2, 2), clBlue);
  EXPECT_EQ(b.Pixel(3, 3), clWhite);
  TDessinImp::TracerTraitDeCouleur(c, 0, 9, 9, 9, clGreen, TPenStyle::psSolid);
  EXPECT_EQ(b.Pixel(4, 9), clGreen);
  EXPECT_EQ(c.Pen.Color, clBlack);
}

// Where the ink of a text lands, by alignment.
TRect Encre(const TBitmap& b) {
  TRect r{b.Width(), b.Height(), -1, -1};
  for (Integer y = 0; y < b.Height(); ++y)
    for (Integer x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) != clWhite) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r;
}

TEST(DessinImp, TexteAligneCoupeEtVertical) {
  struct Cas {
    TAlignment horizontal, vertical;
    bool (*place)(const TRect& encre);
  };
  const Cas cas[] = {
      {TAlignment::taLeftJustify, TAlignment::taLeftJustify, [](const TRect& e) { return e.Left < 10 && e.Top < 10; }},
      {TAlignment::taRightJustify, TAlignment::taRightJustify,
       [](const TRect& e) { return e.Right > 190 && e.Left > 100 && e.Bottom > 50; }},
      {TAlignment::taCenter, TAlignment::taCenter,
       [](const TRect& e) { return std::abs((e.Left + e.Right) / 2 - 100) <= 3 && e.Top > 15 && e.Bottom < 45; }},
  };
  for (const Cas& c : cas) {
    TBitmap b;
    b.SetSize(200, 60);
    TCanvas& canvas = *b.Canvas();
    TDessinImp::PeindreRect(canvas, Rect(0, 0, 200, 60), clWhite);
    TDessinImp::EcrireTexte(canvas, Rect(0, 0, 200, 60), u"Moyenne", c.horizontal, c.vertical, false, u".");
    EXPECT_TRUE(c.place(Encre(b))) << static_cast<int>(c.horizontal);
    EXPECT_EQ(canvas.Brush.Style, TBrushStyle::bsSolid);  // the brush is given back
  }
  // Cut to the width: nothing beyond it.
  TBitmap b;
  b.SetSize(200, 30);
  TCanvas& canvas = *b.Canvas();
  TDessinImp::PeindreRect(canvas, Rect(0, 0, 200, 30), clWhite);
  TDessinImp::EcrireTexte(canvas, Rect(0, 0, 60, 30), u"Moyenne générale du trimestre", TAlignment::taLeftJustify,
                          TAlignment::taLeftJustify, true, u".");
  EXPECT_LE(Encre(b).Right, 61);
  // A vertical text: taller than wide, inside its column.
  TBitmap v;
  v.SetSize(40, 200);
  TCanvas& cv = *v.Canvas();
  TDessinImp::PeindreRect(cv, Rect(0, 0, 40, 200), clWhite);
  TDessinImp::EcrireTexteVertical(cv, Rect(0, 0, 40, 200), u"Trimestre", TAlignment::taCenter, TAlignment::taCenter,
                                  true, u".");
  const TRect e = Encre(v);
  EXPECT_GT(e.Height(), e.Width());
  EXPECT_GE(e.Top, 0);
  EXPECT_EQ(cv.Font.Orientation, 0);  // the font is given back
  // Left and right texts: the font shrinks when both do not fit, and stays so.
  TBitmap d;
  d.SetSize(100, 20);
  TCanvas& cd = *d.Canvas();
  cd.Font.Size = 10;
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(cd, Rect(0, 0, 100, 20), u"12,5", u"Mathématiques et sciences", 1,
                                               TAlignment::taCenter);
  EXPECT_LT(cd.Font.Size, 10);
  cd.Font.Size = 10;
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(cd, Rect(0, 0, 400, 20), u"12,5", u"Maths", 1, TAlignment::taCenter);
  EXPECT_EQ(cd.Font.Size, 10);
}

TEST(DessinImp, ImageEnNiveauxDeGris) {
  TBitmap rouge;
  rouge.SetSize(2, 2);
  for (Integer y = 0; y < 2; ++y)
    for (Integer x = 0; x < 2; ++x) rouge.SetPixel(x, y, clRed);
  TBitmap b;
  b.SetSize(4, 4);
  TCanvas& c = *b.Canvas();
  TDessinImp::DessinerImageSurCanvas(c, Rect(0, 0, 4, 4), &rouge, true, clWhite);
  EXPECT_EQ(b.Pixel(3, 3), Couleurs::RGB(76, 76, 76));  // 0.3 × 255 = 76.5, half to even
  TDessinImp::DessinerImageSurCanvas(c, Rect(0, 0, 4, 4), &rouge, false, clWhite);
  EXPECT_EQ(b.Pixel(0, 0), clRed);
  TDessinImp::DessinerImageSurCanvas(c, Rect(0, 0, 4, 4), nullptr, false, clWhite);  // nothing
}

TEST(DessinImp, PoliceALaResolutionDuPeripherique) {
  TFont police;
  TDessinImp::FixerPolice(police, u"Arial", 10);  // no print: the screen
  EXPECT_EQ(police.Height(), -13);
  TConvertisseurUnitesImp c600({600, 600}, {96, 96});
  DessinImp::DefinirConvertisseurUnitesCourant(&c600);
  TDessinImp::FixerPolice(police, u"Arial", 10);
  DessinImp::DefinirConvertisseurUnitesCourant(nullptr);
  EXPECT_EQ(police.Size, 10);
  EXPECT_EQ(police.Height(), -83);
  TFont ecran;
  ecran.Size = 12;
  EXPECT_TRUE(TDessinImp::AdapterResolutionFont(300, ecran));
  EXPECT_FALSE(TDessinImp::AdapterResolutionFont(300, ecran));
  EXPECT_EQ(ecran.Size, 12);
  EXPECT_EQ(ecran.Height(), -50);
  // Text is measured in the device's pixels.
  TCanvas c96(nullptr), c600canvas(nullptr);
  c600canvas.Font = police;
  c96.Font.Size = 10;
  const double rapport = static_cast<double>(c600canvas.TextWidth(u"Bulletin trimestriel")) / c96.TextWidth(u"Bulletin trimestriel");
  EXPECT_NEAR(rapport, 600.0 / 96.0, 0.4);
}

TEST(DessinImp, UnPdfEcritParLesAidesSOuvre) {
  const std::filesystem::path fichier = std::filesystem::path(testing::TempDir()) / "dessin_imp.pdf";
  std::filesystem::remove(fichier);
  {
    QPdfWriter pdf(QString::fromStdString(fichier.string()));
    pdf.setResolution(TConvertisseurUnitesImp::PixelsPerInchSimule());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    TCanvas c(&p);
    TConvertisseurUnitesImp conv(&pdf);
    EXPECT_EQ(conv.FPixelsPerInchPrinter, (TSize{600, 600}));
    DessinImp::DefinirConvertisseurUnitesCourant(&conv);
    TDessinImp::FixerPolice(c.Font, u"Arial", 12);
    const Integer marge = conv.CentimetresEnPixelsX(2);
    const TRect cadre = Rect(marge, marge, marge + conv.CentimetresEnPixelsX(17), marge + conv.CentimetresEnPixelsY(4));
    c.Pen.Width = 3;
    TDessinImp::EncadrerRect(c, cadre, {TypeTraitCellule::impTraitCadre});
    TDessinImp::TracerHachureRect(c, Rect(cadre.Left, cadre.Bottom, cadre.Right, cadre.Bottom + 200), 40, clSilver, 8, 0);
    EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(
        c, TDessinImp::ReduireRect(cadre, 0.9),
        u"Relevé de notes du premier trimestre : les moyennes de chaque matière, l'appréciation du "
        u"professeur principal et les absences de la période.",
        TAlignment::taLeftJustify, TAlignment::taCenter, conv.PicasEnPixelsY(2), u" ", u"."));
    TDessinImp::EcrireTexteVertical(c, Rect(marge, cadre.Bottom + 300, marge + 200, cadre.Bottom + 2000), u"Vertical",
                                    TAlignment::taCenter, TAlignment::taCenter, true, u".");
    TDessinImp::DessinerCercleSurCanvas(c, 3000, 3500, 200, TPenStyle::psSolid, clNavy, clYellow);
    TDessinImp::EncadrerParallelogramme(c, Rect(3500, 3000, 4000, 3600), 30, 1, clTeal);
    DessinImp::DefinirConvertisseurUnitesCourant(nullptr);
  }
  ASSERT_TRUE(std::filesystem::exists(fichier));
  EXPECT_GT(std::filesystem::file_size(fichier), 500u);
  if (std::system("command -v qpdf > /dev/null 2>&1") != 0) GTEST_SKIP() << "qpdf is not installed";
  const std::string commande = "qpdf --check '" + fichier.string() + "' > /dev/null 2>&1";
  EXPECT_EQ(std::system(commande.c_str()), 0) << "qpdf refuses " << fichier;
  std::filesystem::remove(fichier);
}

}  // namespace DessinImpTests
