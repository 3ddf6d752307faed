// The cell block a printable draws into (a rectangle of the page with its canvas, laid out as
// lines of cells relative to a reference line, with optional columns), the copies-per-sheet
// distributor and the boxes printables reserve for the page numbers.
#pragma once

#include <vector>

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "print/engine/OptionsImpression.h"
#include "ui/lists/DessinImp.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TCanvas;

class TColonnesImprimable : public TObject {
  QL_CLASS(TColonnesImprimable, TObject)

 public:
  virtual Integer GetNbColonnes() const = 0;
  // From the block's left edge to the column's left edge.
  virtual Integer PositionColonne(Integer ANumCol) const = 0;
  virtual Integer LargeurColonne(Integer ANumCol) const = 0;
  virtual void SetLargeurVisible(Integer AValue) { FLargeurVisible = AValue; }
  Integer NbColonnes() const { return GetNbColonnes(); }
  Integer LargeurVisible() const { return FLargeurVisible; }

  Integer FLargeurVisible = 0;
};

class TBlocImpression : public TObject {
  QL_CLASS(TBlocImpression, TObject)

 public:
  void Reset(TCanvas* ACanvas, const TRect& ARect);
  void InitPositions();
  void SetHauteurCellule(Integer AValue);
  void SetNbLignesLibres(Integer AValue);
  void SetColonnes(TColonnesImprimable* AVal);
  void AvancerLigneRef(Integer ADeltaLignes, bool ANumeroSuit = true);
  void AvancerLigneRef(double ADeltaLignes);
  void AvancerALaReserve();
  TRect GetCellulesParNombre(Integer ANumLigne, Integer ANumCol, Integer ANbLignes, Integer ANbCols) const;
  TRect GetCellulesParRange(Integer ANumLigne1, Integer ANumCol1, Integer ANumLigne2, Integer ANumCol2) const {
    return GetCellulesParNombre(ANumLigne1, ANumCol1, ANumLigne2 - ANumLigne1 + 1, ANumCol2 - ANumCol1 + 1);
  }
  TRect GetCellule(Integer ANumLigne, Integer ANumCol) const { return GetCellulesParNombre(ANumLigne, ANumCol, 1, 1); }
  TRect GetLignes(Integer ANumLigne, Integer ANbLignes) const { return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1); }
  // Raises the announced print exception for a rectangle not wholly inside the block.
  void EncadrerRect(const TRect& ARect, TypeTraitsCellule ATraits);
  void PeindreRect(const TRect& ARect, TColor AColor);
  Integer PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }
  Integer NbLignesLibres() const;

  TCanvas* Canvas() const { return FCanvas; }
  const TRect& Rect() const { return FRect; }
  Integer HauteurCellule() const { return FHauteurCellule; }
  TColonnesImprimable* Colonnes() const { return FColonnes; }

  TCanvas* FCanvas = nullptr;
  TRect FRect;
  TSize FTaille;
  Integer FReserve = 0;
  Integer FHauteurCellule = 0;
  Integer FNumLigneRef = 0;
  Integer FPosLigneRef = 0;
  TColonnesImprimable* FColonnes = nullptr;
};

class TRepartiteurBloc : public TObject {
  QL_CLASS(TRepartiteurBloc, TObject)

 public:
  // Columns × rows of copies on a sheet (swapped in landscape).
  virtual TSize RepartirBlocs(Integer ANbBlocTotal, TPrinterOrientation AOrientation) const;
};

class TReservationRectsNumeroPage : public TObject {
  QL_CLASS(TReservationRectsNumeroPage, TObject)

 public:
  struct TCouple {
    Integer NumeroPage = 0;
    TRect Rect;
  };

  void Vider() { FCouples.clear(); }
  // False (nothing changed) for a page already present.
  bool AjouterPage(Integer ANumeroPage);
  TRect DernierRect() const { return FCouples.empty() ? TRect{} : FCouples.back().Rect; }
  void SetDernierRect(const TRect& ARect) {
    if (!FCouples.empty()) FCouples.back().Rect = ARect;
  }
  // The box of a page; the empty rectangle when none.
  TRect RectDePage(Integer ANumeroPage) const;
  Integer Count() const { return static_cast<Integer>(FCouples.size()); }

  TPoliceImpression FPolice{u"Arial", 8, 3};
  TAlignment FAlignement = TAlignment::taRightJustify;
  TFontStyles FStyle;
  bool FAvecPageTotale = true;
  bool FLibellePage = true;
  bool FAvecPageDeDocumentUnique = false;

 private:
  std::vector<TCouple> FCouples;
};

}  // namespace ql
