// Sizing, gradients, hatching and the program's own rules for shortening texts and paths (with
// a fake measurer: one pixel per character for paths, ten for texts).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "platform/rtl/Exception.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/vcl/ControlesStandard.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

const TMesureTexte DixParCaractere = [](StringView t) { return static_cast<Integer>(t.size()) * 10; };
const TMesureTexte UnParCaractere = [](StringView t) { return static_cast<Integer>(t.size()); };

TEST(OvEcrireTexte, TruncateRaccourcitJusquaEtreStrictementPlusEtroit) {
  struct Cas {
    const char16_t* texte;
    Integer taille;
    const char16_t* suffixe;
    const char16_t* attendu;
  };
  for (const Cas& c : {
           Cas{u"", 50, u".", u""},
           Cas{u"abc", 0, u".", u""},             // no room at all: emptied
           Cas{u"abc", -5, u".", u""},
           Cas{u"abc", 40, u".", u"abc"},         // fits: unchanged
           Cas{u"abc", 30, u".", u"a."},          // exactly the width counts as too wide
           Cas{u"abcdef", 45, u".", u"abc."},
           Cas{u"abc", 15, u".", u"abc"},         // narrower than a character and the suffix
           Cas{u"abcdef", 55, u"...", u"ab..."},
           Cas{u"abcdef", 45, u"", u"abcd"},
       }) {
    String s = c.texte;
    TOvEcrireTexte::Truncate(s, DixParCaractere, c.taille, c.suffixe);
    EXPECT_EQ(s, c.attendu) << String(c.texte).size() << " " << c.taille;
  }
  String s = u"abcdef";
  TOvEcrireTexte::Truncate(s, static_cast<TCanvas*>(nullptr), 5, u".");
  EXPECT_EQ(s, u"abcdef");  // no canvas: nothing done
}

TEST(OvEcrireTexte, TruncatePathGardeLaTeteEtLaFin) {
  struct Cas {
    const char16_t* chemin;
    Integer taille;
    const char16_t* attendu;
  };
  for (const Cas& c : {
           Cas{u"C:\\a\\bbbbbbbb\\cccc\\f.txt", 24, u"C:\\a\\bbbbbbbb\\cccc\\f.txt"},  // fits
           Cas{u"C:\\a\\bbbbbbbb\\cccc\\f.txt", 20, u"C:\\a\\...\\cccc\\f.txt"},
           Cas{u"C:\\a\\bbbbbbbb\\cccc\\f.txt", 10, u"C:\\...txt"},  // head gone, then the tail
           Cas{u"C:\\fichier.txt", 5, u"C:\\fichier.txt"},            // one backslash: unchanged
           Cas{u"C:\\ab\\cdefghij.txt", 5, u"C:\\ab\\cdefghij.txt"},  // no room for "..."
           Cas{u"C:\\a\\bcdefgh\\x.txt", 15, u"C:\\a\\...\\x.txt"},   // falls back to the last folder
           Cas{u"/home/ab/cdefgh/ij/f.q", 20, u"/home/ab/.../ij/f.q"},
           Cas{u"\\\\serveur\\partage\\dossier\\sous\\f.txt", 30, u"\\\\serveur\\parta...\\sous\\f.txt"},
       }) {
    EXPECT_EQ(TOvEcrireTexte::TruncatePath(c.chemin, UnParCaractere, c.taille), c.attendu) << c.taille;
  }
  EXPECT_EQ(TOvEcrireTexte::TruncatePath(u"C:\\a\\b\\c\\d", static_cast<TCanvas*>(nullptr), 1), u"C:\\a\\b\\c\\d");
}

TEST(OvEcrireTexte, EperluettesEtRectangleDeTexte) {
  EXPECT_EQ(TOvEcrireTexte::DoublerEperluette(u"A&B"), u"A&&B");
  EXPECT_EQ(TOvEcrireTexte::DoublerEperluette(u"&&"), u"&&&&");
  EXPECT_EQ(TOvEcrireTexte::DoublerEperluette(u"sans"), u"sans");
  struct Cas {
    Cardinal format;
    Integer largeur;
    TRect rect;
    Cardinal formatAttendu;
  };
  const TRect cellule = Rect(100, 0, 130, 20);
  for (const Cas& c : {
           // "Moyenne" measuring 40 in a 30-pixel cell: left from x + 3 to x + 27, one line.
           Cas{DT_CENTER, 40, Rect(103, 0, 127, 20), DT_SINGLELINE | DT_NOPREFIX},
           Cas{DT_CENTER, 26, cellule, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX},  // 26 + 4 <= 31
           Cas{DT_CENTER, 28, Rect(103, 0, 127, 20), DT_SINGLELINE | DT_NOPREFIX},
           Cas{DT_RIGHT, 90, cellule, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX},
           Cas{DT_CENTER | DT_WORDBREAK, 90, Rect(103, 0, 127, 20), DT_WORDBREAK | DT_NOPREFIX},
       }) {
    TRect r = cellule;
    Cardinal f = c.format;
    TOvEcrireTexte::PreparerAffichage(r, f, c.largeur);
    EXPECT_EQ(r, c.rect) << c.format << " " << c.largeur;
    EXPECT_EQ(f, c.formatAttendu) << c.format << " " << c.largeur;
  }
}

TEST(OvDessinerObjet, SommetsDuDegrade) {
  using S = std::vector<TSommetDegrade>;
  EXPECT_EQ(TOvDessinerObjet::SommetsDegrade(Rect(0, 0, 100, 10), 3, true), (S{{0, 0}, {50, 10}, {100, 0}}));
  EXPECT_EQ(TOvDessinerObjet::SommetsDegrade(Rect(0, 0, 10, 9), 3, false), (S{{0, 0}, {10, 4}, {0, 9}}));
  EXPECT_EQ(TOvDessinerObjet::SommetsDegrade(Rect(0, 0, 10, 20), 2, false), (S{{0, 0}, {10, 20}}));
  EXPECT_THROW(TOvDessinerObjet::SommetsDegrade(Rect(0, 0, 10, 10), 1, true), EZeroDivide);

  TBitmap b;
  b.SetSize(100, 4);
  TOvDessinerObjet::DrawGradient(*b.Canvas(), Rect(0, 0, 100, 4), {0x0000FF, 0xFF0000}, true);
  EXPECT_GT(b.Pixel(0, 1) & 0xFF, 0xF0);          // red at the left
  EXPECT_GT((b.Pixel(99, 1) >> 16) & 0xFF, 0xF0);  // blue at the right
}

TEST(OvDessinerObjet, HachuresEnBiais) {
  auto motif = [](Integer largeur, Cardinal espacement, Cardinal epaisseur) {
    TBitmap b;
    b.SetSize(largeur, 3);
    TOvDessinerObjet::DessinerHachures(b, Rect(0, 0, largeur, 3), espacement, epaisseur, 0x0000FF);
    std::vector<std::string> lignes;
    for (Integer y = 0; y < 3; ++y) {
      std::string l;
      for (Integer x = 0; x < largeur; ++x) l += b.Pixel(x, y) == 0x0000FF ? 'F' : '.';
      lignes.push_back(l);
    }
    return lignes;
  };
  EXPECT_EQ(motif(6, 1, 1), (std::vector<std::string>{"F.F.F.", ".F.F.F", "F.F.F."}));
  EXPECT_EQ(motif(7, 2, 1), (std::vector<std::string>{"F.FF.FF", "FF.FF.F", ".FF.FF."}));
  EXPECT_EQ(motif(4, 0, 0), (std::vector<std::string>{"....", "....", "...."}));  // ends
  TBitmap b;
  b.SetSize(4, 4);
  EXPECT_THROW(TOvDessinerObjet::DessinerHachures(b, Rect(-1, 0, 4, 4), 1, 1, 0), ERangeError);
  EXPECT_THROW(TOvDessinerObjet::DessinerHachures(b, Rect(0, 0, 4, 0), 1, 1, 0), ERangeError);
}

TEST(OvRetaillageObjet, BoutonsEtCombos) {
  EXPECT_EQ(TOvRetaillageObjet::TailleBoutonPourTexte(7, 30, true), (TSize{75, 26}));
  EXPECT_EQ(TOvRetaillageObjet::TailleBoutonPourTexte(60, 30, true), (TSize{90, 26}));
  EXPECT_EQ(TOvRetaillageObjet::TailleBoutonPourTexte(60, 30, false), (TSize{60, 30}));
  EXPECT_EQ(TOvRetaillageObjet::LargeurCombo(0, true, {}), 25);
  EXPECT_EQ(TOvRetaillageObjet::LargeurCombo(90, false, {30, 50}), 75);  // edit text ignored
  EXPECT_EQ(TOvRetaillageObjet::LargeurCombo(90, true, {30, 50}), 115);

  TButton bouton(nullptr);
  TOvRetaillageObjet::RetaillerBoutonPourTexte(&bouton, u"A", true);
  EXPECT_EQ(bouton.Width(), 75);
  EXPECT_EQ(bouton.Height(), 26);
  EXPECT_EQ(bouton.Font().Name, u"Arial");
  TComboBox vide(nullptr);
  TOvRetaillageObjet::RetaillerComboFonctionContenu(&vide, true);
  EXPECT_EQ(vide.Width(), 25);
  EXPECT_EQ(vide.Height(), 20);
  TComboBox combo(nullptr);
  combo.AjouterItem(u"Court");
  combo.AjouterItem(u"Un élément bien plus long");
  combo.SetItemIndex(0);
  combo.SetText(u"Un texte d'édition encore beaucoup plus long que tout");
  TOvRetaillageObjet::RetaillerComboFonctionContenu(&combo, false);
  EXPECT_EQ(combo.Width(), TOvRetaillageObjet::LargeurTexteSelonPolice(combo.Font(), u"Un élément bien plus long") + 25);
}

TEST(OvSauvegardeCanvas, RemetPoliceStyloEtPinceau) {
  QImage image(10, 10, QImage::Format_ARGB32);
  QPainter p(&image);
  TCanvas c(&p);
  c.Font.Size = 12;
  c.Brush.Color = 0x123456;
  const IPtr<IRestaureCanvas> sauvegarde(Construire<TOvSauvegardeCanvas>(c));
  c.Font.Size = 20;
  c.Brush.Color = 0;
  c.Pen.Width = 4;
  p.translate(3, 3);
  sauvegarde->Restaure(c);
  EXPECT_EQ(c.Font.Size, 12);
  EXPECT_EQ(c.Brush.Color, 0x123456);
  EXPECT_EQ(c.Pen.Width, 1);
  EXPECT_EQ(p.transform().dx(), 0);  // the painter's state came back too
}

TEST(OvDessinerObjet, FondDuParentSousLeControleEtRectangleEcran) {
  TControle parent(nullptr);
  parent.SetBounds(0, 0, 100, 60);
  QPalette palette = parent.Widget()->palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 255));
  parent.Widget()->setPalette(palette);
  auto* enfant = Construire<TControle>(&parent);
  enfant->SetParent(&parent);
  enfant->SetBounds(20, 10, 30, 20);
  TBitmap b;
  b.SetSize(30, 20);
  TOvDessinerObjet::DoTrans(*b.Canvas(), enfant, false);
  EXPECT_EQ(b.Pixel(5, 5), 0xFF0000);  // the parent's blue background, in the child's place
  TControle seul(nullptr);
  TBitmap rien;
  rien.SetSize(4, 4);
  TOvDessinerObjet::DoTrans(*rien.Canvas(), &seul, false);  // no parent: nothing
  EXPECT_EQ(rien.Pixel(1, 1), 0);
  const TRect r = RectangleEcranControle(enfant);
  EXPECT_EQ(r.Width(), 30);
  EXPECT_EQ(r.Height(), 20);
  const TPoint coin = parent.ClientToScreen({20, 10});
  EXPECT_EQ((TPoint{r.Left, r.Top}), coin);
}

}  // namespace
}  // namespace ql
