#include "ui/lists/ControleurListe.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/BoucleEvenements.h"
#include "ui/lists/EcritureCellules.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

TShiftState EtatTouchesListe;
Byte EtatSaisie = 0;

namespace ControleurListeDetail {

constexpr Integer TailleMaxTableau = 134217725;

[[noreturn]] void ErreurGrille(const char16_t* AMessage) { throw EInvalidListOperation(String(AMessage)); }

Integer MulDivListe(Integer a, Integer b, Integer c) {
  if (c == 0) return -1;
  const long long p = static_cast<long long>(a) * b;
  // Rounded to the nearest, halves away from zero, as the system's MulDiv.
  const long long q = (p >= 0) == (c > 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                           : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
  return static_cast<Integer>(q);
}

bool Intersecte(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool AvecShift(TShiftState s, TShiftStateItem i) { return s.Contains(i); }

}  // namespace ControleurListeDetail

using namespace ControleurListeDetail;

// ---- the entry in progress ----

namespace SaisieEnCours {

namespace {
IPtr<IControleDynamiqueSaisie>& Courant() {
  static IPtr<IControleDynamiqueSaisie> c;
  return c;
}
TCrochetFinSaisie& Crochet() {
  static TCrochetFinSaisie c = &CrochetParDefaut;
  return c;
}
}  // namespace

bool CelluleEnEdition = false;

IControleDynamiqueSaisie* ControleCourant() { return Courant().get(); }

void DefinirControleCourant(IControleDynamiqueSaisie* AControle) { Courant() = AControle; }

TCrochetFinSaisie DefinirCrochet(TCrochetFinSaisie ACrochet) {
  const TCrochetFinSaisie avant = Crochet();
  Crochet() = ACrochet ? ACrochet : &CrochetParDefaut;
  return avant;
}

bool CrochetParDefaut(bool) {
  IControleDynamiqueSaisie* c = ControleCourant();
  return c && c->EstVisible();
}

}  // namespace SaisieEnCours

bool TerminerSaisieEnCours(bool AAnnuler) {
  const bool ouverte = SaisieEnCours::Crochet()(AAnnuler);
  if (ouverte) {
    EtatSaisie |= esValidee;
    EtatSaisie |= AAnnuler ? esAnnulee : static_cast<Byte>(esNavigation | esSortie);
  }
  return ouverte;
}

// ---- construction and geometry ----

TControleurListe::TControleurListe() {
  ReinitialiserCourant();
  InstantDerniereTouche = BoucleEvenements::Maintenant();
  FLargeur = FDefaultColWidth * FColCount;
  FHauteur = FDefaultRowHeight * FRowCount;
}

TControleurListe::~TControleurListe() = default;

TDateTime TControleurListe::Maintenant() const { return Horloge ? Horloge() : BoucleEvenements::Maintenant(); }

void TControleurListe::DefinirTaille(Integer ALargeur, Integer AHauteur) {
  if (ALargeur == FLargeur && AHauteur == FHauteur) return;
  FLargeur = ALargeur;
  FHauteur = AHauteur;
  ActualiserBarres();
  InvaliderTout();
}

Integer TControleurListe::ClientWidth() const {
  const Integer bord = FBorderStyle == TBorderStyle::bsSingle ? 4 : 0;
  return std::max(0, FLargeur - bord - (FBarres.Verticale ? LargeurBarreSysteme : 0));
}

Integer TControleurListe::ClientHeight() const {
  const Integer bord = FBorderStyle == TBorderStyle::bsSingle ? 4 : 0;
  return std::max(0, FHauteur - bord - (FBarres.Horizontale ? LargeurBarreSysteme : 0));
}

Integer TControleurListe::LargeurLigneEffective(bool AVerticale) const {
  if (AVerticale)
    return FOptions.Contains(TListOption::goFixedVertLine) || FOptions.Contains(TListOption::goVertLine)
               ? FListLineWidth : 0;
  return FOptions.Contains(TListOption::goFixedHorzLine) || FOptions.Contains(TListOption::goHorzLine)
             ? FListLineWidth : 0;
}

TControleurListe::TAxe TControleurListe::AxeHorizontal() const {
  TAxe a;
  a.LigneEffective = LargeurLigneEffective(true);
  a.Nombre = FColCount;
  a.Fixes = FFixedCols;
  a.Premiere = FTopLeft.X;
  for (Integer i = 0; i < FFixedCols; ++i) a.LimiteFixe += GetColWidths(i) + a.LigneEffective;
  a.Etendue = ClientWidth();
  a.LimiteDroite = a.Etendue + (ModeSkinne ? a.LigneEffective : 0);
  for (Integer i = FColCount - 1; i >= FColCount - FRightFixedCols && i >= 0; --i) {
    const Integer t = GetColWidths(i) + a.LigneEffective;
    if (a.LimiteDroite - t < a.LimiteFixe) break;
    a.LimiteDroite -= t;
    ++a.FixesDroite;
  }
  Integer x = a.LimiteFixe - (FColCount == 1 ? FDecalageColonne : 0);
  a.LimiteGrille = x;
  a.DerniereComplete = FTopLeft.X - 1;
  for (Integer c = FTopLeft.X; c < FColCount - FRightFixedCols && x < a.LimiteDroite; ++c) {
    const Integer w = GetColWidths(c);
    if (x + w <= a.LimiteDroite) a.DerniereComplete = c;
    x += w + a.LigneEffective;
    a.LimiteGrille = x;
  }
  return a;
}

TControleurListe::TAxe TControleurListe::AxeVertical() const {
  TAxe a;
  a.LigneEffective = LargeurLigneEffective(false);
  a.Nombre = FRowCount;
  a.Fixes = FFixedRows;
  a.Premiere = FTopLeft.Y;
  for (Integer i = 0; i < FFixedRows; ++i) a.LimiteFixe += GetRowHeights(i) + a.LigneEffective;
  a.Etendue = ClientHeight();
  a.LimiteDroite = a.Etendue;
  Integer y = a.LimiteFixe;
  a.LimiteGrille = y;
  a.DerniereComplete = FTopLeft.Y - 1;
  for (Integer r = FTopLeft.Y; r < FRowCount && y < a.Etendue; ++r) {
    const Integer h = GetRowHeights(r);
    if (y + h <= a.Etendue) a.DerniereComplete = r;
    y += h + a.LigneEffective;
    a.LimiteGrille = y;
  }
  return a;
}

Integer TControleurListe::VisibleColCount() const {
  const TAxe a = AxeHorizontal();
  return std::max(0, a.DerniereComplete - FTopLeft.X + 1);
}

Integer TControleurListe::VisibleRowCount() const {
  const TAxe a = AxeVertical();
  return std::max(0, a.DerniereComplete - FTopLeft.Y + 1);
}

Integer TControleurListe::DernierePageLignes() const { return std::max(1, VisibleRowCount()); }

Integer TControleurListe::GetColWidths(Integer i) const {
  return i >= 0 && i < static_cast<Integer>(FColWidths.size()) ? FColWidths[static_cast<std::size_t>(i)]
                                                                : FDefaultColWidth;
}

Integer TControleurListe::GetRowHeights(Integer i) const {
  return i >= 0 && i < static_cast<Integer>(FRowHeights.size()) ? FRowHeights[static_cast<std::size_t>(i)]
                                                                 : FDefaultRowHeight;
}

Integer TControleurListe::XColonne(Integer ACol) const {
  if (ACol < 0 || ACol >= FColCount) return -1;
  const TAxe a = AxeHorizontal();
  Integer x = 0;
  if (ACol < FFixedCols) {
    for (Integer i = 0; i < ACol; ++i) x += GetColWidths(i) + a.LigneEffective;
    return x;
  }
  if (ACol >= FColCount - FRightFixedCols) {
    const Integer premiere = FColCount - a.FixesDroite;
    if (ACol < premiere) return -1;
    x = a.LimiteDroite;
    for (Integer i = premiere; i < ACol; ++i) x += GetColWidths(i) + a.LigneEffective;
    return x;
  }
  if (ACol < FTopLeft.X) return -1;
  x = a.LimiteFixe - (FColCount == 1 ? FDecalageColonne : 0);
  for (Integer i = FTopLeft.X; i < ACol; ++i) {
    x += GetColWidths(i) + a.LigneEffective;
    if (x >= a.LimiteDroite) return -1;
  }
  return x < a.LimiteDroite ? x : -1;
}

Integer TControleurListe::YLigne(Integer ARow) const {
  if (ARow < 0 || ARow >= FRowCount) return -1;
  const Integer l = LargeurLigneEffective(false);
  Integer y = 0;
  if (ARow < FFixedRows) {
    for (Integer i = 0; i < ARow; ++i) y += GetRowHeights(i) + l;
    return y;
  }
  if (ARow < FTopLeft.Y) return -1;
  const Integer h = ClientHeight();
  for (Integer i = 0; i < FFixedRows; ++i) y += GetRowHeights(i) + l;
  for (Integer i = FTopLeft.Y; i < ARow; ++i) {
    y += GetRowHeights(i) + l;
    if (y >= h) return -1;
  }
  return y < h ? y : -1;
}

TRect TControleurListe::CellRect(Integer ACol, Integer ARow) const {
  const Integer x = XColonne(ACol);
  const Integer y = YLigne(ARow);
  if (x < 0 || y < 0) return TRect{};
  return Rect(x, y, x + GetColWidths(ACol), y + GetRowHeights(ARow));
}

TListCoord TControleurListe::MouseCoord(Integer X, Integer Y) const {
  const TAxe h = AxeHorizontal();
  const TAxe v = AxeVertical();
  auto chercher = [&](Integer p, Integer debut, Integer fin, Integer depart, Integer ligne, bool colonnes) {
    Integer x = depart;
    for (Integer i = debut; i < fin; ++i) {
      const Integer suivant = x + TailleCellule(colonnes, i) + ligne;
      if (p >= x && p < suivant) return i;
      x = suivant;
    }
    return -1;
  };
  Integer c = -1;
  if (X >= 0 && X < h.LimiteFixe)
    c = chercher(X, 0, FFixedCols, 0, h.LigneEffective, true);
  else if (X >= h.LimiteDroite && h.FixesDroite > 0)
    c = chercher(X, FColCount - h.FixesDroite, FColCount, h.LimiteDroite, h.LigneEffective, true);
  else if (X >= h.LimiteFixe && X < h.LimiteDroite)
    c = chercher(X, FTopLeft.X, FColCount - FRightFixedCols, h.LimiteFixe - (FColCount == 1 ? FDecalageColonne : 0),
                 h.LigneEffective, true);
  Integer r = -1;
  if (Y >= 0 && Y < v.LimiteFixe)
    r = chercher(Y, 0, FFixedRows, 0, v.LigneEffective, false);
  else if (Y >= v.LimiteFixe && Y < v.Etendue)
    r = chercher(Y, FTopLeft.Y, FRowCount, v.LimiteFixe, v.LigneEffective, false);
  if (c < 0 || r < 0) return TListCoord{-1, -1};
  return TListCoord{c, r};
}

TListCoord TControleurListe::TopLeftMaximal() const {
  const TAxe h = AxeHorizontal();
  const TAxe v = AxeVertical();
  TListCoord m{FFixedCols, FFixedRows};
  Integer reste = h.LimiteDroite - h.LimiteFixe;
  for (Integer c = FColCount - FRightFixedCols - 1; c >= FFixedCols; --c) {
    reste -= GetColWidths(c) + h.LigneEffective;
    if (reste + h.LigneEffective < 0) break;
    m.X = c;
  }
  reste = v.Etendue - v.LimiteFixe;
  for (Integer r = FRowCount - 1; r >= FFixedRows; --r) {
    reste -= GetRowHeights(r) + v.LigneEffective;
    if (reste + v.LigneEffective < 0) break;
    m.Y = r;
  }
  m.X = std::max(m.X, FFixedCols);
  m.Y = std::max(m.Y, FFixedRows);
  return m;
}

// ---- properties ----

void TControleurListe::ReinitialiserCourant() {
  FCourant = FAncre = FTopLeft = TListCoord{FFixedCols, FFixedRows};
}

void TControleurListe::ChangerTailles(Integer ACols, Integer ARows) {
  const Integer ancienC = FColCount, ancienR = FRowCount;
  if (ACols > TailleMaxTableau || ARows > TailleMaxTableau) ErreurGrille(u"Grille trop grande pour l'opération");
  if (ACols < 0 || ARows < 0) ErreurGrille(u"Trop de lignes ou colonnes supprimées");
  FColCount = ACols;
  FRowCount = ARows;
  if (!FColWidths.empty()) FColWidths.resize(static_cast<std::size_t>(ACols), FDefaultColWidth);
  if (!FRowHeights.empty()) FRowHeights.resize(static_cast<std::size_t>(ARows), FDefaultRowHeight);
  SizeChanged(ancienC, ancienR);
  // The current and top-left cells stay inside the grid.
  auto borner = [&](TListCoord& c) {
    c.X = std::clamp(c.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
    c.Y = std::clamp(c.Y, FFixedRows, std::max(FFixedRows, FRowCount - 1));
  };
  borner(FCourant);
  borner(FAncre);
  ActualiserBarres();
  const TListCoord m = TopLeftMaximal();
  FTopLeft.X = std::clamp(FTopLeft.X, FFixedCols, std::max(FFixedCols, m.X));
  FTopLeft.Y = std::clamp(FTopLeft.Y, FFixedRows, std::max(FFixedRows, m.Y));
  ActualiserBarres();
  InvaliderTout();
}

void TControleurListe::SetColCount(Integer AValeur) {
  if (AValeur == FColCount) return;
  if (AValeur < 0) ErreurGrille(u"Indice de grille hors limites");
  if (AValeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  } else if (FFixedCols + FRightFixedCols >= AValeur) {
    FFixedCols = std::min(FFixedCols, AValeur - 1);
    FRightFixedCols = 0;
  }
  ChangerTailles(AValeur, FRowCount);
}

void TControleurListe::SetRowCount(Integer AValeur) {
  AValeur = std::max(AValeur, 1);
  if (FFixedRows > AValeur) FFixedRows = AValeur;
  if (AValeur != FRowCount) ChangerTailles(FColCount, AValeur);
  RowCountChanged();
}

void TControleurListe::SetFixedCols(Integer AValeur) {
  if (AValeur < 0) ErreurGrille(u"Indice de grille hors limites");
  if (AValeur + FRightFixedCols >= FColCount)
    ErreurGrille(u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  FFixedCols = AValeur;
  VerifierFixes();
}

void TControleurListe::SetRightFixedCols(Integer AValeur) {
  if (AValeur < 0) ErreurGrille(u"Indice de grille hors limites");
  if (FFixedCols + AValeur > FColCount)
    ErreurGrille(u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  FRightFixedCols = AValeur;
  VerifierFixes();
}

void TControleurListe::SetFixedRows(Integer AValeur) {
  if (AValeur < 0) ErreurGrille(u"Indice de grille hors limites");
  if (AValeur > FRowCount) ErreurGrille(u"Le nombre de lignes fixes doit être inférieur au nombre de lignes");
  FFixedRows = AValeur;
  VerifierFixes();
}

void TControleurListe::VerifierFixes() {
  ReinitialiserCourant();
  ActualiserBarres();
  FantomeLiberer();
  InvaliderTout();
}

void TControleurListe::SetDefaultColWidth(Integer AValeur) {
  FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
  FColWidths.clear();
  InvaliderTout();
  ColWidthsChanged();
}

void TControleurListe::SetDefaultRowHeight(Integer AValeur) {
  FDefaultRowHeight = AValeur;
  FRowHeights.clear();
  InvaliderTout();
  RowHeightsChanged();
}

void TControleurListe::SetDefaultMinColWidth(Integer AValeur) {
  if (AValeur == FDefaultMinColWidth) return;
  FDefaultMinColWidth = AValeur;
  if (FDefaultColWidth < AValeur) FDefaultColWidth = AValeur;
  if (FColWidths.empty()) FColWidths.assign(static_cast<std::size_t>(FColCount), FDefaultColWidth);
  for (Integer& w : FColWidths) w = std::max(w, AValeur);
  ColWidthsChanged();
  InvaliderTout();
}

void TControleurListe::SetFixedColor(TColor AValeur) {
  FFixedColor = AValeur;
  FantomeLiberer();
  InvaliderTout();
}

void TControleurListe::SetCreateColor(TColor AValeur) {
  FCreateColor = AValeur;
  FantomeLiberer();
  InvaliderTout();
}

void TControleurListe::SetListLineWidth(Integer AValeur) {
  FListLineWidth = AValeur;
  ActualiserBarres();
  FantomeLiberer();
  InvaliderTout();
}

void TControleurListe::SetOptions(TListOptions AValeur) {
  FOptions = AValeur;
  FantomeLiberer();
  InvaliderTout();
}

void TControleurListe::SetTymOptions(TTymOptions AValeur) {
  if (AValeur.Contains(TTymOption::SansSelection)) AValeur.Exclude(TTymOption::AvecMultiSelec);
  FTymOptions = AValeur;
  if (AValeur.Contains(TTymOption::AvecCreation) && FFixedRows == 0) SetFixedRows(1);
  InvaliderTout();
}

void TControleurListe::SetCreateBitmap(TCreateBitmap AValeur) {
  FCreateBitmap = AValeur;
  FantomeLiberer();
  InvaliderTout();
}

void TControleurListe::SetBorderStyle(TBorderStyle AValeur) {
  FBorderStyle = AValeur;
  ActualiserBarres();
  InvaliderTout();
}

void TControleurListe::SetScrollBars(TScrollStyle AValeur) {
  FScrollBars = AValeur;
  ActualiserBarres();
  InvaliderTout();
}

void TControleurListe::SetLeftCol(Integer AValeur) { MoveTopLeft(AValeur, FTopLeft.Y); }

void TControleurListe::SetTopRow(Integer AValeur) { MoveTopLeft(FTopLeft.X, AValeur); }

void TControleurListe::SetColWidths(Integer i, Integer w) {
  if (FColWidths.empty()) FColWidths.assign(static_cast<std::size_t>(FColCount), FDefaultColWidth);
  if (i < 0 || i >= FColCount) ErreurGrille(u"Indice de grille hors limites");
  w = std::max(w, FDefaultMinColWidth);
  Integer& actuelle = FColWidths[static_cast<std::size_t>(i)];
  if (actuelle == w) return;
  InvaliderTout();
  actuelle = w;
  ColWidthsChanged();
}

void TControleurListe::SetRowHeights(Integer i, Integer h) {
  if (FRowHeights.empty()) FRowHeights.assign(static_cast<std::size_t>(FRowCount), FDefaultRowHeight);
  if (i < 0 || i >= FRowCount) ErreurGrille(u"Indice de grille hors limites");
  Integer& actuelle = FRowHeights[static_cast<std::size_t>(i)];
  if (actuelle == h) return;
  InvaliderTout();
  actuelle = h;
  RowHeightsChanged();
}

void TControleurListe::ColWidthsChanged() {
  ActualiserBarres();
  if (OnColWidthsChanged) OnColWidthsChanged(FEmetteur);
}

void TControleurListe::RowHeightsChanged() {
  ActualiserBarres();
  if (OnRowHeightsChanged) OnRowHeightsChanged(FEmetteur);
}

// ---- scroll bars ----

void TControleurListe::ActualiserBarres() {
  for (int passe = 0; passe < 2; ++passe) {
    const TListCoord m = TopLeftMaximal();
    const bool h = (FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth) &&
                   (FColCount == 1 ? GetColWidths(0) > ClientWidth() : m.X > FFixedCols);
    const bool v = (FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth) &&
                   m.Y > FFixedRows;
    const bool change = h != FBarres.Horizontale || v != FBarres.Verticale;
    FBarres.Horizontale = h;
    FBarres.Verticale = v;
    if (!change) break;
  }
  const TListCoord m = TopLeftMaximal();
  if (FTopLeft.X > m.X) FTopLeft.X = m.X;
  if (FTopLeft.Y > m.Y) FTopLeft.Y = m.Y;
  FBarres.MaxV = FBarres.Verticale ? 32767 : 0;
  FBarres.PosV = m.Y > FFixedRows ? std::clamp(MulDivListe(FTopLeft.Y - FFixedRows, 32767, m.Y - FFixedRows), -32767, 32767) : 0;
  if (FColCount == 1) {
    const Integer fin = std::max(0, GetColWidths(0) - ClientWidth());
    FBarres.MaxH = fin;
    FDecalageColonne = std::min(FDecalageColonne, fin);
    FBarres.PosH = FDecalageColonne;
  } else {
    FBarres.MaxH = FBarres.Horizontale ? 32767 : 0;
    FBarres.PosH = m.X > FFixedCols ? std::clamp(MulDivListe(FTopLeft.X - FFixedCols, 32767, m.X - FFixedCols), -32767, 32767) : 0;
  }
  BarresChangees();
}

void TControleurListe::MessageDefilement(bool AVertical, Integer ACode, Integer APosition) {
  if (EditionEnCours) return;
  if (PeutPrendreFocus() && !ATymOption(TTymOption::AvecModification)) PrendreFocus();
  if (!AVertical && FColCount == 1) {
    const Integer fin = std::max(0, GetColWidths(0) - ClientWidth());
    Integer d = FDecalageColonne;
    switch (ACode) {
      case SB_LINEUP: d -= LargeurZero(); break;
      case SB_LINEDOWN: d += LargeurZero(); break;
      case SB_PAGEUP: d -= ClientWidth(); break;
      case SB_PAGEDOWN: d += ClientWidth(); break;
      case SB_THUMBPOSITION: d = APosition; break;
      case SB_THUMBTRACK:
        if (FOptions.Contains(TListOption::goThumbTracking)) d = APosition;
        break;
      case SB_TOP: d = 0; break;
      case SB_BOTTOM: d = fin; break;
      default: break;
    }
    d = std::clamp(d, 0, fin);
    if (d != FDecalageColonne) {
      FDecalageColonne = d;
      if (SurDecalageColonneChange) SurDecalageColonneChange(FEmetteur, d);
      ActualiserBarres();
    }
    InvaliderTout();
    FantomeLiberer();
    return;
  }
  const TListCoord m = TopLeftMaximal();
  const Integer bas = AVertical ? FFixedRows : FFixedCols;
  const Integer haut = AVertical ? m.Y : m.X;
  Integer p = AVertical ? FTopLeft.Y : FTopLeft.X;
  const Integer page = std::max(1, AVertical ? VisibleRowCount() : VisibleColCount());
  switch (ACode) {
    case SB_LINEUP: --p; break;
    case SB_LINEDOWN: ++p; break;
    case SB_PAGEUP: p -= page; break;
    case SB_PAGEDOWN: p += page; break;
    case SB_THUMBPOSITION: p = MulDivListe(APosition, haut - bas, 32767) + bas; break;
    case SB_THUMBTRACK:
      if (FOptions.Contains(TListOption::goThumbTracking)) p = MulDivListe(APosition, haut - bas, 32767) + bas;
      break;
    case SB_TOP: p = bas; break;
    case SB_BOTTOM: p = haut; break;
    default: break;
  }
  p = std::clamp(p, bas, std::max(bas, haut));
  if (AVertical)
    MoveTopLeft(FTopLeft.X, p);
  else
    MoveTopLeft(p, FTopLeft.Y);
  InvaliderTout();
  FantomeLiberer();
}

bool TControleurListe::Molette(bool AVersLeBas) {
  if (EditionEnCours) return false;
  const TListCoord m = TopLeftMaximal();
  if (AVersLeBas) {
    if (FTopLeft.Y < m.Y) MoveTopLeft(FTopLeft.X, FTopLeft.Y + 1);
  } else if (FTopLeft.Y > FFixedRows) {
    MoveTopLeft(FTopLeft.X, FTopLeft.Y - 1);
  }
  return true;
}

void TControleurListe::MoveTopLeft(Integer ALeft, Integer ATop) {
  const TListCoord ancien = FTopLeft;
  const TListCoord nouveau{ALeft, ATop};
  if (nouveau == ancien) return;
  MettreAJourFenetre();
  PreTopLeftChanged(ancien, nouveau);
  FTopLeft = nouveau;
  ActualiserBarres();
  // Pixel distance moved on each axis (sizes of the cells that left or entered the view).
  auto distance = [&](bool colonnes, Integer de, Integer a) {
    Integer d = 0;
    const Integer l = LargeurLigneEffective(colonnes);
    for (Integer i = std::min(de, a); i < std::max(de, a); ++i) d += TailleCellule(colonnes, i) + l;
    return de < a ? -d : d;
  };
  const TAxe h = AxeHorizontal();
  const TAxe v = AxeVertical();
  const Integer dx = ancien.X == nouveau.X ? 0 : distance(true, ancien.X, nouveau.X);
  const Integer dy = ancien.Y == nouveau.Y ? 0 : distance(false, ancien.Y, nouveau.Y);
  if (!AvecEnfants() && std::abs(dx) < h.LimiteDroite - h.LimiteFixe && std::abs(dy) < v.Etendue - v.LimiteFixe)
    DefilerPixels(dx, dy, Rect(h.LimiteFixe, v.LimiteFixe, h.LimiteDroite, v.Etendue));
  else
    InvaliderTout();
  TopLeftChanged();
}

void TControleurListe::ClampInView(TListCoord ACellule) {
  const TAxe h = AxeHorizontal();
  const TAxe v = AxeVertical();
  TListCoord tl = FTopLeft;
  if (ACellule.Y >= FFixedRows) {
    if (ACellule.Y < tl.Y) {
      tl.Y = ACellule.Y;
    } else if (ACellule.Y > v.DerniereComplete) {
      // The lowest top row from which the cell is fully visible.
      Integer reste = v.Etendue - v.LimiteFixe;
      Integer r = ACellule.Y;
      for (; r >= FFixedRows; --r) {
        reste -= GetRowHeights(r) + v.LigneEffective;
        if (reste + v.LigneEffective < 0) break;
      }
      tl.Y = std::min(ACellule.Y, r + 1);
    }
  }
  if (ACellule.X >= FFixedCols && ACellule.X < FColCount - FRightFixedCols) {
    if (ACellule.X < tl.X) {
      tl.X = ACellule.X;
    } else if (ACellule.X > h.DerniereComplete) {
      Integer reste = h.LimiteDroite - h.LimiteFixe;
      Integer c = ACellule.X;
      for (; c >= FFixedCols; --c) {
        reste -= GetColWidths(c) + h.LigneEffective;
        if (reste + h.LigneEffective < 0) break;
      }
      tl.X = std::min(ACellule.X, c + 1);
    }
  }
  const TListCoord m = TopLeftMaximal();
  tl.X = std::clamp(tl.X, FFixedCols, std::max(FFixedCols, m.X));
  tl.Y = std::clamp(tl.Y, FFixedRows, std::max(FFixedRows, m.Y));
  MoveTopLeft(tl.X, tl.Y);
}

void TControleurListe::MoveCurrent(Integer ACol, Integer ARow, bool AMoveAnchor, bool AShow) {
  if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount) ErreurGrille(u"Indice de grille hors limites");
  if (!SelectCell(ACol, ARow)) return;
  const TListCoord ancien = FCourant;
  FCourant = TListCoord{ACol, ARow};
  if (AMoveAnchor || !FOptions.Contains(TListOption::goRangeSelect)) FAncre = FCourant;
  if (AShow) ClampInView(FCourant);
  if (!(ancien == FCourant)) {
    InvaliderCellule(ancien.X, ancien.Y);
    InvaliderCellule(FCourant.X, FCourant.Y);
  }
}

void TControleurListe::FocusCell(Integer ACol, Integer ARow, bool AMoveAnchor) {
  MoveCurrent(ACol, ARow, AMoveAnchor, true);
  Click();
}

void TControleurListe::InvaliderCellule(Integer ACol, Integer ARow) {
  const TRect r = CellRect(ACol, ARow);
  if (!r.EstVide()) InvaliderRect(r);
}

void TControleurListe::InvaliderLigne(Integer ARow) {
  const Integer y = YLigne(ARow);
  if (y >= 0) InvaliderRect(Rect(0, y, ClientWidth(), y + GetRowHeights(ARow)));
}

void TControleurListe::DecalerLignesOuColonnes(Integer AIndex, Integer ACount, bool ALignes) {
  if (ACount == 0) return;
  const Integer nombre = ALignes ? FRowCount : FColCount;
  if (AIndex < 0 || AIndex > nombre) ErreurGrille(u"Indice de grille hors limites");
  if (ACount < 0 && AIndex - ACount > nombre) ErreurGrille(u"Trop de lignes ou colonnes supprimées");
  std::vector<Integer>& tailles = ALignes ? FRowHeights : FColWidths;
  const Integer defaut = ALignes ? FDefaultRowHeight : FDefaultColWidth;
  const Integer ancienC = FColCount, ancienR = FRowCount;
  if (!tailles.empty()) {
    const auto debut = tailles.begin() + std::min<std::ptrdiff_t>(AIndex, static_cast<std::ptrdiff_t>(tailles.size()));
    if (ACount > 0)
      tailles.insert(debut, static_cast<std::size_t>(ACount), defaut);
    else
      tailles.erase(debut, debut + std::min<std::ptrdiff_t>(-ACount, tailles.end() - debut));
  }
  if (ALignes)
    FRowCount += ACount;
  else
    FColCount += ACount;
  TListCoord courant = FCourant;
  Integer& c = ALignes ? courant.Y : courant.X;
  if (ACount > 0 && c >= AIndex)
    c += ACount;
  else if (ACount < 0 && c >= AIndex)
    c = c < AIndex - ACount ? AIndex : c + ACount;
  c = std::clamp(c, 0, std::max(0, (ALignes ? FRowCount : FColCount) - 1));
  InvaliderTout();
  MettreAJourFenetre();
  SizeChanged(ancienC, ancienR);
  if (!(courant == FCourant)) {
    FCourant = courant;
    FAncre = courant;
  }
  ActualiserBarres();
}

// ---- selection ----

bool TControleurListe::EstLigneSelectionnee(Cardinal n) const {
  return LignesSelectionnees.Count() > 0 && LignesSelectionnees.Contient(n);
}

Cardinal TControleurListe::LigneSelectionnee(Integer i) const {
  if (i <= 0 || i > LignesSelectionnees.Count()) return 0;
  return LignesSelectionnees.GetItem(i - 1);
}

void TControleurListe::EffacerSelection() {
  DefinirSelection(TypeEnsembleCardinal());
  NotifierSelection();
}

void TControleurListe::DefinirSelection(const TypeEnsembleCardinal& ASelection) {
  TypeEnsembleCardinal reunion = LignesSelectionnees;
  reunion.Unir(ASelection);
  LignesSelectionnees = ASelection;
  // Only rows on screen need painting again.
  const TAxe v = AxeVertical();
  for (Integer r = FTopLeft.Y; r < FRowCount && r <= v.DerniereComplete + 1; ++r)
    if (reunion.Contient(NumeroDonnees(r))) InvaliderLigne(r);
}

void TControleurListe::NotifierSelection() {
  if (SurSelection) SurSelection(FEmetteur);
  if (SurAfficherInfos) SurAfficherInfos(FEmetteur);
}

void TControleurListe::SelectionnerCellule(TListCoord ACellule) {
  if (!EstLigneDonnees(ACellule.Y) || !RequeteSelection(ACellule)) return;
  TypeEnsembleCardinal s;
  s.Ajouter(NumeroDonnees(ACellule.Y));
  DefinirSelection(s);
  NotifierSelection();
}

void TControleurListe::MontrerSelection() {
  if (LignesSelectionnees.Count() == 0) return;
  const TAxe v = AxeVertical();
  for (const Cardinal n : LignesSelectionnees) {
    const Integer r = LigneDeNumero(n);
    if (r >= FTopLeft.Y && r <= v.DerniereComplete) return;
  }
  const Integer premiere = LigneDeNumero(LignesSelectionnees.GetItem(0));
  if (!EstLigneDonnees(premiere)) return;
  const Integer gauche = FTopLeft.X;
  ClampInView(TListCoord{gauche, premiere});
  if (FTopLeft.X != gauche) MoveTopLeft(gauche, FTopLeft.Y);
}

void TControleurListe::InitialiserLignes(Integer ANombreLignes, Integer AMode, Integer APremiereLigne) {
  const Integer lignes = std::max(ANombreLignes, 0) + FFixedRows;
  if (lignes != FRowCount) ChangerTailles(FColCount, std::max(lignes, 1));
  RowCountChanged();
  if (APremiereLigne > 0) {
    const TListCoord m = TopLeftMaximal();
    MoveTopLeft(FTopLeft.X, std::clamp(LigneDeNumero(static_cast<Cardinal>(APremiereLigne)), FFixedRows,
                                       std::max(FFixedRows, m.Y)));
  }
  if (!EnChargement() && AMode == 2) MontrerSelection();
}

// ---- requests ----

bool TControleurListe::EditionPossible() const {
  return ATymOption(TTymOption::AvecCreation) || ATymOption(TTymOption::AvecModification);
}

bool TControleurListe::Creation() { return SurCreation ? SurCreation(FEmetteur) : false; }

void TControleurListe::Modification() {
  if (SurModification) SurModification(FEmetteur);
}

void TControleurListe::Suppression() {
  if (SurSuppression) SurSuppression(FEmetteur);
}

void TControleurListe::Deplacement(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) {
  if (SurDeplacement) SurDeplacement(FEmetteur, AButton, AShift, X, Y);
}

bool TControleurListe::RequeteCreation(TListCoord c) {
  if (!ATymOption(TTymOption::AvecCreation) || c.Y != FFixedRows - 1) return false;
  return SurRequeteCreation ? SurRequeteCreation(FEmetteur, c) : true;
}

bool TControleurListe::RequeteModification(TListCoord c) {
  if (!ATymOption(TTymOption::AvecModification)) return false;
  return SurRequeteModification ? SurRequeteModification(FEmetteur, c) : true;
}

bool TControleurListe::RequeteSuppression(TListCoord c) {
  if (!ATymOption(TTymOption::AvecSuppression) || c.Y < FFixedRows || c.X < FFixedCols) return false;
  return SurRequeteSuppression ? SurRequeteSuppression(FEmetteur, c) : true;
}

bool TControleurListe::RequeteDeplacement(TListCoord c) {
  if (!ATymOption(TTymOption::AvecDeplacement) || c.Y < FFixedRows || c.X < FFixedCols) return false;
  return SurRequeteDeplacement ? SurRequeteDeplacement(FEmetteur, c) : true;
}

bool TControleurListe::RequeteSelection(TListCoord c) {
  if (EditionEnCours) {
    TerminerSaisieEnCours(false);
    return false;
  }
  if (ATymOption(TTymOption::SansSelection) || c.Y < FFixedRows || c.X < FFixedCols) return false;
  return SurRequeteSelection ? SurRequeteSelection(FEmetteur, c) : true;
}

void TControleurListe::Click() {
  if (OnClick) OnClick(FEmetteur);
}

void TControleurListe::DblClick() {
  if (OnDblClick) OnDblClick(FEmetteur);
}

// ---- painting ----

void TControleurListe::PeindreLignes(TCanvas& c, Integer x0, Integer x1, const std::vector<Integer>& cols,
                                     Integer y0, Integer y1, const std::vector<Integer>& rows, bool AFixe) {
  const Integer lv = LargeurLigneEffective(true);
  const Integer lh = LargeurLigneEffective(false);
  if ((lv == 0 && lh == 0) || cols.empty() || rows.empty()) return;
  const TColor couleurDonnees = Color == clSilver ? clGray : CouleurLignesDonnees();
  const bool optV = FOptions.Contains(AFixe ? TListOption::goFixedVertLine : TListOption::goVertLine);
  const bool optH = FOptions.Contains(AFixe ? TListOption::goFixedHorzLine : TListOption::goHorzLine);
  const TColor actif = AFixe ? CouleurLignesFixes() : couleurDonnees;
  const TColor inactif = AFixe ? FFixedColor : Color;
  c.Brush.Style = TBrushStyle::bsSolid;
  if (lv > 0) {
    c.Brush.Color = optV ? actif : inactif;
    Integer x = x0;
    for (const Integer col : cols) {
      x += GetColWidths(col);
      if (x >= x1) break;
      c.FillRect(Rect(x, y0, std::min(x + lv, x1), y1));
      x += lv;
    }
  }
  if (lh > 0) {
    c.Brush.Color = optH ? actif : inactif;
    Integer y = y0;
    for (const Integer row : rows) {
      y += GetRowHeights(row);
      if (y >= y1) break;
      c.FillRect(Rect(x0, y, x1, std::min(y + lh, y1)));
      y += lh;
    }
  }
}

void TControleurListe::PeindreRegion(TCanvas& c, const TRect& AZone, const std::vector<Integer>& ACols,
                                     Integer AXDepart, Integer AFinX, Integer ARowDepart, Integer AYDepart,
                                     bool AColonnesFixes, bool ALignesFixes, bool ADroite) {
  if (ACols.empty()) return;
  const Integer lv = LargeurLigneEffective(true);
  const Integer lh = LargeurLigneEffective(false);
  const Integer basGrille = ClientHeight();
  const Integer finLignes = ALignesFixes ? FFixedRows : FRowCount;
  const bool creation = ATymOption(TTymOption::AvecCreation);
  const TFont policeListe = c.Font;
  bool visite = false;
  Integer y = AYDepart;
  for (Integer r = ARowDepart; r < finLignes && y < basGrille; ++r) {
    if (!ALignesFixes) {
      const TListCoord cell{ACols.front(), r};
      if (!visite) {
        if (SurSauverPointeurs) SurSauverPointeurs(FEmetteur);
        if (SurAccederAuPremier) SurAccederAuPremier(FEmetteur, cell);
        visite = true;
      } else if (SurAvancer) {
        SurAvancer(FEmetteur, cell);
      }
    }
    const Integer h = GetRowHeights(r);
    const bool ligneCreation = creation && r == FFixedRows - 1;
    Integer x = AXDepart;
    bool premiereDeRegion = true;
    for (const Integer col : ACols) {
      if (x >= AFinX) break;
      TRect rect = Rect(x, y, std::min(x + GetColWidths(col), AFinX), y + h);
      if (Intersecte(rect, AZone)) {
        TListTymDrawState etat;
        const bool fixe = AColonnesFixes || ALignesFixes;
        if (fixe) etat.Include(TListTymDrawStateItem::gdFixed);
        if (r >= FFixedRows - 1 && r >= FFixedRows && EstLigneSelectionnee(NumeroDonnees(r)) &&
            !ATymOption(TTymOption::SansSelection))
          etat.Include(TListTymDrawStateItem::gdSelected);
        const TColor brosse = c.Brush.Color;
        const TColor couleurPolice = c.Font.Color;
        if (DefaulTTymDrawing) {
          c.Font = policeListe;
          const bool colonneDonnees = !AColonnesFixes || ADroite;
          c.Font.Color = colonneDonnees && (!ALignesFixes || ligneCreation) ? CouleurPolice : CouleurTexteFixe();
          if (etat.Contains(TListTymDrawStateItem::gdSelected) && !AColonnesFixes) {
            c.Brush.Color = CouleurSelection();
            c.Font.Color = clHighlightText;
          } else if (ligneCreation) {
            c.Brush.Color = FCreateColor;
            c.Font.Color = CouleurTexteCreation();
          } else {
            c.Brush.Color = fixe ? FFixedColor : Color;
          }
          // Whatever colours the list was given, its cells' text reads on their background.
          c.Font.Color = Couleurs::CouleurLisible(c.Font.Color, c.Brush.Color, c.Brush.Color);
          c.Brush.Style = TBrushStyle::bsSolid;
          c.FillRect(rect);
        }
        TRect dessin = rect;
        DrawCell(col, r, dessin, etat);
        if (DefaulTTymDrawing && Ctl3D && fixe && !ligneCreation) {
          c.Pen.Color = clBtnHighlight;
          c.Pen.Width = 1;
          c.Pen.Style = TPenStyle::psSolid;
          if (FOptions.Contains(TListOption::goFixedVertLine) || premiereDeRegion) {
            c.MoveTo(rect.Left, rect.Bottom - 1);
            c.LineTo(rect.Left, rect.Top);
            c.LineTo(rect.Right, rect.Top);
          } else {
            c.MoveTo(rect.Left - 1, rect.Top);
            c.LineTo(rect.Right, rect.Top);
          }
        }
        if (DefaulTTymDrawing) {
          c.Brush.Color = brosse;
          c.Font.Color = couleurPolice;
        }
      }
      premiereDeRegion = false;
      x += GetColWidths(col) + lv;
    }
    y += h + lh;
  }
  if (visite && SurRestaurerPointeurs) SurRestaurerPointeurs(FEmetteur);
  c.Font = policeListe;
}

void TControleurListe::Peindre(TCanvas& c, const TRect& AZone) {
  struct TCanvasCourant {
    TCanvas*& Ref;
    TCanvas* Avant;
    ~TCanvasCourant() { Ref = Avant; }
  } courant{FCanvasPeinture, FCanvasPeinture};
  FCanvasPeinture = &c;
  if (SurAfficherInfos) SurAfficherInfos(FEmetteur);
  const TAxe h = AxeHorizontal();
  const TAxe v = AxeVertical();
  std::vector<Integer> gauche, centre, droite, lignesFixes, lignesDonnees;
  for (Integer i = 0; i < FFixedCols; ++i) gauche.push_back(i);
  {
    Integer x = h.LimiteFixe - (FColCount == 1 ? FDecalageColonne : 0);
    for (Integer i = FTopLeft.X; i < FColCount - FRightFixedCols && x < h.LimiteDroite; ++i) {
      centre.push_back(i);
      x += GetColWidths(i) + h.LigneEffective;
    }
  }
  for (Integer i = FColCount - h.FixesDroite; i < FColCount; ++i) droite.push_back(i);
  for (Integer i = 0; i < FFixedRows; ++i) lignesFixes.push_back(i);
  {
    Integer y = v.LimiteFixe;
    for (Integer i = FTopLeft.Y; i < FRowCount && y < v.Etendue; ++i) {
      lignesDonnees.push_back(i);
      y += GetRowHeights(i) + v.LigneEffective;
    }
  }
  const Integer xCentre = h.LimiteFixe - (FColCount == 1 ? FDecalageColonne : 0);
  const Integer finDroite = h.Etendue + (ModeSkinne ? h.LigneEffective : 0);
  // Grid lines of the six regions.
  PeindreLignes(c, 0, h.LimiteFixe, gauche, 0, v.LimiteFixe, lignesFixes, true);
  PeindreLignes(c, xCentre, h.LimiteDroite, centre, 0, v.LimiteFixe, lignesFixes, true);
  PeindreLignes(c, 0, h.LimiteFixe, gauche, v.LimiteFixe, v.Etendue, lignesDonnees, true);
  PeindreLignes(c, xCentre, h.LimiteDroite, centre, v.LimiteFixe, v.Etendue, lignesDonnees, false);
  PeindreLignes(c, h.LimiteDroite, finDroite, droite, 0, v.LimiteFixe, lignesFixes, true);
  PeindreLignes(c, h.LimiteDroite, finDroite, droite, v.LimiteFixe, v.Etendue, lignesDonnees, true);
  // Cells, region by region.
  PeindreRegion(c, AZone, gauche, 0, h.LimiteFixe, 0, 0, true, true, false);
  PeindreRegion(c, AZone, centre, xCentre, h.LimiteDroite, 0, 0, false, true, false);
  PeindreRegion(c, AZone, gauche, 0, h.LimiteFixe, FTopLeft.Y, v.LimiteFixe, true, false, false);
  PeindreRegion(c, AZone, centre, xCentre, h.LimiteDroite, FTopLeft.Y, v.LimiteFixe, false, false, false);
  PeindreRegion(c, AZone, droite, h.LimiteDroite, finDroite, 0, 0, true, true, true);
  PeindreRegion(c, AZone, droite, h.LimiteDroite, finDroite, FTopLeft.Y, v.LimiteFixe, true, false, true);
  // What the cells leave uncovered.
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = CouleurFond();
  if (h.LimiteGrille < h.LimiteDroite) c.FillRect(Rect(h.LimiteGrille, 0, h.LimiteDroite, v.Etendue));
  if (v.LimiteGrille < v.Etendue) c.FillRect(Rect(0, v.LimiteGrille, h.Etendue, v.Etendue));
  if (ModeSkinne && ATymOption(TTymOption::AvecCreation) && (ModeEnCours & ModeCreation) == 0 && FFixedRows > 0) {
    TRect r;
    const TFont police = c.Font;
    c.Font.Style.Include(TFontStyle::fsBold);
    const String texte = TexteCreation(c, r);
    if (!texte.empty()) {
      c.Brush.Color = FCreateColor;
      c.Font.Color = CouleurTexteCreation();
      EcrireTexteCellule(c, r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, texte, 2);
    }
    c.Font = police;
  }
}

String TControleurListe::TexteCreation(const TCanvas& ACanvas, TRect& ARect) const {
  if (LibelleCreationCourt.empty() && LibelleCreationLong.empty()) return String();
  const TAxe h = AxeHorizontal();
  const Integer y = YLigne(FFixedRows - 1);
  const bool derniereVisible = h.DerniereComplete >= FColCount - FRightFixedCols - 1 || FRightFixedCols > 0;
  ARect = Rect(0, y, (derniereVisible ? h.Etendue : h.LimiteGrille) - 1, y + GetRowHeights(FFixedRows - 1));
  if (FCreateBitmap != TCreateBitmap::cbNone && FTopLeft.X == 0) ARect.Left += LargeurIndicateur(false) + 2;
  if (FCreateBitmap == TCreateBitmap::cbIndicators && derniereVisible) ARect.Right -= LargeurIndicateur(true) + 2;
  auto formater = [](const String& s) { return String(u"< ") + s + u" >"; };
  if (!LibelleCreationLong.empty()) {
    const String long_ = formater(LibelleCreationLong);
    if (ACanvas.TextWidth(long_) < ARect.Width()) return long_;
  }
  return formater(LibelleCreationCourt);
}

// ---- mouse ----

bool TControleurListe::EstCelluleTitre(TListCoord c) const {
  if (c.X < 0 || c.Y < 0) return false;
  if (c.Y == 0) return true;
  if (c.Y >= FFixedRows) return false;
  return !(ATymOption(TTymOption::AvecCreation) && c.Y == FFixedRows - 1);
}

Integer TControleurListe::ColonneASizer(Integer X, Integer Y) const {
  if (!FOptions.Contains(TListOption::goColSizing)) return -1;
  const TAxe h = AxeHorizontal();
  const TAxe v = AxeVertical();
  if (Y < 0 || Y >= v.LimiteFixe) return -1;
  const Integer l = h.LigneEffective;
  const Integer retrait = l < 7 ? (7 - l) / 2 : 0;
  const Integer largeurZone = l < 7 ? 7 : l;
  Integer x = h.LimiteFixe - (FColCount == 1 ? FDecalageColonne : 0);
  Integer c = FTopLeft.X;
  for (; c < FColCount - FRightFixedCols; ++c) {
    const Integer bord = x + GetColWidths(c);
    if (bord > h.LimiteDroite) break;
    if (X >= bord - retrait && X < bord - retrait + largeurZone) {
      if (SurColonneRedimensionnable && !SurColonneRedimensionnable(FEmetteur, c)) return -1;
      return c;
    }
    x = bord + l;
  }
  if (c < FColCount - FRightFixedCols && X >= h.LimiteDroite - retrait && X < h.LimiteDroite) {
    if (SurColonneRedimensionnable && !SurColonneRedimensionnable(FEmetteur, c)) return -1;
    return c;
  }
  return -1;
}

bool TControleurListe::MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) {
  if (IControleDynamiqueSaisie* saisie = SaisieEnCours::ControleCourant()) {
    saisie->Terminer(true);
    return false;
  }
  if (TerminerSaisieEnCours(false) || EditionEnCours) {
    if (PeutPrendreFocus()) PrendreFocus();
    return false;
  }
  if (AButton == TMouseButton::mbLeft && InfoTitreAffichee) return false;
  TexteRecherche.clear();
  EtatTouchesListe = AShift;
  if (PeutPrendreFocus()) {
    PrendreFocus();
    if (!FocusSurListe()) {
      LibererCapture();
      return false;
    }
  }
  if (AButton == TMouseButton::mbRight) {
    if (ShowTymHint) InfoTitre(MouseCoord(X, Y));
    return true;
  }
  if (AButton != TMouseButton::mbLeft) return true;
  FPointPression = TPoint{X, Y};
  const Integer aSizer = ColonneASizer(X, Y);
  if (aSizer >= 0) {
    FEtatGrille = TEtatGrille::gsColSizing;
    FIndiceGrille = aSizer;
    const Integer bord = XColonne(aSizer) + GetColWidths(aSizer);
    FDecalageSizing = bord - X;
    FLigneProvisoire = bord;
    InvaliderTout();
    return true;
  }
  const TListCoord cell = MouseCoord(X, Y);
  if (cell.Y < 0 || cell.Y >= FRowCount) {
    if (AShift.Contains(TShiftStateItem::ssDouble)) DblClick();
    return true;
  }
  const bool doubleClic = AShift.Contains(TShiftStateItem::ssDouble) && !AShift.Contains(TShiftStateItem::ssShift) &&
                          !AShift.Contains(TShiftStateItem::ssCtrl) && !AShift.Contains(TShiftStateItem::ssAlt);
  if (doubleClic && EstLigneDonnees(cell.Y) && cell.X >= FFixedCols && ATymOption(TTymOption::AvecModification) &&
      Editable) {
    if (!EstLigneSelectionnee(NumeroDonnees(cell.Y))) SelectionnerCellule(cell);
    BoucleModification(cell);
    return true;
  }
  if (cell.Y < FFixedRows || cell.X < FFixedCols) {
    if (ATymOption(TTymOption::AvecCreation) && Editable && cell.Y == FFixedRows - 1) {
      BoucleCreation(cell);
    } else if (cell.X < FFixedCols && cell.Y >= FFixedRows && FOptions.Contains(TListOption::goRowMoving)) {
      FEtatGrille = TEtatGrille::gsRowMoving;
      FIndiceGrille = FCibleGrille = cell.Y;
      FLigneProvisoire = YLigne(cell.Y);
      InvaliderTout();
    } else if (cell.Y < FFixedRows && cell.X >= FFixedCols && FOptions.Contains(TListOption::goColMoving) &&
               (!SurColonneDeplacable || SurColonneDeplacable(FEmetteur, cell.X))) {
      FEtatGrille = TEtatGrille::gsColMoving;
      FIndiceGrille = FCibleGrille = cell.X;
      FLigneProvisoire = XColonne(cell.X);
      InvaliderTout();
    }
  } else {
    SelectionSouris(cell, AShift);
  }
  if (AShift.Contains(TShiftStateItem::ssDouble)) DblClick();
  return true;
}

void TControleurListe::BasculerOptionsEdition(bool AEdition) {
  if (AEdition) {
    FOptions.Include(TListOption::goEditing);
    FOptions.Exclude(TListOption::goRangeSelect);
  } else {
    FOptions.Exclude(TListOption::goEditing);
    FOptions.Include(TListOption::goRangeSelect);
  }
}

void TControleurListe::SelectionSouris(TListCoord cell, TShiftState AShift) {
  ModeEnCours = 0;
  BasculerOptionsEdition(false);
  const Cardinal n = NumeroDonnees(cell.Y);
  const bool ctrl = AShift.Contains(TShiftStateItem::ssCtrl);
  const bool alt = AShift.Contains(TShiftStateItem::ssAlt);
  const bool shift = AShift.Contains(TShiftStateItem::ssShift);
  const bool multi = ATymOption(TTymOption::AvecMultiSelec);
  if (ctrl && alt) {
    if (ATymOption(TTymOption::AvecDeplacement)) ArmerGeste(ModeDeplacement, cell, FPointPression.X, FPointPression.Y, 10);
  } else if (shift && multi) {
    if (!EstLigneSelectionnee(n) && LignesSelectionnees.Count() > 0) {
      const Cardinal bas = LignesSelectionnees.GetItem(0);
      const Cardinal haut = LignesSelectionnees.GetItem(-1);
      const Cardinal de = n > haut ? bas : n;
      const Cardinal a = n > haut ? n : haut;
      TypeEnsembleCardinal s;
      for (Cardinal i = de; i <= a; ++i)
        if (RequeteSelection(TListCoord{cell.X, LigneDeNumero(i)})) s.Ajouter(i);
      DefinirSelection(s);
      NotifierSelection();
    }
  } else if ((ctrl || ATymOption(TTymOption::AvecToggle)) && (multi || EstLigneSelectionnee(n))) {
    TypeEnsembleCardinal s = LignesSelectionnees;
    if (s.Contient(n))
      s.Supprimer(n);
    else if (RequeteSelection(cell))
      s.Ajouter(n);
    DefinirSelection(s);
    NotifierSelection();
  } else {
    SelectionnerCellule(cell);
    if (!Designing() && Editable && ATymOption(TTymOption::AvecSuppression))
      ArmerGeste(ModeSuppression, cell, FPointPression.X, FPointPression.Y, 400);
  }
  Click();
}

void TControleurListe::MouseMove(TShiftState AShift, Integer X, Integer Y) {
  EtatTouchesListe = AShift;
  switch (FEtatGrille) {
    case TEtatGrille::gsColSizing:
      FLigneProvisoire = X + FDecalageSizing;
      InvaliderTout();
      return;
    case TEtatGrille::gsColMoving:
    case TEtatGrille::gsRowMoving: {
      const bool lignes = FEtatGrille == TEtatGrille::gsRowMoving;
      const TListCoord cell = MouseCoord(std::clamp(X, 0, std::max(0, ClientWidth() - 1)),
                                         std::clamp(Y, 0, std::max(0, ClientHeight() - 1)));
      const Integer cible = lignes ? cell.Y : cell.X;
      if (cible >= (lignes ? FFixedRows : FFixedCols) && cible != FCibleGrille) {
        FCibleGrille = cible;
        const Integer debut = lignes ? YLigne(cible) : XColonne(cible);
        FLigneProvisoire = cible > FIndiceGrille ? debut + TailleCellule(!lignes, cible) : debut;
        InvaliderTout();
      }
      return;
    }
    default:
      break;
  }
  if (FMinuterieArmee && (std::abs(X - FPointPression.X) > 5 || std::abs(Y - FPointPression.Y) > 5)) DemarrerGeste();
  if (FantomeAffiche) {
    const TListCoord cell = MouseCoord(X, Y);
    if (ShowTymLigne && SurAccederInfoFantome) {
      if (!(cell == FCelluleFantome)) {
        FCelluleFantome = cell;
        String t = SurAccederInfoFantome(FEmetteur, cell.X, cell.Y);
        FFantome.Chaine = t.empty() ? String(12, u' ') : t;
      }
    }
    ColorerFantome(X, Y);
    FFantome.Position = VersEcran(TPoint{X, Y});
    FantomeChange();
    return;
  }
  if (ShowTymHint) {
    const TListCoord cell = MouseCoord(X, Y);
    const bool avecInfo = EstCelluleTitre(cell) && !TexteInfoTitreCellule(cell.X, cell.Y).empty();
    DefinirCurseur(avecInfo ? HintCursor : NormalCursor);
    if (InfoTitreAffichee && AShift.Contains(TShiftStateItem::ssRight)) {
      if (avecInfo) {
        const String t = TexteInfoTitreCellule(cell.X, cell.Y);
        if (t != FFantome.Chaine) InfoTitre(cell);
      }
    } else if (!avecInfo && FFantome.Existe && FFantome.TitreAvecPointe) {
      FFantome.Visible = false;
      LibererCapture();
      FantomeChange();
    }
  }
}

void TControleurListe::MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y) {
  EtatTouchesListe = AShift;
  if (FEtatGrille != TEtatGrille::gsNormal) {
    const TEtatGrille etat = FEtatGrille;
    FEtatGrille = TEtatGrille::gsNormal;
    const Integer ligne = FLigneProvisoire;
    FLigneProvisoire = -1;
    InvaliderTout();
    if (etat == TEtatGrille::gsColSizing) {
      const Integer gauche = XColonne(FIndiceGrille);
      const Integer largeur = ligne - gauche;
      if (gauche >= 0 && largeur > 1) SetColWidths(FIndiceGrille, largeur);
    } else if (FCibleGrille != FIndiceGrille) {
      FinDeplacementGrille(FIndiceGrille, FCibleGrille, etat == TEtatGrille::gsRowMoving);
    }
    return;
  }
  if (AButton == TMouseButton::mbRight && InfoTitreAffichee) {
    LibererCapture();
    FantomeLiberer();
    InfoTitreAffichee = false;
    return;
  }
  if (FMinuterieArmee) {
    ArreterMinuterie();
    if (ModeEnCours == ModeSuppression || ModeEnCours == ModeDeplacement) ModeEnCours = 0;
    return;
  }
  if (FantomeAffiche) {
    FantomeAffiche = false;
    const Byte mode = ModeEnCours;
    FantomeLiberer();
    if (mode == ModeSuppression) {
      if (!Rect(0, 0, FLargeur, FHauteur).Contient(TPoint{X, Y}) || SuppressionPartout) Suppression();
    } else if (mode == ModeDeplacement) {
      Deplacement(AButton, AShift, X, Y);
    }
    ModeEnCours = 0;
  } else if (ModeEnCours == ModeSuppression || ModeEnCours == ModeDeplacement) {
    ModeEnCours = 0;
  }
}

void TControleurListe::FinDeplacementGrille(Integer AOrigine, Integer ACible, bool ALignes) {
  std::vector<Integer>& tailles = ALignes ? FRowHeights : FColWidths;
  if (!tailles.empty()) {
    const Integer t = tailles[static_cast<std::size_t>(AOrigine)];
    tailles.erase(tailles.begin() + AOrigine);
    tailles.insert(tailles.begin() + ACible, t);
  }
  auto suivre = [&](Integer& i) {
    if (i == AOrigine)
      i = ACible;
    else if (AOrigine < ACible && i > AOrigine && i <= ACible)
      --i;
    else if (ACible < AOrigine && i >= ACible && i < AOrigine)
      ++i;
  };
  suivre(ALignes ? FCourant.Y : FCourant.X);
  suivre(ALignes ? FAncre.Y : FAncre.X);
  if (ALignes) {
    RowHeightsChanged();
    RowMoved(AOrigine, ACible);
  } else {
    ColumnMoved(AOrigine, ACible);
    ColWidthsChanged();
  }
  InvaliderTout();
}

bool TControleurListe::MenuContextuelPermis(Integer X, Integer Y) const {
  const TListCoord c = MouseCoord(X, Y);
  return EstLigneDonnees(c.Y) && EstLigneSelectionnee(NumeroDonnees(c.Y));
}

void TControleurListe::SourisSortie() {
  FantomeLiberer();
  RestaurerBulles();
  InfoTitreAffichee = false;
}

void TControleurListe::FocusPerdu() {
  if (FFantome.Existe) {
    LibererCapture();
    FantomeLiberer();
    RestaurerBulles();
  }
  InvaliderCellule(FCourant.X, FCourant.Y);
}

// ---- drag gestures and the ghost ----

void TControleurListe::ArmerMinuterie(Integer AMs) {
  FMinuterieArmee = true;
  FDelaiMinuterie = AMs;
}

void TControleurListe::ArreterMinuterie() {
  FMinuterieArmee = false;
  FDelaiMinuterie = 0;
}

void TControleurListe::ArmerGeste(Byte AMode, TListCoord ACellule, Integer X, Integer Y, Integer ADelai) {
  ModeEnCours = AMode;
  FPointPression = TPoint{X, Y};
  FCellulePression = ACellule;
  FCelluleFantome = ACellule;
  ArmerMinuterie(ADelai);
}

void TControleurListe::MinuterieEcoulee() {
  if (FMinuterieArmee) DemarrerGeste();
}

void TControleurListe::DemarrerGeste() {
  ArreterMinuterie();
  const bool accepte = ModeEnCours == ModeSuppression    ? RequeteSuppression(FCellulePression)
                       : ModeEnCours == ModeDeplacement ? RequeteDeplacement(FCellulePression)
                                                        : false;
  if (!accepte) return;
  SuspendreBulles();
  FantomeAffiche = true;
  FFantome = TEtatFantome{};
  FFantome.Existe = true;
  FFantome.Fond = ModeEnCours == ModeSuppression ? clRed : clGreen;
  FFantome.Texte = clWhite;
  FFantome.Largeur = FDefaultColWidth + (ModeSkinne ? 16 : 0);
  FFantome.Hauteur = FDefaultRowHeight;
  String t = SurAccederInfoFantome ? SurAccederInfoFantome(FEmetteur, FCellulePression.X, FCellulePression.Y) : String();
  FFantome.Chaine = t.empty() ? String(12, u' ') : t;
  ColorerFantome(FPointPression.X, FPointPression.Y);
  FFantome.Position = VersEcran(FPointPression);
  FFantome.Visible = true;
  FantomeChange();
}

void TControleurListe::ColorerFantome(Integer X, Integer Y) {
  if (ShowTymLigne && SurAccederInfoFantome) {
    const bool dedans = Rect(0, 0, FLargeur, FHauteur).Contient(TPoint{X, Y});
    FFantome.Fond = dedans ? clYellow : clRed;
    FFantome.Texte = dedans ? clBlack : clWhite;
  } else if (SurAccederCouleursFantome) {
    SurAccederCouleursFantome(FEmetteur, FFantome.Fond, FFantome.Texte);
  } else {
    const bool dedans = Rect(0, 0, ClientWidth(), ClientHeight()).Contient(TPoint{X, Y});
    FFantome.Fond = dedans ? clNavy : (ModeEnCours == ModeSuppression ? clRed : clGreen);
    FFantome.Texte = clWhite;
  }
}

void TControleurListe::FantomeLiberer() {
  if (!FFantome.Existe && !FantomeAffiche) return;
  FFantome = TEtatFantome{};
  FantomeAffiche = false;
  FantomeChange();
}

void TControleurListe::InfoTitre(TListCoord cell) {
  if (!EstCelluleTitre(cell)) return;
  const String texte = TexteInfoTitreCellule(cell.X, cell.Y);
  if (texte.empty()) return;
  SuspendreBulles();
  FFantome = TEtatFantome{};
  FFantome.Existe = true;
  FFantome.TitreAvecPointe = true;
  FFantome.Fond = ModeSkinne ? clWhite : 0xE1FFFF;
  FFantome.Texte = clBlack;
  FFantome.Largeur = FDefaultColWidth + (ModeSkinne ? 21 : 0);
  FFantome.Hauteur = FDefaultRowHeight + (ModeSkinne ? 5 : 0);
  FFantome.Chaine = texte;
  const TRect r = CellRect(cell.X, cell.Y);
  if (ModeSkinne) {
    FFantome.Position = VersEcran(TPoint{(r.Left + r.Right) / 2, r.Top - FFantome.Hauteur});
  } else {
    const bool basse = FHauteur <= (FFixedRows + 1) * FDefaultRowHeight;
    FFantome.Position = VersEcran(basse ? TPoint{r.Left, r.Top} : TPoint{r.Left, r.Bottom + LargeurLigneEffective(false)});
  }
  CapturerSouris();
  FFantome.Visible = true;
  InfoTitreAffichee = true;
  FantomeChange();
}

// ---- keyboard ----

void TControleurListe::ClavierCommun(TListCoord NC, TListCoord NTL, bool AChange, bool AToujoursAncre,
                                     TShiftState AShift) {
  if (FFixedRows >= FRowCount) return;
  const Integer page = DernierePageLignes();
  if (AChange) {
    SelectionnerCellule(NC);
    if (NC.Y < NTL.Y || NC.Y > NTL.Y + page - 1) NTL.Y = NC.Y;
  }
  const TListCoord m = TopLeftMaximal();
  NTL.X = std::clamp(NTL.X, FFixedCols, std::max(FFixedCols, m.X));
  NTL.Y = std::clamp(NTL.Y, FFixedRows, std::max(FFixedRows, m.Y));
  if (!(NTL == FTopLeft)) MoveTopLeft(NTL.X, NTL.Y);
  NC.X = std::clamp(NC.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
  NC.Y = std::clamp(NC.Y, FFixedRows, std::max(FFixedRows, FRowCount - 1));
  if (NC.X != FCourant.X || (NC.Y != FCourant.Y && !EditionPossible()))
    FocusCell(NC.X, NC.Y, AToujoursAncre || !AShift.Contains(TShiftStateItem::ssShift));
  if (PeutPrendreFocus()) PrendreFocus();
}

void TControleurListe::KeyDown(Word& AKey, TShiftState AShift) {
  EtatTouchesListe = AShift;
  if (OnKeyDown) OnKeyDown(FEmetteur, AKey, AShift);
  if (!CanGridAcceptKey(AKey, AShift)) AKey = 0;
  const Integer page = DernierePageLignes();
  TListCoord NC = FCourant;
  TListCoord NTL = FTopLeft;
  bool change = false;
  if (AShift.Contains(TShiftStateItem::ssCtrl)) {
    switch (AKey) {
      case VK_PRIOR: NC.Y = FTopLeft.Y; break;
      case VK_NEXT: NC.Y = std::max(FTopLeft.Y, AxeVertical().DerniereComplete); break;
      case VK_END: NC = TListCoord{FColCount - 1, FRowCount - 1}; break;
      case VK_HOME: NC = TListCoord{FFixedCols, FFixedRows}; break;
      case VK_UP: --NTL.Y; break;
      case VK_DOWN: ++NTL.Y; break;
      default: break;
    }
  } else {
    const bool vide = LignesSelectionnees.Count() == 0;
    if (!vide) NC.Y = LigneDeNumero(LignesSelectionnees.GetItem(0));
    switch (AKey) {
      case VK_PRIOR:
        change = true;
        NC.Y = FFixedRows + page - 1 < NC.Y ? NC.Y - page : FFixedRows;
        break;
      case VK_NEXT:
        change = true;
        NC.Y = NC.Y < FRowCount - 1 - page ? NC.Y + page : FRowCount - 1;
        break;
      case VK_END:
        change = true;
        NC.Y = FRowCount - 1;
        break;
      case VK_HOME:
        change = true;
        NC.Y = FFixedRows;
        break;
      case VK_UP:
        if (NC.Y > FFixedRows) {
          --NC.Y;
          change = true;
        }
        break;
      case VK_DOWN:
        if (NC.Y < FRowCount - 1) {
          if (!vide) ++NC.Y;
          change = true;
        }
        break;
      case VK_ESCAPE:
        if (EditionPossible() && (ModeEnCours & ModeCreation) != 0) NotifierSelection();
        break;
      case VK_DELETE:
        if (!vide) {
          const TListCoord cell{FFixedCols, LigneDeNumero(LignesSelectionnees.GetItem(0))};
          SuppressionParTouche = true;
          try {
            if (RequeteSuppression(cell)) Suppression();
          } catch (...) {
            SuppressionParTouche = false;
            throw;
          }
          SuppressionParTouche = false;
        }
        return;
      default:
        break;
    }
  }
  if (change) TexteRecherche.clear();
  ClavierCommun(NC, NTL, change, false, AShift);
}

void TControleurListe::KeyPress(Char& AKey) {
  if (AKey == VK_RETURN && EditionPossible()) {
    AKey = 0;
    return;
  }
  if (!SurParseur) return;
  const bool recherche = AKey == VK_BACK || AKey == u' ' || Clavier::EstAlphaNumerique(AKey) || Clavier::EstPonctuation(AKey);
  if (!recherche) return;
  TListCoord NC = FCourant;
  const TListCoord NTL = FTopLeft;
  const bool vide = LignesSelectionnees.Count() == 0;
  if (!vide) NC.Y = LigneDeNumero(LignesSelectionnees.GetItem(0));
  const TDateTime maintenant = Maintenant();
  if (maintenant.Valeur - InstantDerniereTouche.Valeur > 1.0 / 86400.0) TexteRecherche.clear();
  if (AKey == VK_BACK) {
    if (!TexteRecherche.empty()) TexteRecherche.pop_back();
  } else {
    TexteRecherche.push_back(AKey);
  }
  InstantDerniereTouche = maintenant;
  const Integer n = SurParseur(FEmetteur, TexteRecherche);
  bool change = false;
  if (n >= 0) {
    const Integer cible = std::clamp(n + FFixedRows - 1, FFixedRows, std::max(FFixedRows, FRowCount - 1));
    change = cible != NC.Y || vide;
    NC.Y = cible;
  }
  // The searched text is kept while the selection follows it (see ClavierCommun).
  ClavierCommun(NC, NTL, change, true, TShiftState{});
}

// ---- editing loops ----

void TControleurListe::AppliquerEdition(Integer, Integer, bool&, TypeToucheDeValidation&) {}

void TControleurListe::ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) {
  if (SurContinuerEdition) {
    SurContinuerEdition(FEmetteur, ACellule, ATouche, AOffset);
    return;
  }
  using T = TypeToucheDeValidation;
  if (ModeEnCours == ModeCreation) {
    AOffset = ATouche == T::tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
    return;
  }
  switch (ATouche) {
    case T::tvRetour:
    case T::tvFlecheBas:
    case T::tvPageBas: AOffset = TListCoord{0, 1}; break;
    case T::tvFlecheHaut:
    case T::tvPageHaut: AOffset = TListCoord{0, -1}; break;
    case T::tvTabulationArriere:
    case T::tvDebut:
    case T::tvFlecheGauche: AOffset = TListCoord{-1, 0}; break;
    case T::tvTabulationAvant:
    case T::tvFin:
    case T::tvFlecheDroite: AOffset = TListCoord{1, 0}; break;
    default: AOffset = TListCoord{0, 0}; break;
  }
}

void TControleurListe::TerminerEdition() {
  if (SurTerminerEdition) SurTerminerEdition(FEmetteur);
}

bool TControleurListe::TerminerCreation() { return SurTerminerCreation ? SurTerminerCreation(FEmetteur) : true; }

void TControleurListe::AppliquerEditionCellule(Integer ACol, Integer ARow, bool& AContinuer,
                                               TypeToucheDeValidation& ATouche, bool AModification) {
  MoveCurrent(ACol, ARow, true, true);
  MettreAJourFenetre();
  PreparerCelluleEdition(CellRect(ACol, ARow));
  const bool avant = SaisieEnCours::CelluleEnEdition;
  SaisieEnCours::CelluleEnEdition = true;
  EditionEnCours = true;
  if (AModification) SuspendreBulles();
  try {
    AppliquerEdition(ACol, ARow, AContinuer, ATouche);
  } catch (...) {
    EditionEnCours = false;
    SaisieEnCours::CelluleEnEdition = avant;
    if (AModification) RestaurerBulles();
    throw;
  }
  EditionEnCours = false;
  SaisieEnCours::CelluleEnEdition = avant;
  if (AModification) RestaurerBulles();
}

void TControleurListe::BoucleCreation(TListCoord ACellule) {
  if (!RequeteCreation(ACellule)) {
    Click();
    return;
  }
  const Integer n = NombreColonnesEdition();
  if (n == 0) {
    EffacerSelection();
    ModeEnCours = ModeCreation;
    BasculerOptionsEdition(true);
    MoveCurrent(ACellule.X, ACellule.Y, true, false);
    Click();
    return;
  }
  const TListCoord retenue = FCourant;
  ModeEnCours = ModeCreation;
  BasculerOptionsEdition(true);
  bool continuer = true;
  while (continuer) {
    EffacerSelection();
    Integer p = 1;
    bool rienEdite = true;
    TListCoord derniere = ACellule;
    const Integer nombre = NombreColonnesEdition();
    while (continuer && p >= 1 && p <= nombre) {
      const Integer c = OrdreEditionA(p);
      if (c < 1 || c > nombre) break;
      TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
      const Integer position = PositionAffichage(c);
      const bool editee = position > 0 && ColonneEditableNumero(c);
      if (editee) {
        rienEdite = false;
        derniere = TListCoord{position - 1, FFixedRows - 1};
        AppliquerEditionCellule(position - 1, FFixedRows - 1, continuer, touche, false);
      }
      if (continuer) {
        TListCoord pas{0, 0};
        ContinuerEdition(derniere, touche, pas);
        // A skipped column must move the walk on, or the loop would never meet the user.
        p += !editee && pas.X == 0 ? 1 : pas.X;
      }
    }
    if (rienEdite) continuer = false;
    if (continuer) continuer = TerminerCreation();
    const Integer col = std::clamp(retenue.X, 0, std::max(0, FColCount - 1));
    const Integer row = std::clamp(retenue.Y, 0, std::max(0, FRowCount - 1));
    MoveCurrent(col, row, true, true);
  }
  TerminerEdition();
  ModeEnCours = 0;
  BasculerOptionsEdition(false);
  InvaliderLigne(FFixedRows - 1);
}

void TControleurListe::BoucleModification(TListCoord ACellule) {
  if (!RequeteModification(ACellule)) {
    DblClick();
    return;
  }
  Modification();
  if (NombreColonnesEdition() == 0) {
    ModeEnCours = ModeModification;
    BasculerOptionsEdition(true);
    TypeEnsembleCardinal s;
    s.Ajouter(NumeroDonnees(ACellule.Y));
    DefinirSelection(s);
    MoveCurrent(ACellule.X, ACellule.Y, true, false);
    MontrerSelection();
    NotifierSelection();
    DblClick();
    return;
  }
  ModeEnCours = ModeModification;
  BasculerOptionsEdition(true);
  if (ColonneEditableEnGrille(ACellule.X)) {
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
    bool continuer = true;
    TListCoord cell = ACellule;
    while (continuer) {
      AppliquerEditionCellule(cell.X, cell.Y, continuer, touche, true);
      if (!continuer) break;
      TListCoord pas{0, 0};
      ContinuerEdition(cell, touche, pas);
      TListCoord suivante{cell.X + pas.X, cell.Y + pas.Y};
      if (suivante.X >= FColCount || suivante.X < 0 || !EstLigneDonnees(suivante.Y)) break;
      if (pas.X == 1 || pas.X == -1) {
        while (suivante.X >= 0 && suivante.X < FColCount && !ColonneEditableEnGrille(suivante.X)) suivante.X += pas.X;
        if (suivante.X < 0 || suivante.X >= FColCount) break;
      } else if (pas.X != 0 && !ColonneEditableEnGrille(suivante.X)) {
        break;
      }
      TypeEnsembleCardinal s;
      s.Ajouter(NumeroDonnees(suivante.Y));
      DefinirSelection(s);
      MoveCurrent(suivante.X, suivante.Y, true, true);
      MontrerSelection();
      NotifierSelection();
      cell = suivante;
    }
    TerminerEdition();
  }
  ModeEnCours = 0;
  BasculerOptionsEdition(false);
  DblClick();
}

}  // namespace ql
