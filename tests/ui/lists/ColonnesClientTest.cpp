// Client column descriptors (parameter records, the non-editable colour rule, painters) and
// the widening of columns by coefficients and maxima.
#include <gtest/gtest.h>

#include <functional>

#include "ui/lists/OvInfoColonneClientGraphique.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/lists/TableElargissementsColonnes.h"
#include "ui/vcl/Graphiques.h"

namespace ColonnesClientTest {
using namespace ql;

TTymDrawCellProcObj Rien() { return TTymDrawCellProcObj(); }

void Declarer(TTymStringList& l, const Char* nom, Integer largeur) {
  l.DeclarerColonne(nom, largeur, Rien(), Rien(), Rien(), TTymEditCellProcObj(), u"");
}

TEST(TTableElargissementsColonnes, PartsEtMaxima) {
  TTymStringList l(nullptr);
  for (const Char* nom : {u"A", u"B", u"C"}) Declarer(l, nom, 40);
  {
    TTableElargissementsColonnes t;
    t.DefinirElargissement(u"A", 1, 0);
    t.DefinirElargissement(u"B", 1, 0);
    EXPECT_EQ(t.Elargir(&l, 101), 101);
    EXPECT_EQ(l.LargeurColonneNommee(u"A"), 90);
    EXPECT_EQ(l.LargeurColonneNommee(u"B"), 91);
  }
  // A capped column comes first whatever the order of declaration.
  for (const bool capeeDAbord : {true, false}) {
    TTymStringList m(nullptr);
    Declarer(m, u"A", 0);
    Declarer(m, u"B", 0);
    TTableElargissementsColonnes t;
    if (capeeDAbord) t.DefinirElargissement(u"A", 1, 10);
    t.DefinirElargissement(u"B", 1, 0);
    if (!capeeDAbord) t.DefinirElargissement(u"A", 1, 10);
    EXPECT_EQ(t.Colonne(0).Nom, u"A");
    EXPECT_EQ(t.Elargir(&m, 100), 100);
    EXPECT_EQ(m.LargeurColonneNommee(u"A"), 10);
    EXPECT_EQ(m.LargeurColonneNommee(u"B"), 90);
  }
  // A hidden column takes nothing and does not count; every column capped gives out less.
  {
    TTymStringList m(nullptr);
    for (const Char* nom : {u"A", u"B", u"C"}) Declarer(m, nom, 0);
    m.SetColonneNommeeVisible(u"B", false);
    TTableElargissementsColonnes t;
    t.DefinirElargissement(u"A", 1, 20);
    t.DefinirElargissement(u"B", 5, 0);
    t.DefinirElargissement(u"C", 1, 30);
    t.DefinirElargissement(u"D", 0, 0);  // ignored
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.Elargir(&m, 100), 50);
    EXPECT_EQ(m.LargeurColonneNommee(u"A"), 20);
    EXPECT_EQ(m.LargeurColonneNommee(u"B"), 0);
    EXPECT_EQ(m.LargeurColonneNommee(u"C"), 30);
  }
  // Ordered by priority, ties kept in declaration order, entries without maximum last; the
  // table grows past its first five entries.
  TTableElargissementsColonnes t;
  t.DefinirElargissement(u"sans1", 2, 0);
  t.DefinirElargissement(u"p10", 1, 10);
  t.DefinirElargissement(u"p5", 2, 10);
  t.DefinirElargissement(u"p10bis", 2, 20);
  t.DefinirElargissement(u"sans2", 1, 0);
  t.DefinirElargissement(u"p1", 3, 3);
  std::vector<String> ordre;
  for (Integer i = 0; i < t.Count(); ++i) ordre.push_back(t.Colonne(i).Nom);
  EXPECT_EQ(ordre, (std::vector<String>{u"p1", u"p5", u"p10bis", u"p10", u"sans1", u"sans2"}));
  TTymStringList vide(nullptr);
  EXPECT_EQ(t.Elargir(&vide, 100), 0);
  EXPECT_EQ(TTableElargissementsColonnes().Elargir(&vide, 100), 0);
}

TEST(TOvInfoColonneClientGraphique, EnregistrementsDeParametres) {
  TypeInfosCellule cellule;
  TListTymDrawState etat{TListTymDrawStateItem::gdSelected};
  TOvInfoColonneClientGraphique::InitialiserParametresCellule(cellule, 3, 7, Rect(1, 2, 30, 40), etat);
  EXPECT_EQ(cellule.Col, 3);
  EXPECT_EQ(cellule.Row, 7);
  EXPECT_EQ(cellule.State, etat);
  TRect r;
  TOvInfoColonneClientGraphique::RestituerParametresCellule(r, cellule);
  EXPECT_EQ(r, Rect(1, 2, 30, 40));
  TypeInfosEdition edition;
  TOvInfoColonneClientGraphique::InitialiserParametresEdition(edition, 2, 5, TypeToucheDeValidation::tvFlecheBas,
                                                              true, true);
  EXPECT_TRUE(edition.Trier);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  bool continuer = false;
  TOvInfoColonneClientGraphique::RestituerParametresEdition(touche, continuer, edition);
  EXPECT_EQ(touche, TypeToucheDeValidation::tvFlecheBas);
  EXPECT_TRUE(continuer);
}

// A column whose cells run a painter given by the test.
class TColonneEssai : public TOvInfoColonneSkinnee {
 public:
  using TOvInfoColonneSkinnee::TOvInfoColonneSkinnee;
  std::function<void(TColonneEssai&, const TypeInfosCellule&)> Peintre;
  void DessinerCellule(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override {
    TypeInfosCellule c;
    InitialiserParametresCellule(c, ACol, ARow, ARect, AState);
    if (Peintre) Peintre(*this, c);
  }
};

// Paints the list's visible cells into a bitmap and answers the pixel at (x, y).
TColor PeindreEtLire(TTymStringList& l, Integer x, Integer y) {
  TBitmap b;
  b.SetSize(200, 100);
  l.Peindre(*b.Canvas(), Rect(0, 0, 200, 100));
  return b.Pixel(x, y);
}

TEST(TOvInfoColonneClientGraphique, CouleurNonEditableEtPeintres) {
  TTymStringList l(nullptr);
  auto* col = new TColonneEssai(u"Nom", 80, u"");
  l.AjouterColonne(col);
  l.InitialiserLignes(3, 0, 0);
  l.DefinirTaille(200, 100);
  // Outside a skinned list the non-editable colour is white; the base class's is grey.
  EXPECT_EQ(col->CouleurCelluleNonEditable(), clWhite);
  EXPECT_EQ(TOvInfoColonneClientGraphique(u"x", 1, u"").CouleurCelluleNonEditable(), clGray);
  std::vector<TColor> fonds;
  col->Peintre = [&](TColonneEssai& c, const TypeInfosCellule& cellule) {
    c.TymStringList->Canvas()->Brush.Color = 0x00FF00;
    c.AfficherChaine(cellule, true, u"x", 0);
    fonds.push_back(c.TymStringList->Canvas()->Brush.Color);
  };
  PeindreEtLire(l, 5, 5);
  ASSERT_FALSE(fonds.empty());
  EXPECT_EQ(fonds.front(), clWhite);
  // A selected cell ignores the non-editable colour.
  fonds.clear();
  col->Peintre = [&](TColonneEssai& c, const TypeInfosCellule& cellule) {
    TypeInfosCellule s = cellule;
    s.State.Include(TListTymDrawStateItem::gdSelected);
    c.TymStringList->Canvas()->Brush.Color = 0x00FF00;
    c.AfficherChaine(s, true, u"x", 0);
    fonds.push_back(c.TymStringList->Canvas()->Brush.Color);
  };
  PeindreEtLire(l, 5, 5);
  EXPECT_EQ(fonds.front(), TColor(0x00FF00));
  // A background colour given under a condition is restored afterwards.
  fonds.clear();
  col->Peintre = [&](TColonneEssai& c, const TypeInfosCellule& cellule) {
    c.TymStringList->Canvas()->Brush.Color = 0x0000FF;
    c.AfficherChaineSurFondDeCouleur(cellule, false, 0xFF0000, true, u"", 0, TFontStyles{TFontStyle::fsItalic});
    fonds.push_back(c.TymStringList->Canvas()->Brush.Color);
  };
  // Row 0 holds the titles: the first data cell is row 1.
  const TRect r1 = l.CellRect(0, 1);
  EXPECT_EQ(PeindreEtLire(l, r1.Left + 10, r1.Top + 5), TColor(0xFF0000));
  EXPECT_EQ(fonds.front(), TColor(0x0000FF));
  // A colour swatch and a picture centred in its cell.
  col->Peintre = [&](TColonneEssai& c, const TypeInfosCellule& cellule) { c.AfficherCouleur(cellule, 0x123456); };
  EXPECT_EQ(PeindreEtLire(l, r1.Left + 40, r1.Top + 5), TColor(0x123456));
  TBitmap image;
  image.SetSize(4, 4);
  for (Integer y = 0; y < 4; ++y)
    for (Integer x = 0; x < 4; ++x) image.SetPixel(x, y, 0x0000AA);
  col->Peintre = [&](TColonneEssai& c, const TypeInfosCellule& cellule) {
    c.TymStringList->Canvas()->Brush.Color = clWhite;
    c.AfficherImage(cellule, false, &image);
  };
  TBitmap b;
  b.SetSize(200, 100);
  l.Peindre(*b.Canvas(), Rect(0, 0, 200, 100));
  EXPECT_EQ(b.Pixel(r1.Left + r1.Width() / 2, r1.Top + r1.Height() / 2), TColor(0x0000AA));  // centred
  EXPECT_EQ(b.Pixel(r1.Left + 2, r1.Top + 2), clWhite);
  // Word-wrapped text: one line per row height, down a cell three rows high (the ink of each
  // band read at once, before the next rows paint over it).
  TBitmap grand;
  grand.SetSize(200, 100);
  const Integer hl = l.DefaultRowHeight();
  std::vector<Integer> encres;
  col->Peintre = [&](TColonneEssai& c, const TypeInfosCellule& cellule) {
    if (cellule.Row != 1) return;
    TypeInfosCellule haute = cellule;
    haute.Rect.Bottom = haute.Rect.Top + 3 * hl;
    c.TymStringList->Canvas()->Brush.Color = clWhite;
    c.TymStringList->Canvas()->Font.Style = TFontStyles{TFontStyle::fsBold};
    c.AfficherChaineMultiLigne(haute, false, u"mmmmmm nnnnnn oooooo", 0);
    EXPECT_TRUE(c.TymStringList->Canvas()->Font.Style.Empty());  // regular style
    for (Integer ligne = 0; ligne < 3; ++ligne) {
      Integer n = 0;
      for (Integer y = haute.Rect.Top + ligne * hl; y < haute.Rect.Top + (ligne + 1) * hl; ++y)
        for (Integer x = haute.Rect.Left; x < haute.Rect.Right; ++x)
          if ((grand.Pixel(x, y) & 0xFF) < 0x80) ++n;
      encres.push_back(n);
    }
  };
  l.Peindre(*grand.Canvas(), Rect(0, 0, 200, 100));
  ASSERT_EQ(encres.size(), 3u);
  for (const Integer n : encres) EXPECT_GT(n, 0);

  // Painting outside a list's painting is refused, never a crash.
  TypeInfosCellule c;
  EXPECT_THROW(col->AfficherChaine(c, false, u"x", 0), Exception);
}

}  // namespace ColonnesClientTest
