// The named-column list: columns by name (shown, hidden, moved, resized), merged titles, the
// drawing through the descriptors, and the creation and modification loops over edit procedures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QPainter>

#include "platform/rtl/MessageBox.h"
#include "tests/ui/Contraste.h"
#include "ui/CaptureControle.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/Couleurs.h"

namespace ql {
namespace {

using T = TypeToucheDeValidation;

std::vector<String> Affichage(const TTymStringList& l) {
  std::vector<String> v;
  for (Integer p = 1; p <= l.ColCount(); ++p) v.push_back(l.NomColonneAffichee(p));
  return v;
}

struct TListeNoms {
  TTymStringList Liste{nullptr};
  TListeNoms() {
    for (const char16_t* nom : {u"Nom", u"Prenom", u"Classe"})
      Liste.DeclarerColonne(nom, 80, nullptr, nullptr, nullptr, nullptr, u"");
  }
};

TEST(TymStringList, MontrerEtCacherParNom) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  EXPECT_EQ(l.NombreColonnesNommees(), 3);
  l.SetColonneNommeeVisible(u"Prenom", false);
  EXPECT_EQ(l.ColCount(), 2);
  EXPECT_EQ(l.NomColonneAffichee(2), u"Classe");
  EXPECT_EQ(l.PositionAffichageColonne(2), 0);
  l.SetColonneNommeeVisible(u"Prenom", true);
  EXPECT_EQ(Affichage(l), (std::vector<String>{u"Nom", u"Prenom", u"Classe"}));
  l.SetColonneNommeeVisible(u"Nom", false);
  l.SetColonneNommeeVisible(u"Nom", true);
  EXPECT_EQ(l.PositionAffichageColonne(1), 1);
  // A forbidden column is hidden and cannot be shown.
  l.SetColonneNommeeAutorisee(u"Classe", false);
  EXPECT_FALSE(l.ColonneNommeeVisible(u"Classe"));
  l.SetColonneNommeeVisible(u"Classe", true);
  EXPECT_FALSE(l.ColonneNommeeVisible(u"Classe"));
  // Out of range and unknown names.
  EXPECT_EQ(l.NumeroColonne(u"Age"), -1);
  EXPECT_EQ(l.NomColonne(9), u"");
  EXPECT_EQ(l.InfoColonne(0), nullptr);
  EXPECT_EQ(l.PositionColonneNommee(u"Age"), -1);
  EXPECT_FALSE(l.ColonneNommeeVisible(u"Age"));
  EXPECT_EQ(l.LargeurColonneNommee(u"Age"), l.GetColWidths(0));
}

TEST(TymStringList, DeplacerUneColonne) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  l.DeplacerColonne(1, 3);
  EXPECT_EQ(Affichage(l), (std::vector<String>{u"Prenom", u"Classe", u"Nom"}));
  EXPECT_EQ(l.PositionColonne(1), 3);
  l.DeplacerColonneNommee(u"Nom", 1);
  EXPECT_EQ(Affichage(l), (std::vector<String>{u"Nom", u"Prenom", u"Classe"}));
  l.DeplacerColonne(2, 0);
  EXPECT_EQ(l.PositionColonne(2), 2);
  // A hidden column moves in the arrangement and returns at its new place.
  l.SetColonneNommeeVisible(u"Classe", false);
  l.DeplacerColonneNommee(u"Classe", 1);
  l.SetColonneNommeeVisible(u"Classe", true);
  EXPECT_EQ(Affichage(l), (std::vector<String>{u"Classe", u"Nom", u"Prenom"}));
  // Dragged in the grid: the display and the arrangement follow.
  l.ColumnMoved(0, 2);
  EXPECT_EQ(Affichage(l), (std::vector<String>{u"Nom", u"Prenom", u"Classe"}));
  EXPECT_EQ(l.NumeroColonneALaPosition(3), 3);
}

TEST(TymStringList, LargeursEtEcritureEnRetour) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  std::vector<Integer> changees;
  l.SurTailleColonneChangee = [&](TObject*, Integer n) { changees.push_back(n); };
  l.SetLargeurMMColonne(2, 25);
  l.SetLargeurColonne(2, 120);
  EXPECT_EQ(l.GetColWidths(1), 120);
  EXPECT_TRUE(changees.empty());
  // As the mouse does: the grid width goes back to the descriptor.
  l.SetColWidths(1, 70);
  EXPECT_EQ(l.LargeurColonne(2), 70);
  EXPECT_EQ(l.LargeurMMColonne(2), 0);
  EXPECT_EQ(changees, (std::vector<Integer>{2}));
  EXPECT_EQ(l.LargeurColonneNommee(u"Prenom"), 70);
  // A fourth column resets the right fixed columns.
  l.SetRightFixedCols(1);
  l.DeclarerColonne(u"Age", 30, nullptr, nullptr, nullptr, nullptr, u"");
  EXPECT_EQ(l.RightFixedCols(), 0);
  l.InitialiserLignes(0, 0, 0);
  EXPECT_EQ(l.LargeurNecessaire(), 1 + (80 + 1) + (70 + 1) + (80 + 1) + (30 + 1) + 4);
}

TEST(TymStringList, NomsVidesOuEnDouble) {
  std::vector<String> messages;
  const auto avant = MessageBox::DefinirProcedure([&](const TMessageBoxDemande& d) {
    messages.push_back(d.Texte);
    return 1;
  });
  TTymStringList l(nullptr);
  l.DeclarerColonne(u"", 10, nullptr, nullptr, nullptr, nullptr, u"");
  l.DeclarerColonne(u"Nom", 10, nullptr, nullptr, nullptr, nullptr, u"");
  const Integer n = l.DeclarerColonne(u"Nom", 20, nullptr, nullptr, nullptr, nullptr, u"");
  MessageBox::DefinirProcedure(avant);
  EXPECT_EQ(messages, (std::vector<String>{u"ATTENTION : impossible de gérer une colonne nommée '' ",
                                           u"ATTENTION : la colonne nommée 'Nom' existe déjà "}));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(l.NumeroColonne(u"Nom"), 2);
  EXPECT_EQ(l.LargeurColonneNommee(u"Nom"), 10);
}

TEST(TymStringList, TitresFusionnes) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  l.InitialiserLignes(3, 0, 0);
  l.SetFixedRows(2);
  TRect r = Rect(81, 0, 161, 19);
  EXPECT_EQ(l.ZoneTitreFusionnee(u"Prenom", 2, 0, r), 0u);
  EXPECT_EQ(r, Rect(81, 0, 161, 19));
  l.DefinirFusionTitre(u"Nom", 1, 0);
  l.DefinirFusionTitre(u"Prenom", 1, 0);
  EXPECT_EQ(l.ZoneTitreFusionnee(u"Prenom", 2, 0, r), 1u);
  EXPECT_EQ(r, Rect(0, 0, 161, 19));
  r = Rect(0, 0, 80, 19);
  EXPECT_EQ(l.ZoneTitreFusionnee(u"Nom", 1, 0, r), 1u);
  EXPECT_EQ(r, Rect(0, 0, 161, 19));
  // A column without merge spans both title rows.
  r = Rect(162, 0, 242, 19);
  EXPECT_EQ(l.ZoneTitreFusionnee(u"Classe", 3, 0, r), 0u);
  EXPECT_EQ(r, Rect(162, 0, 242, 39));
}

TEST(TymStringList, InfoTitreEtPositionsEnX) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  l.InfoColonne(2)->FDefaultHintCelluleTitre = u"Le prénom";
  l.InfoColonne(3)->FDefaultHintCelluleTitre = u"   ";
  EXPECT_FALSE(l.ColonneAvecInfoTitre(1));
  EXPECT_TRUE(l.ColonneAvecInfoTitre(2));
  EXPECT_FALSE(l.ColonneAvecInfoTitre(3));
  EXPECT_EQ(l.TexteInfoTitre(1, 0), u"Le prénom");
  l.OnTymHint = [](TObject*, Integer c, Integer) { return c == 0 ? String(u"Du nom") : String(); };
  EXPECT_EQ(l.TexteInfoTitre(0, 0), u"Du nom");
  EXPECT_EQ(l.TexteInfoTitre(1, 0), u"Le prénom");
  EXPECT_EQ(l.PositionXColonneNommee(u"Prenom"), 3 + 81);
  EXPECT_EQ(l.NomColonneEnX(-1), u"");
  EXPECT_EQ(l.NomColonneEnX(1), u"Nom");
  EXPECT_EQ(l.NomColonneEnX(2 + 81), u"Prenom");
  EXPECT_EQ(l.NomColonneEnX(5000), u"Classe");
}

struct EArticleDisparu : Exception {
  QL_EXCEPTION(EArticleDisparu, Exception)
};

TEST(TymStringList, ArticleDisparuLaisseUneCelluleVide) {
  TTymStringList l(nullptr);
  l.DeclarerColonne(
      u"Nom", 60, TTymDrawCellProcObj(), TTymDrawCellProcObj(),
      [](TTymStringList*, Integer, Integer r, TRect&, TListTymDrawState) {
        if (r == 2) throw EArticleDisparu(u"disparu");
      },
      TTymEditCellProcObj(), u"");
  l.InitialiserLignes(3, 0, 0);
  l.DefinirTaille(200, 200);
  TCanvas c(nullptr);
  EXPECT_THROW(l.Peindre(c, Rect(0, 0, 200, 200)), EArticleDisparu);
  const auto avant = TymStringList::DefinirTestArticleInexistant(
      +[](const std::exception& e) { return dynamic_cast<const EArticleDisparu*>(&e) != nullptr; });
  EXPECT_NO_THROW(l.Peindre(c, Rect(0, 0, 200, 200)));
  TymStringList::DefinirTestArticleInexistant(avant);
}

// A list of three editable columns whose edit procedures record the grid cell and answer a
// scripted final key.
struct TListeEdition {
  TTymStringList Liste{nullptr};
  std::vector<std::pair<Integer, Integer>> Editees;
  std::vector<T> Touches;  // consumed in order; tvRetour once exhausted
  std::vector<bool> Arrets;
  std::vector<std::string> Journal;
  TListeEdition(bool creation) {
    for (const char16_t* nom : {u"A", u"B", u"C"})
      Liste.DeclarerColonne(nom, 50, TTymDrawCellProcObj(), TTymDrawCellProcObj(), TTymDrawCellProcObj(),
                            [this](TTymStringList*, Integer c, Integer r, T& touche, bool& continuer) {
                              Editees.push_back({c, r});
                              EXPECT_TRUE(Liste.EditionEnCours);
                              const std::size_t i = Editees.size() - 1;
                              touche = i < Touches.size() ? Touches[i] : T::tvRetour;
                              if (i < Arrets.size() && Arrets[i]) continuer = false;
                            },
                            u"");
    Liste.InitialiserLignes(5, 0, 0);
    if (creation) {
      Liste.SetFixedRows(2);
      Liste.SetTymOptions({TTymOption::AvecCreation});
    } else {
      Liste.SetTymOptions({TTymOption::AvecModification});
    }
    Liste.DefinirTaille(400, 300);
    Liste.SurTerminerEdition = [this](TObject*) { Journal.push_back("terminer edition"); };
    Liste.SurModification = [this](TObject*) { Journal.push_back("modification"); };
    Liste.OnDblClick = [this](TObject*) { Journal.push_back("dblclick"); };
  }
  void Presser(Integer col, Integer row, TShiftState s = {}) {
    const TRect r = Liste.CellRect(col, row);
    Liste.MouseDown(TMouseButton::mbLeft, s, r.Left + 3, r.Top + 3);
  }
};

TEST(TymStringList, CreationSelonLOrdreDEdition) {
  TListeEdition t(true);
  t.Liste.SetOrdreEdition(3, 1);
  t.Liste.SetOrdreEdition(1, 2);
  t.Liste.SetOrdreEdition(2, 3);
  Integer creations = 0;
  t.Liste.SurTerminerCreation = [&](TObject*) {
    ++creations;
    return creations < 2;  // a second record, then stop
  };
  t.Presser(0, 1);
  EXPECT_EQ(t.Editees, (std::vector<std::pair<Integer, Integer>>{{2, 1}, {0, 1}, {1, 1}, {2, 1}, {0, 1}, {1, 1}}));
  EXPECT_EQ(creations, 2);
  EXPECT_EQ(t.Journal, (std::vector<std::string>{"terminer edition"}));
  EXPECT_EQ(t.Liste.ModeEnCours, 0);
  EXPECT_FALSE(t.Liste.Options().Contains(TListOption::goEditing));
  EXPECT_FALSE(t.Liste.EditionEnCours);
}

TEST(TymStringList, CreationSautDesColonnesNonEditables) {
  TListeEdition t(true);
  t.Liste.SetColonneEditable(1, false);
  t.Liste.SetColonneEditable(3, false);
  t.Liste.SurTerminerCreation = [](TObject*) { return false; };
  // Tab re-edits the same column with the default step, Enter moves on.
  t.Touches = {T::tvTabulationAvant, T::tvRetour};
  t.Presser(1, 1);
  EXPECT_EQ(t.Editees, (std::vector<std::pair<Integer, Integer>>{{1, 1}, {1, 1}}));
  // No editable shown column: the creation ends at once.
  TListeEdition u(true);
  for (Integer n = 1; n <= 3; ++n) u.Liste.SetColonneEditable(n, false);
  u.Presser(0, 1);
  EXPECT_TRUE(u.Editees.empty());
  EXPECT_EQ(u.Journal, (std::vector<std::string>{"terminer edition"}));
  // A continuation handler that never moves over a skipped column still ends.
  TListeEdition w(true);
  w.Liste.SetColonneEditable(2, false);
  w.Liste.SurContinuerEdition = [](TObject*, TListCoord, T, TListCoord& pas) { pas = TListCoord{0, 0}; };
  w.Arrets = {true};
  w.Presser(0, 1);
  EXPECT_EQ(w.Editees.size(), 1u);
}

TEST(TymStringList, ModificationParDoubleClic) {
  // Down in the last data row stops the loop.
  TListeEdition t(false);
  t.Touches = {T::tvFlecheBas, T::tvFlecheBas};
  t.Presser(1, 4, {TShiftStateItem::ssDouble});
  EXPECT_EQ(t.Editees, (std::vector<std::pair<Integer, Integer>>{{1, 4}, {1, 5}}));
  EXPECT_EQ(t.Journal, (std::vector<std::string>{"modification", "terminer edition", "dblclick"}));
  EXPECT_EQ(t.Liste.LignesSelectionnees.GetItem(0), 5u);
  // Tab skips the read-only column between.
  TListeEdition u(false);
  u.Liste.SetColonneEditable(2, false);
  u.Touches = {T::tvTabulationAvant};
  u.Arrets = {false, true};
  u.Presser(0, 2, {TShiftStateItem::ssDouble});
  EXPECT_EQ(u.Editees, (std::vector<std::pair<Integer, Integer>>{{0, 2}, {2, 2}}));
  // A read-only column: the modification fires, nothing is edited.
  TListeEdition w(false);
  w.Liste.SetColonneEditable(1, false);
  w.Presser(0, 2, {TShiftStateItem::ssDouble});
  EXPECT_TRUE(w.Editees.empty());
  EXPECT_EQ(w.Journal, (std::vector<std::string>{"modification", "dblclick"}));
  EXPECT_EQ(w.Liste.ModeEnCours, 0);
}

TEST(TymStringList, LignesGrisesSurFondArgent) {
  TTymStringList l(nullptr);
  l.DeclarerColonne(u"A", 60, nullptr, nullptr, nullptr, nullptr, u"");
  l.DeclarerColonne(u"B", 60, nullptr, nullptr, nullptr, nullptr, u"");
  l.InitialiserLignes(5, 0, 0);
  l.SetBounds(0, 0, 200, 150);
  l.RecevoirTaille(200, 150);
  QImage image(200, 150, QImage::Format_ARGB32);
  auto ligne = [&] {
    QPainter p(&image);
    l.RecevoirPeinture(&p, Rect(0, 0, 200, 150));
    p.end();
    return image.pixelColor(60, 40).rgb() & 0xFFFFFF;
  };
  l.Color = clSilver;
  EXPECT_EQ(ligne(), 0x808080u);
  l.Color = clWhite;
  EXPECT_EQ(ligne(), 0xC0C0C0u);
}

// The relief of the fixed cells: a highlight line up the left edge and along the top of the first
// cell of each fixed region (of every fixed cell with fixed vertical lines), only the top line,
// reaching one pixel left, elsewhere; none in the data area, in the creation row, without the
// 3-D look or without the default drawing.
TEST(TymStringList, ReliefDesCellulesFixes) {
  struct TCas {
    const char* Nom;
    bool LignesVerticalesFixes, Ctl3D, DessinParDefaut;
  };
  const TColor clair = Couleurs::ColorToRGB(clBtnHighlight);
  for (const TCas& cas : {TCas{"sans lignes verticales", false, true, true}, TCas{"avec lignes verticales", true, true, true},
                          TCas{"sans 3-D", false, false, true}, TCas{"sans dessin par defaut", false, true, false}}) {
    SCOPED_TRACE(cas.Nom);
    TTymStringList l(nullptr);
    for (const char16_t* nom : {u"A", u"B", u"C", u"D"}) l.DeclarerColonne(nom, 50, nullptr, nullptr, nullptr, nullptr, u"");
    l.SetTymOptions(TTymOptions{TTymOption::AvecCreation});
    l.InitialiserLignes(4, 0, 0);
    l.SetFixedRows(2);
    l.SetFixedCols(1);
    l.SetOptions(cas.LignesVerticalesFixes
                     ? TListOptions{TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                                    TListOption::goHorzLine}
                     : TListOptions{TListOption::goFixedHorzLine, TListOption::goVertLine, TListOption::goHorzLine});
    l.Ctl3D = cas.Ctl3D;
    l.DefaulTTymDrawing = cas.DessinParDefaut;
    l.Color = clYellow;
    l.SetFixedColor(clGray);
    l.SetBounds(0, 0, 260, 200);
    l.RecevoirTaille(260, 200);
    QImage image(260, 200, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
      QPainter p(&image);
      l.RecevoirPeinture(&p, Rect(0, 0, 260, 200));
    }
    auto pixel = [&](Integer x, Integer y) {
      const QColor q = image.pixelColor(x, y);
      return static_cast<TColor>(q.red() | (q.green() << 8) | (q.blue() << 16));
    };
    // Left edge (a few pixels down) and top edge (a few pixels right) of a cell.
    auto gauche = [&](Integer c, Integer r) { return pixel(l.CellRect(c, r).Left, l.CellRect(c, r).Top + 5) == clair; };
    auto haut = [&](Integer c, Integer r) { return pixel(l.CellRect(c, r).Left + 5, l.CellRect(c, r).Top) == clair; };
    auto avant = [&](Integer c, Integer r) { return pixel(l.CellRect(c, r).Left - 1, l.CellRect(c, r).Top) == clair; };
    const bool relief = cas.Ctl3D && cas.DessinParDefaut;
    // Title row: corner cell and first title cell start their regions; the third is inside one.
    EXPECT_EQ(gauche(0, 0), relief);
    EXPECT_EQ(haut(0, 0), relief);
    EXPECT_EQ(gauche(1, 0), relief);
    EXPECT_EQ(haut(1, 0), relief);
    EXPECT_EQ(gauche(2, 0), relief && cas.LignesVerticalesFixes);
    EXPECT_EQ(haut(2, 0), relief);
    EXPECT_EQ(avant(2, 0), relief);
    // The fixed column of a data row starts its region.
    EXPECT_EQ(gauche(0, 3), relief);
    EXPECT_EQ(haut(0, 3), relief);
    // Neither the creation row nor the data area.
    EXPECT_FALSE(gauche(0, 1));
    EXPECT_FALSE(haut(0, 1));
    EXPECT_FALSE(gauche(2, 1));
    EXPECT_FALSE(gauche(2, 3));
    EXPECT_FALSE(haut(2, 3));
    if (cas.DessinParDefaut) {
      EXPECT_EQ(pixel(l.CellRect(2, 3).Left + 5, l.CellRect(2, 3).Top + 5), clYellow);
      EXPECT_EQ(pixel(l.CellRect(2, 0).Left + 5, l.CellRect(2, 0).Top + 5), Couleurs::ColorToRGB(clGray));
    }
  }
}

TEST(TymStringList, ClavierEtMoletteParLaFenetre) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  l.InitialiserLignes(100, 0, 0);
  l.SetBounds(0, 0, 260, 200);
  l.RecevoirTaille(260, 200);
  auto touche = [&](int cle, const QString& texte = QString()) {
    QKeyEvent e(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(l.Widget(), &e);
  };
  touche(Qt::Key_Down);
  touche(Qt::Key_Down);
  EXPECT_EQ(l.LigneSelectionnee(1), 2u);
  std::vector<String> cherches;
  l.SurParseur = [&](TObject*, const String& s) {
    cherches.push_back(s);
    return 40;
  };
  touche(Qt::Key_M, QStringLiteral("m"));
  EXPECT_EQ(cherches, (std::vector<String>{u"m"}));
  EXPECT_EQ(l.LigneSelectionnee(1), 40u);
  EXPECT_GT(l.TopRow(), 1);
  const Integer haut = l.TopRow();
  QWheelEvent molette(QPointF(10, 30), l.Widget()->mapToGlobal(QPointF(10, 30)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(l.Widget(), &molette);
  EXPECT_EQ(l.TopRow(), haut + 1);
  EXPECT_EQ(l.LigneSelectionnee(1), 40u);
}

TEST(TymStringList, LibelleDeCreation) {
  TTymStringList l(nullptr);
  l.DeclarerColonne(u"A", 100, nullptr, nullptr, nullptr, nullptr, u"");
  l.InitialiserLignes(3, 0, 0);
  l.SetFixedRows(2);
  l.SetTymOptions({TTymOption::AvecCreation});
  l.SetCreateBitmap(TCreateBitmap::cbNone);
  l.DefinirTaille(104, 100);
  TCanvas c(nullptr);
  TRect r;
  EXPECT_EQ(l.TexteCreation(c, r), u"");
  l.LibelleCreationCourt = u"Créer";
  l.LibelleCreationLong = u"Créer un nouvel élève dans la classe";
  EXPECT_EQ(l.TexteCreation(c, r), u"< Créer >");
  l.LibelleCreationLong = u"Créer un";
  EXPECT_EQ(l.TexteCreation(c, r), u"< Créer un >");
}

TEST(TymStringList, InfoTitreAuClicDroit) {
  TListeNoms t;
  TTymStringList& l = t.Liste;
  l.InitialiserLignes(5, 0, 0);
  l.DefinirTaille(300, 200);
  l.ShowTymHint = true;
  l.InfoColonne(2)->FDefaultHintCelluleTitre = u"Le prénom de l'élève";
  // No hint text: nothing shown, nothing captured.
  const TRect nom = l.CellRect(0, 0), prenom = l.CellRect(1, 0);
  l.MouseDown(TMouseButton::mbRight, {}, nom.Left + 2, nom.Top + 2);
  EXPECT_FALSE(l.InfoTitreAffichee);
  EXPECT_FALSE(l.Fantome().Existe);
  l.MouseDown(TMouseButton::mbRight, {}, prenom.Left + 2, prenom.Top + 2);
  EXPECT_TRUE(l.InfoTitreAffichee);
  EXPECT_EQ(l.Fantome().Chaine, u"Le prénom de l'élève");
  EXPECT_EQ(l.Fantome().Fond, 0xE1FFFF);
  // A left press while it shows is ignored; releasing the right button frees it.
  l.MouseDown(TMouseButton::mbLeft, {}, l.CellRect(1, 2).Left + 2, l.CellRect(1, 2).Top + 2);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  l.MouseUp(TMouseButton::mbRight, {}, prenom.Left + 2, prenom.Top + 2);
  EXPECT_FALSE(l.InfoTitreAffichee);
  EXPECT_FALSE(l.Fantome().Existe);
}

TEST(TymStringList, CaptureAvecLigneDeCreationEtSelection) {
  TTymStringList l(nullptr);
  const std::vector<std::u16string> noms{u"Dupont", u"Martin", u"Durand", u"Petit", u"Leroy", u"Moreau"};
  Integer curseur = 0;
  l.SurAccederAuPremier = [&](TObject*, TListCoord c) {
    curseur = c.Y - l.FixedRows();
    return true;
  };
  l.SurAvancer = [&](TObject*, TListCoord) {
    ++curseur;
    return true;
  };
  auto titre = [](TTymStringList* s, Integer c, Integer, TRect& r, TListTymDrawState) {
    s->Canvas()->DrawText(s->NomColonneAffichee(c + 1), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  };
  l.DeclarerColonne(u"Nom", 110, titre, TTymDrawCellProcObj(),
                    [&](TTymStringList* s, Integer, Integer, TRect& r, TListTymDrawState) {
                      TRect t = r;
                      t.Left += 3;
                      s->Canvas()->DrawText(noms[static_cast<std::size_t>(curseur) % noms.size()], t,
                                            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                    },
                    TTymEditCellProcObj(), u"");
  l.DeclarerColonne(u"Classe", 70, titre, TTymDrawCellProcObj(),
                    [&](TTymStringList* s, Integer, Integer, TRect& r, TListTymDrawState) {
                      s->Canvas()->DrawText(String(u"3e") + static_cast<Char>(u'A' + curseur % 4), r,
                                            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                    },
                    TTymEditCellProcObj(), u"");
  l.InitialiserLignes(40, 0, 0);
  l.SetFixedRows(2);
  l.SetTymOptions({TTymOption::AvecCreation, TTymOption::AvecMultiSelec});
  l.ModeSkinne = true;
  l.SetCouleurSelection(0xC08040);
  l.SetCouleurFond(0xF0F0F0);
  l.LibelleCreationCourt = u"Créer";
  l.LibelleCreationLong = u"Créer un élève";
  l.SetBounds(0, 0, 230, 200);
  l.SelectionnerLigne(2);
  l.SelectionnerLigne(3);
  l.Widget()->show();
  essais::EnregistrerCapture(l, "liste_creation_selection");
  EXPECT_EQ(l.Barres().Verticale, true);
  // The captions read: a title, the creation row, a plain row and a selected one.
  const QImage image = l.Widget()->grab().toImage();
  TCanvas mesure(nullptr);
  mesure.Font = l.Font();
  const auto legende = [&](Integer ACol, Integer ARow, StringView ATexte, bool ACentre, const char* ANom) {
    const QWidget* surface = l.Surface();
    const TRect r = l.CellRect(ACol, ARow);
    const Integer w = mesure.TextWidth(ATexte), h = mesure.TextHeight(ATexte);
    const Integer gauche = ACentre ? r.Left + (r.Width() - w) / 2 : r.Left + 3;
    const QPoint o = surface->mapTo(l.Widget(), QPoint(gauche, r.Top + (r.Height() - h) / 2 + 2));
    essais::AttendreLisible(image, QRect(o.x(), o.y(), w, h - 4), ANom);
  };
  legende(0, 0, u"Nom", true, "titre");
  legende(0, 2, u"Dupont", false, "ligne");
  legende(0, 3, u"Martin", false, "ligne choisie");
  legende(1, 3, u"3eB", true, "ligne choisie, classe");
}

}  // namespace
}  // namespace ql
