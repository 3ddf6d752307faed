// The virtual list control: the controller of ControleurListe given a plain window (a frame
// with a surface for the cells and two scroll bars), and its grid-style descendant.
#pragma once

#include <memory>

#include "ui/lists/ControleurListe.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Curseurs.h"

namespace ql {

class TPopupMenu;
class TFantome;

namespace VCLListe {
// Start-up of the unit (its trace line).
void Initialiser();
}  // namespace VCLListe

// Whether a press starts the class library's drag-and-drop by itself (kept for the screens that
// set it; the list's own drag gestures do not depend on it).
enum class TDragMode { dmManual, dmAutomatic };

class TTymCustomAbstractList : public TControle, public TControleurListe {
  QL_CLASS(TTymCustomAbstractList, TControle)

 public:
  explicit TTymCustomAbstractList(TComposant* AOwner);
  ~TTymCustomAbstractList() override;

  // The surface widget the cells are painted on (client coordinates are its own).
  QWidget* Surface() const;
  TRect CellRectEcran(Integer ACol, Integer ARow) const;
  void MouseToCell(Integer X, Integer Y, Integer& ACol, Integer& ARow) const;
  TObject* FicheProprietaire() const { return FFicheProprietaire; }
  TPopupMenu* PopupMenu = nullptr;
  Integer DragCursor = crDrag;
  TDragMode DragMode = TDragMode::dmManual;
  TSelectEvent OnMouseEnter, OnMouseLeave;
  // The class library's mouse events, after the list's own handling (client coordinates).
  std::function<void(TObject*, TMouseButton, TShiftState, Integer, Integer)> OnMouseDown, OnMouseUp;
  std::function<void(TObject*, TShiftState, Integer, Integer)> OnMouseMove;
  std::function<bool(TObject*, TPoint)> OnContextPopup;
  void InvalidateRow(Integer ARow);
  // Paints the whole list again.
  void Repeindre() { InvaliderTout(); }
  void InvalidateCol(Integer ACol);
  // The ghost window mirroring the controller's ghost (nil when none).
  TFantome* FenetreFantome() const { return FFenetreFantome; }

  // Entry points of the window (public so that tests can drive the control without a mouse).
  void RecevoirPeinture(QPainter* APainter, const TRect& AZone);
  void RecevoirTaille(Integer ALargeur, Integer AHauteur);
  void RecevoirContexte(TPoint AClient, bool AClavier);

 protected:
  void InvaliderRect(const TRect& ARect) override;
  void InvaliderTout() override;
  void DefilerPixels(Integer dx, Integer dy, const TRect& AZone) override;
  void MettreAJourFenetre() override;
  bool PeutPrendreFocus() const override;
  void PrendreFocus() override;
  bool FocusSurListe() const override;
  void LibererCapture() override;
  void CapturerSouris() override;
  void ArmerMinuterie(Integer AMs) override;
  void ArreterMinuterie() override;
  TPoint VersEcran(TPoint P) const override;
  void FantomeChange() override;
  void SuspendreBulles() override;
  void RestaurerBulles() override;
  void DefinirCurseur(Integer ACurseur) override;
  void BarresChangees() override;
  void PreparerCelluleEdition(const TRect& ARect) override;
  Integer LargeurZero() const override;

 private:
  struct TFenetre;
  std::unique_ptr<TFenetre> FFenetre;
  TObject* FFicheProprietaire = nullptr;
  TFantome* FFenetreFantome = nullptr;
  bool FBullesSuspendues = false;
  bool FShowHintSauve = true;
  String FHintSauve;
};

using TTymDrawCellEvent = std::function<void(TObject*, Integer, Integer, TRect&, TListTymDrawState)>;
using TSelectCellEvent = std::function<void(TObject*, Integer, Integer, bool&)>;
using TMovedEvent = std::function<void(TObject*, Integer, Integer)>;
using TTopLeftEvent = std::function<void(TObject*, const TListCoord&, const TListCoord&)>;

class TInfoColonne;

class TTymDrawAbstractList : public TTymCustomAbstractList {
  QL_CLASS(TTymDrawAbstractList, TTymCustomAbstractList)

 public:
  using TTymCustomAbstractList::TTymCustomAbstractList;

  TTymDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TMovedEvent OnColumnMoved, OnRowMoved;
  TSelectEvent OnTopLeftChanged;
  TTopLeftEvent OnPreTopLeftChanged;
  TSelectEvent OnRowCountChanged;

  void RowCountChanged() override;
  void PreTopLeftChanged(TListCoord AAncien, TListCoord ANouveau) override;
  void RowMoved(Integer AFrom, Integer ATo) override;
  void DrawCell(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override;
  bool SelectCell(Integer ACol, Integer ARow) override;
  void TopLeftChanged() override;
  void ColumnMoved(Integer AFrom, Integer ATo) override;
  virtual Integer AjouterColonne(TInfoColonne* AInfo) = 0;
};

}  // namespace ql
