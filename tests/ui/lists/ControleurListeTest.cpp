// The virtual list without a window: the paint walk over the owner's cursor, selection rules,
// keyboard and type-ahead, request gating, geometry errors, sizing and the drag gestures, driven
// through a recording owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/lists/ControleurListe.h"

namespace ql {
namespace {

using S = TShiftStateItem;

// Records the owner-side events of a list in order, as short texts.
struct TEnregistreur {
  std::vector<std::string> Journal;
  std::vector<bool> RefuserSelection;  // by data-row number
  Integer Dessins = 0;

  static std::string Cellule(TListCoord c) { return std::to_string(c.X) + "," + std::to_string(c.Y); }

  void Brancher(TControleurListe& l) {
    l.SurSauverPointeurs = [this](TObject*) { Journal.push_back("sauver"); };
    l.SurRestaurerPointeurs = [this](TObject*) { Journal.push_back("restaurer"); };
    l.SurAccederAuPremier = [this](TObject*, TListCoord c) {
      Journal.push_back("premier " + Cellule(c));
      return true;
    };
    l.SurAvancer = [this](TObject*, TListCoord c) {
      Journal.push_back("avancer " + Cellule(c));
      return true;
    };
    l.SurSelection = [this](TObject*) { Journal.push_back("selection"); };
    l.SurRequeteSelection = [this](TObject*, TListCoord c) {
      Journal.push_back("requete selection " + Cellule(c));
      const std::size_t n = static_cast<std::size_t>(c.Y);
      return !(n < RefuserSelection.size() && RefuserSelection[n]);
    };
    l.SurRequeteSuppression = [this](TObject*, TListCoord c) {
      Journal.push_back("requete suppression " + Cellule(c));
      return true;
    };
    l.SurSuppression = [this](TObject*) { Journal.push_back("suppression"); };
  }
  Integer Compter(const std::string& debut) const {
    Integer n = 0;
    for (const auto& e : Journal)
      if (e.rfind(debut, 0) == 0) ++n;
    return n;
  }
};

// A list of three 64-pixel columns (one fixed) whose client area shows exactly twenty data rows.
struct TListeEssai : TControleurListe {
  Integer Dessins = 0;
  std::vector<TListCoord> Cellules;
  void DrawCell(Integer ACol, Integer ARow, TRect&, TListTymDrawState) override {
    ++Dessins;
    Cellules.push_back(TListCoord{ACol, ARow});
  }
  explicit TListeEssai(Integer lignes = 1000) {
    SetColCount(3);
    InitialiserLignes(lignes, 0, 0);
    // 3 columns of 65 pixels with their lines, the vertical bar (17) and the border (4).
    DefinirTaille(195 + 17 + 4, 20 * 21 + 4);
  }
};

std::vector<Cardinal> Selection(const TControleurListe& l) {
  std::vector<Cardinal> v;
  for (Cardinal n : l.LignesSelectionnees) v.push_back(n);
  return v;
}

TEST(ControleurListe, ParcoursDePeintureUnePasseParRegion) {
  TListeEssai l;
  TEnregistreur e;
  e.Brancher(l);
  ASSERT_EQ(l.VisibleRowCount(), 20);
  TCanvas c(nullptr);
  l.Peindre(c, Rect(0, 0, 1000, 1000));
  // Left fixed column band, then the scrollable data area: each one save, one first, 19 advances, one restore.
  std::vector<std::string> attendu;
  for (const Integer col : {0, 1}) {
    attendu.push_back("sauver");
    attendu.push_back("premier " + std::to_string(col) + ",1");
    for (Integer r = 2; r <= 20; ++r) attendu.push_back("avancer " + std::to_string(col) + "," + std::to_string(r));
    attendu.push_back("restaurer");
  }
  EXPECT_EQ(e.Journal, attendu);
  EXPECT_EQ(l.Dessins, 3 * 21);  // every visible cell, title row included

  // A paint of one cell still walks every region's rows, but draws one cell.
  e.Journal.clear();
  l.Dessins = 0;
  const TRect cellule = l.CellRect(2, 5);
  l.Peindre(c, cellule);
  EXPECT_EQ(e.Compter("premier"), 2);
  EXPECT_EQ(e.Compter("avancer"), 38);
  EXPECT_EQ(l.Dessins, 1);

  // Scrolled down, rows are visited from the top row.
  l.SetTopRow(500);
  e.Journal.clear();
  l.Peindre(c, Rect(0, 0, 1000, 1000));
  EXPECT_EQ(e.Journal[1], "premier 0,500");
  EXPECT_EQ(e.Journal[20], "avancer 0,519");
}

TEST(ControleurListe, SansLigneDeDonneesAucunEvenement) {
  TListeEssai l;
  TEnregistreur e;
  e.Brancher(l);
  l.InitialiserLignes(0, 0, 0);
  EXPECT_EQ(l.RowCount(), 1);
  TCanvas c(nullptr);
  l.Peindre(c, Rect(0, 0, 1000, 1000));
  EXPECT_TRUE(e.Journal.empty());
  EXPECT_EQ(l.Dessins, 3);
}

TEST(ControleurListe, SelectionALaSouris) {
  TListeEssai l(30);
  TEnregistreur e;
  e.Brancher(l);
  auto clic = [&](Integer ligne, TShiftState s) {
    const TRect r = l.CellRect(1, ligne);
    l.MouseDown(TMouseButton::mbLeft, s, r.Left + 2, r.Top + 2);
    l.MouseUp(TMouseButton::mbLeft, s, r.Left + 2, r.Top + 2);
  };
  clic(3, {});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{3}));
  clic(7, {S::ssCtrl});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{3, 7}));
  // Shift ranges, each row asked; a refused row stays out.
  e.RefuserSelection.assign(20, false);
  e.RefuserSelection[5] = true;
  clic(10, {S::ssShift});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{3, 4, 6, 7, 8, 9, 10}));
  l.ViderSelection();
  l.SelectionnerLigne(3);
  l.SelectionnerLigne(7);
  e.RefuserSelection.clear();
  clic(1, {S::ssShift});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1, 2, 3, 4, 5, 6, 7}));
  clic(7, {S::ssShift});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1, 2, 3, 4, 5, 6, 7}));
  // Ctrl toggles off.
  clic(4, {S::ssCtrl});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1, 2, 3, 5, 6, 7}));

  // Without multiple selection, Ctrl on another row is a plain click; on the selected row it unselects.
  l.SetTymOptions({});
  clic(9, {S::ssCtrl});
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{9}));
  clic(9, {S::ssCtrl});
  EXPECT_TRUE(Selection(l).empty());

  // No selection allowed: nothing selected and the owner is not asked.
  l.SetTymOptions({TTymOption::SansSelection, TTymOption::AvecMultiSelec});
  EXPECT_FALSE(l.ATymOption(TTymOption::AvecMultiSelec));
  e.Journal.clear();
  clic(2, {});
  EXPECT_TRUE(Selection(l).empty());
  EXPECT_EQ(e.Compter("requete selection"), 0);
}

TEST(ControleurListe, Clavier) {
  TListeEssai l(100);
  TEnregistreur e;
  e.Brancher(l);
  auto touche = [&](Word k, TShiftState s = {}) { l.KeyDown(k, s); };
  // Down with an empty selection selects the current row without moving.
  touche(VK_DOWN);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1}));
  EXPECT_EQ(l.Row(), 1);
  touche(VK_DOWN);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{2}));
  EXPECT_EQ(l.Row(), 2);
  touche(VK_UP);
  touche(VK_UP);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1}));
  // Page down by the visible rows; End and Home.
  touche(VK_NEXT);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{21}));
  touche(VK_END);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{100}));
  EXPECT_EQ(l.TopRow(), l.TopLeftMaximal().Y);
  touche(VK_HOME);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1}));
  EXPECT_EQ(l.TopRow(), 1);
  // Ctrl+Down scrolls without selecting.
  touche(VK_DOWN, {S::ssCtrl});
  EXPECT_EQ(l.TopRow(), 2);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{1}));

  // With modification on, the selected row moves but the current cell stays.
  l.SetTymOptions({TTymOption::AvecModification});
  l.SetTopRow(1);
  const Integer col = l.Col(), row = l.Row();
  touche(VK_DOWN);
  touche(VK_DOWN);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{3}));
  EXPECT_EQ(l.Col(), col);
  EXPECT_EQ(l.Row(), row);
}

TEST(ControleurListe, ToucheSuppression) {
  TListeEssai l(20);
  TEnregistreur e;
  e.Brancher(l);
  l.SetTymOptions({TTymOption::AvecSuppression});
  Word k = VK_DELETE;
  l.KeyDown(k, {});
  EXPECT_TRUE(e.Journal.empty());
  l.SelectionnerLigne(9);
  l.SelectionnerLigne(4);
  bool parTouche = false;
  l.SurSuppression = [&](TObject*) { parTouche = l.SuppressionParTouche; };
  k = VK_DELETE;
  l.KeyDown(k, {});
  EXPECT_EQ(e.Journal, (std::vector<std::string>{"requete suppression 1,4"}));
  EXPECT_TRUE(parTouche);
  EXPECT_FALSE(l.SuppressionParTouche);
}

TEST(ControleurListe, RechercheAuClavier) {
  TListeEssai l(50);
  double horloge = 1000.0;
  l.Horloge = [&] { return TDateTime(horloge); };
  std::vector<String> cherches;
  Integer reponse = 12;
  l.SurParseur = [&](TObject*, const String& t) {
    cherches.push_back(t);
    return reponse;
  };
  Char c = u'd';
  l.KeyPress(c);
  horloge += 0.5 / 86400.0;
  c = u'u';
  l.KeyPress(c);
  EXPECT_EQ(cherches, (std::vector<String>{u"d", u"du"}));
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{12}));
  // 1.5 seconds later the second character is searched alone.
  horloge += 1.5 / 86400.0;
  c = u'x';
  l.KeyPress(c);
  EXPECT_EQ(cherches.back(), u"x");
  // A negative answer changes nothing.
  reponse = -1;
  c = u'z';
  l.KeyPress(c);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{12}));
  c = static_cast<Char>(VK_BACK);
  l.KeyPress(c);
  EXPECT_EQ(cherches.back(), u"x");
  // Enter is eaten when editing is possible.
  l.SetTymOptions({TTymOption::AvecCreation});
  c = static_cast<Char>(VK_RETURN);
  l.KeyPress(c);
  EXPECT_EQ(c, 0);
}

TEST(ControleurListe, RequetesSelonOptions) {
  TListeEssai l(10);
  const TListCoord donnee{1, 3}, fixe{0, 3};
  struct Cas {
    TTymOptions options;
    bool creation, modification, suppression, deplacement, selection;
  };
  for (const Cas& k : {Cas{{}, false, false, false, false, true},
                       Cas{{TTymOption::AvecCreation, TTymOption::AvecModification, TTymOption::AvecSuppression,
                            TTymOption::AvecDeplacement},
                           false, true, true, true, true},
                       Cas{{TTymOption::SansSelection}, false, false, false, false, false}}) {
    l.SetTymOptions(k.options);
    EXPECT_EQ(l.RequeteCreation(donnee), k.creation);
    EXPECT_EQ(l.RequeteModification(donnee), k.modification);
    EXPECT_EQ(l.RequeteSuppression(donnee), k.suppression);
    EXPECT_EQ(l.RequeteDeplacement(donnee), k.deplacement);
    EXPECT_EQ(l.RequeteSelection(donnee), k.selection);
    EXPECT_FALSE(l.RequeteSuppression(fixe));
    EXPECT_FALSE(l.RequeteSelection(fixe));
  }
  l.SetTymOptions({TTymOption::AvecCreation});
  EXPECT_TRUE(l.RequeteCreation(TListCoord{1, 0}));
  // While an edit procedure runs, selection is refused after the entry was validated.
  l.SetTymOptions({});
  l.EditionEnCours = true;
  EXPECT_FALSE(l.RequeteSelection(donnee));
}

TEST(ControleurListe, ErreursDeGeometrie) {
  TControleurListe l;
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const EInvalidListOperation& e) {
      return e.Message();
    }
    return String(u"aucune");
  };
  EXPECT_EQ(message([&] { l.SetFixedCols(-1); }), u"Indice de grille hors limites");
  EXPECT_EQ(message([&] { l.SetFixedCols(5); }), u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  EXPECT_EQ(message([&] { l.SetRightFixedCols(4); }), u"aucune");
  EXPECT_EQ(message([&] { l.SetRightFixedCols(5); }), u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  l.SetRightFixedCols(0);
  EXPECT_EQ(message([&] { l.SetFixedRows(6); }), u"Le nombre de lignes fixes doit être inférieur au nombre de lignes");
  EXPECT_EQ(message([&] { l.SetColWidths(5, 10); }), u"Indice de grille hors limites");
  EXPECT_EQ(message([&] { l.MoveCurrent(1, 9, true, false); }), u"Indice de grille hors limites");
  EXPECT_EQ(message([&] { l.DecalerLignesOuColonnes(3, -3, true); }), u"Trop de lignes ou colonnes supprimées");
  // A slot index outside the list, to insert or to remove, changes nothing.
  for (const auto& [index, nombre] : {std::pair{-1, 1}, {-1, -1}, {7, 1}, {6, -1}})
    EXPECT_EQ(message([&] { l.DecalerLignesOuColonnes(index, nombre, true); }), u"Indice de grille hors limites")
        << index << " " << nombre;
  EXPECT_EQ(message([&] { l.DecalerLignesOuColonnes(-1, 1, false); }), u"Indice de grille hors limites");
  // Smaller counts lower the fixed counts; zero columns has none.
  l.SetRightFixedCols(2);
  l.SetColCount(2);
  EXPECT_EQ(l.FixedCols(), 1);
  EXPECT_EQ(l.RightFixedCols(), 0);
  l.SetColCount(0);
  EXPECT_EQ(l.FixedCols(), 0);
  l.SetRowCount(0);
  EXPECT_EQ(l.RowCount(), 1);
  EXPECT_EQ(l.FixedRows(), 1);
  // A creation row needs a fixed row.
  l.SetFixedRows(0);
  l.SetTymOptions({TTymOption::AvecCreation});
  EXPECT_EQ(l.FixedRows(), 1);
  EXPECT_EQ(l.LigneSelectionnee(0), 0u);
  EXPECT_EQ(l.LigneSelectionnee(3), 0u);
}

TEST(ControleurListe, LargeursEtMinimum) {
  TControleurListe l;
  l.SetColCount(3);
  l.SetColWidths(0, 10);
  l.SetColWidths(1, 30);
  Integer changements = 0;
  l.OnColWidthsChanged = [&](TObject*) { ++changements; };
  l.SetDefaultMinColWidth(20);
  EXPECT_EQ(l.GetColWidths(0), 20);
  EXPECT_EQ(l.GetColWidths(1), 30);
  EXPECT_EQ(l.GetColWidths(2), 64);
  EXPECT_EQ(l.ColCount(), 3);
  EXPECT_EQ(changements, 1);
  l.SetColWidths(2, 3);
  EXPECT_EQ(l.GetColWidths(2), 20);
}

TEST(ControleurListe, RedimensionnementALaSouris) {
  TListeEssai l(5);
  TListOptions o = l.Options();
  o.Include(TListOption::goColSizing);
  l.SetOptions(o);
  const TRect titre = l.CellRect(1, 0);
  // 3 pixels left of the right edge with a 1-pixel line starts sizing, 5 pixels does not.
  l.MouseDown(TMouseButton::mbLeft, {}, titre.Right - 5, 5);
  EXPECT_EQ(l.EtatGrille(), TControleurListe::TEtatGrille::gsNormal);
  l.MouseUp(TMouseButton::mbLeft, {}, titre.Right - 5, 5);
  l.MouseDown(TMouseButton::mbLeft, {}, titre.Right - 3, 5);
  EXPECT_EQ(l.EtatGrille(), TControleurListe::TEtatGrille::gsColSizing);
  // Released 1 pixel from the left edge: the width stays.
  l.MouseMove({}, titre.Left + 1 - 3, 5);
  l.MouseUp(TMouseButton::mbLeft, {}, titre.Left + 1 - 3, 5);
  EXPECT_EQ(l.GetColWidths(1), 64);
  // Released 3 pixels from it: the minimum width.
  l.MouseDown(TMouseButton::mbLeft, {}, titre.Right - 3, 5);
  l.MouseMove({}, titre.Left, 5);
  l.MouseUp(TMouseButton::mbLeft, {}, titre.Left, 5);
  EXPECT_EQ(l.GetColWidths(1), 5);
  // A veto keeps the column as it is.
  l.SurColonneRedimensionnable = [](TObject*, Integer) { return false; };
  l.MouseDown(TMouseButton::mbLeft, {}, l.CellRect(1, 0).Right, 5);
  EXPECT_EQ(l.EtatGrille(), TControleurListe::TEtatGrille::gsNormal);
}

TEST(ControleurListe, DeplacementDeColonne) {
  TListeEssai l(5);
  TListOptions o = l.Options();
  o.Include(TListOption::goColMoving);
  l.SetOptions(o);
  l.SetColWidths(1, 40);
  std::vector<std::pair<Integer, Integer>> deplacements;
  struct T : TListeEssai {
    std::vector<std::pair<Integer, Integer>>* D = nullptr;
    void ColumnMoved(Integer a, Integer b) override { D->push_back({a, b}); }
  } t;
  t.D = &deplacements;
  t.SetOptions(o);
  t.SetColWidths(1, 40);
  const TRect r1 = t.CellRect(1, 0), r2 = t.CellRect(2, 0);
  t.MouseDown(TMouseButton::mbLeft, {}, r1.Left + 10, 5);
  EXPECT_EQ(t.EtatGrille(), TControleurListe::TEtatGrille::gsColMoving);
  t.MouseMove({}, r2.Left + 10, 5);
  t.MouseUp(TMouseButton::mbLeft, {}, r2.Left + 10, 5);
  EXPECT_EQ(deplacements, (std::vector<std::pair<Integer, Integer>>{{1, 2}}));
  EXPECT_EQ(t.GetColWidths(2), 40);
  EXPECT_EQ(t.GetColWidths(1), 64);
}

TEST(ControleurListe, MoletteEtBarres) {
  TListeEssai l(100);
  EXPECT_TRUE(l.Barres().Verticale);
  EXPECT_FALSE(l.Barres().Horizontale);
  EXPECT_TRUE(l.Molette(false));
  EXPECT_EQ(l.TopRow(), 1);
  l.Molette(true);
  EXPECT_EQ(l.TopRow(), 2);
  l.MessageDefilement(true, SB_BOTTOM, 0);
  const Integer fin = l.TopRow();
  EXPECT_EQ(fin, 81);
  EXPECT_EQ(l.Barres().PosV, 32767);
  l.Molette(true);
  EXPECT_EQ(l.TopRow(), fin);
  l.MessageDefilement(true, SB_PAGEUP, 0);
  EXPECT_EQ(l.TopRow(), fin - 20);
  l.MessageDefilement(true, SB_THUMBPOSITION, 0);
  EXPECT_EQ(l.TopRow(), 1);
  // Nothing moves while an edit procedure runs.
  l.EditionEnCours = true;
  l.MessageDefilement(true, SB_LINEDOWN, 0);
  EXPECT_FALSE(l.Molette(true));
  EXPECT_EQ(l.TopRow(), 1);
}

// The drag gestures: the timer (or a move over 5 pixels) starts them, the owner may refuse.
struct TListeGeste : TListeEssai {
  TListeGeste() : TListeEssai(20) { SetTymOptions({TTymOption::AvecSuppression, TTymOption::AvecDeplacement}); }
};

TEST(ControleurListe, GlisserPourSupprimer) {
  TListeGeste l;
  TEnregistreur e;
  e.Brancher(l);
  const TRect r = l.CellRect(1, 3);
  const Integer x = r.Left + 5, y = r.Top + 5;
  // A press released without moving starts nothing.
  l.MouseDown(TMouseButton::mbLeft, {}, x, y);
  EXPECT_TRUE(l.MinuterieArmee());
  EXPECT_EQ(l.DelaiMinuterie(), 400);
  EXPECT_EQ(l.ModeEnCours, ModeSuppression);
  l.MouseMove({}, x + 5, y + 5);
  EXPECT_FALSE(l.FantomeAffiche);
  l.MouseUp(TMouseButton::mbLeft, {}, x + 5, y + 5);
  EXPECT_FALSE(l.MinuterieArmee());
  EXPECT_EQ(e.Compter("suppression"), 0);
  EXPECT_EQ(l.ModeEnCours, 0);
  // Moved 6 pixels: the ghost shows (red, 12 spaces), released inside: nothing deleted.
  l.MouseDown(TMouseButton::mbLeft, {}, x, y);
  l.MouseMove({}, x + 6, y);
  ASSERT_TRUE(l.FantomeAffiche);
  EXPECT_EQ(l.Fantome().Chaine, String(12, u' '));
  EXPECT_EQ(l.Fantome().Fond, clNavy);  // inside the client area
  l.MouseMove({}, x, l.HauteurControle() + 30);
  EXPECT_EQ(l.Fantome().Fond, clRed);
  l.MouseUp(TMouseButton::mbLeft, {}, x + 6, y);
  EXPECT_EQ(e.Compter("suppression"), 0);
  EXPECT_FALSE(l.Fantome().Existe);
  // The timer fires, released outside: deleted once.
  l.MouseDown(TMouseButton::mbLeft, {}, x, y);
  l.MinuterieEcoulee();
  EXPECT_TRUE(l.FantomeAffiche);
  l.MouseUp(TMouseButton::mbLeft, {}, -20, y);
  EXPECT_EQ(e.Compter("suppression"), 1);
  // The owner refuses: no ghost, no deletion, the row stays selected.
  l.SurRequeteSuppression = [](TObject*, TListCoord) { return false; };
  l.MouseDown(TMouseButton::mbLeft, {}, x, y);
  l.MinuterieEcoulee();
  EXPECT_FALSE(l.FantomeAffiche);
  l.MouseUp(TMouseButton::mbLeft, {}, -20, y);
  EXPECT_EQ(e.Compter("suppression"), 1);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{3}));
}

TEST(ControleurListe, CtrlAltPourDeplacer) {
  TListeGeste l;
  l.SelectionnerLigne(7);
  std::vector<TPoint> depots;
  l.SurDeplacement = [&](TObject*, TMouseButton, TShiftState, Integer X, Integer Y) { depots.push_back({X, Y}); };
  const TRect r = l.CellRect(1, 3);
  l.MouseDown(TMouseButton::mbLeft, {S::ssCtrl, S::ssAlt}, r.Left + 2, r.Top + 2);
  EXPECT_EQ(l.ModeEnCours, ModeDeplacement);
  EXPECT_EQ(l.DelaiMinuterie(), 10);
  EXPECT_EQ(Selection(l), (std::vector<Cardinal>{7}));
  l.MinuterieEcoulee();
  EXPECT_EQ(l.Fantome().Fond, clNavy);
  l.MouseMove({}, 500, 500);
  EXPECT_EQ(l.Fantome().Fond, clGreen);
  l.MouseUp(TMouseButton::mbLeft, {}, 30, 40);
  EXPECT_EQ(depots, (std::vector<TPoint>{{30, 40}}));
  EXPECT_EQ(l.ModeEnCours, 0);
}

TEST(ControleurListe, MenuContextuelSurLigneSelectionnee) {
  TListeEssai l(10);
  l.SelectionnerLigne(2);
  const TRect r2 = l.CellRect(1, 2), r3 = l.CellRect(1, 3);
  EXPECT_TRUE(l.MenuContextuelPermis(r2.Left + 1, r2.Top + 1));
  EXPECT_FALSE(l.MenuContextuelPermis(r3.Left + 1, r3.Top + 1));
  EXPECT_FALSE(l.MenuContextuelPermis(5, 5));
}

TEST(ControleurListe, FinDeLaSaisieEnCours) {
  struct TSaisie : IControleDynamiqueSaisie {
    HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
    Integer _AddRef() override { return -1; }
    Integer _Release() override { return -1; }
    std::vector<bool> Fins;
    bool Visible = true;
    void Terminer(bool v) override { Fins.push_back(v); }
    bool EstVisible() override { return Visible; }
  } saisie;
  EtatSaisie = 0;
  EXPECT_FALSE(TerminerSaisieEnCours(false));
  EXPECT_EQ(EtatSaisie, 0);
  SaisieEnCours::DefinirControleCourant(&saisie);
  EXPECT_TRUE(TerminerSaisieEnCours(false));
  EXPECT_EQ(EtatSaisie, esValidee | esNavigation | esSortie);
  EtatSaisie = 0;
  EXPECT_TRUE(TerminerSaisieEnCours(true));
  EXPECT_EQ(EtatSaisie, esValidee | esAnnulee);
  // A press on a list first validates the open entry and does nothing else.
  TListeEssai l(10);
  const TRect r = l.CellRect(1, 2);
  l.MouseDown(TMouseButton::mbLeft, {}, r.Left + 1, r.Top + 1);
  EXPECT_EQ(saisie.Fins, (std::vector<bool>{true}));
  EXPECT_TRUE(Selection(l).empty());
  SaisieEnCours::DefinirControleCourant(nullptr);
  // A chained hook sees every call.
  static Integer appels = 0;
  const auto avant = SaisieEnCours::DefinirCrochet(+[](bool) {
    ++appels;
    return false;
  });
  EXPECT_FALSE(TerminerSaisieEnCours(false));
  EXPECT_EQ(appels, 1);
  SaisieEnCours::DefinirCrochet(avant);
  EtatSaisie = 0;
}

TEST(ControleurListe, ColonnesFixesADroite) {
  TListeEssai l(100);
  l.SetColCount(8);
  l.SetRightFixedCols(1);
  // The last column stays glued to the right edge while the others scroll.
  const TRect avant = l.CellRect(7, 3);
  EXPECT_EQ(avant.Right + 1, l.ClientWidth());
  l.SetLeftCol(3);
  EXPECT_EQ(l.CellRect(7, 3), avant);
  EXPECT_EQ(l.MouseCoord(avant.Left + 1, avant.Top + 1), (TListCoord{7, 3}));
}

}  // namespace
}  // namespace ql
