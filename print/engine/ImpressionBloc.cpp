#include "print/engine/ImpressionBloc.h"

#include <cmath>

#include "print/engine/ImpressionUtil.h"
#include "ui/vcl/Canvas.h"

namespace ql {

namespace ImpressionBloc {
inline constexpr const char16_t* SZoneTropPetite =
    u"La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) n'est pas "
    u"suffisamment grande pour imprimer les grilles d'emplois du temps définies.";
}  // namespace ImpressionBloc

void TBlocImpression::Reset(TCanvas* ACanvas, const TRect& ARect) {
  FCanvas = ACanvas;
  FRect = ARect;
  FTaille = {ARect.Width(), ARect.Height()};
  InitPositions();
  FHauteurCellule = FTaille.cy;
  FColonnes = nullptr;
}

void TBlocImpression::InitPositions() {
  FNumLigneRef = 0;
  FPosLigneRef = 0;
  FReserve = 0;
}

void TBlocImpression::SetHauteurCellule(Integer AValue) {
  FHauteurCellule = AValue == -1 ? FTaille.cy - FReserve - FPosLigneRef : AValue;
}

void TBlocImpression::SetNbLignesLibres(Integer AValue) {
  FHauteurCellule = (FTaille.cy - FReserve - FPosLigneRef) / (AValue < 1 ? 1 : AValue);
}

Integer TBlocImpression::NbLignesLibres() const {
  return FHauteurCellule > 0 ? (FTaille.cy - FReserve - FPosLigneRef) / FHauteurCellule : 0;
}

void TBlocImpression::SetColonnes(TColonnesImprimable* AVal) {
  FColonnes = AVal;
  if (FColonnes) FColonnes->SetLargeurVisible(FTaille.cx);
}

void TBlocImpression::AvancerLigneRef(Integer ADeltaLignes, bool ANumeroSuit) {
  FPosLigneRef += ADeltaLignes * FHauteurCellule;
  if (ANumeroSuit) FNumLigneRef += ADeltaLignes;
}

void TBlocImpression::AvancerLigneRef(double ADeltaLignes) {
  FPosLigneRef += static_cast<Integer>(std::nearbyint(FHauteurCellule * ADeltaLignes));
}

void TBlocImpression::AvancerALaReserve() {
  FPosLigneRef = FTaille.cy - FReserve;
  FNumLigneRef = 0;
  FHauteurCellule = FReserve;
}

TRect TBlocImpression::GetCellulesParNombre(Integer ANumLigne, Integer ANumCol, Integer ANbLignes,
                                            Integer ANbCols) const {
  TRect r;
  r.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
  r.Bottom = r.Top + ANbLignes * FHauteurCellule;
  if (!FColonnes && ANumCol == 0 && ANbCols == -1) {
    r.Left = FRect.Left;
    r.Right = FRect.Right;
    return r;
  }
  if (!FColonnes) throw EExceptionImpression(u"Colonnes demandées dans un bloc sans colonnes");
  r.Left = FRect.Left + FColonnes->PositionColonne(ANumCol);
  r.Right = ANbCols < 0 ? FRect.Right : FRect.Left + FColonnes->PositionColonne(ANumCol + ANbCols);
  return r;
}

void TBlocImpression::EncadrerRect(const TRect& ARect, TypeTraitsCellule ATraits) {
  if (ATraits == TypeTraitsCellule()) return;
  if (ARect.Left < FRect.Left || ARect.Top < FRect.Top || ARect.Right > FRect.Right || ARect.Bottom > FRect.Bottom)
    throw EExceptionImpressionAnnoncee(String(ImpressionBloc::SZoneTropPetite));
  TDessinImp::EncadrerRect(*FCanvas, ARect, ATraits);
}

void TBlocImpression::PeindreRect(const TRect& ARect, TColor AColor) { TDessinImp::PeindreRect(*FCanvas, ARect, AColor); }

TSize TRepartiteurBloc::RepartirBlocs(Integer ANbBlocTotal, TPrinterOrientation AOrientation) const {
  struct TLigne {
    Integer Max, Colonnes, Rangees;
  };
  static constexpr TLigne table[] = {{1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 2, 2},   {6, 2, 3},
                                     {8, 2, 4},   {9, 3, 3},   {10, 2, 5},  {12, 3, 4},  {15, 3, 5},
                                     {16, 4, 4},  {18, 3, 6},  {20, 4, 5},  {25, 5, 5},  {36, 6, 6},
                                     {49, 7, 7},  {64, 8, 8}};
  TSize r{1, 1};
  if (ANbBlocTotal >= 2 && ANbBlocTotal <= 64)
    for (const TLigne& l : table)
      if (ANbBlocTotal <= l.Max) {
        r = {l.Colonnes, l.Rangees};
        break;
      }
  if (AOrientation == TPrinterOrientation::poLandscape) std::swap(r.cx, r.cy);
  return r;
}

bool TReservationRectsNumeroPage::AjouterPage(Integer ANumeroPage) {
  for (const TCouple& c : FCouples)
    if (c.NumeroPage == ANumeroPage) return false;
  FCouples.push_back({ANumeroPage, TRect{}});
  return true;
}

TRect TReservationRectsNumeroPage::RectDePage(Integer ANumeroPage) const {
  for (const TCouple& c : FCouples)
    if (c.NumeroPage == ANumeroPage) return c.Rect;
  return {};
}

}  // namespace ql
