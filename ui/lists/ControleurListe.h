// The behaviour of the virtual list without its window: geometry, the paint walk over the
// owner's data cursor, selection rules, keyboard and type-ahead, request gating, column and row
// sizing and dragging, the editing loops and the drag gestures. The list control derives from it
// and gives it a window; tests drive it headless with a recording owner.
#pragma once

#include <functional>
#include <vector>

#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "ui/lists/I_Saisies.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class EInvalidListOperation : public Exception { QL_EXCEPTION(EInvalidListOperation, Exception) };

struct TListCoord {
  Integer X = 0;
  Integer Y = 0;
  bool operator==(const TListCoord&) const = default;
};

enum class TListOption : Byte {
  goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSizing,
  goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goThumbTracking
};
using TListOptions = SetOf<TListOption, 0, 15>;

enum class TTymOption : Byte {
  AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification, SansSelection, AvecToggle,
  AvecDeplacement
};
using TTymOptions = SetOf<TTymOption, 0, 7>;

enum class TCreateBitmap : Byte { cbNone, cbIndicators, cbPlus, cbCustom };
enum class TListTymDrawStateItem : Byte { gdSelected, gdFixed };
using TListTymDrawState = SetOf<TListTymDrawStateItem, 0, 7>;
enum class TScrollStyle : Byte { ssNone, ssHorizontal, ssVertical, ssBoth };

// ModeEnCours: the bit of the option that governs each mode.
inline constexpr Byte ModeCreation = 2;
inline constexpr Byte ModeSuppression = 4;
inline constexpr Byte ModeModification = 8;
inline constexpr Byte ModeDeplacement = 64;

// Scroll-bar request codes (the window system's).
inline constexpr Integer SB_LINEUP = 0;
inline constexpr Integer SB_LINEDOWN = 1;
inline constexpr Integer SB_PAGEUP = 2;
inline constexpr Integer SB_PAGEDOWN = 3;
inline constexpr Integer SB_THUMBPOSITION = 4;
inline constexpr Integer SB_THUMBTRACK = 5;
inline constexpr Integer SB_TOP = 6;
inline constexpr Integer SB_BOTTOM = 7;

using TSelectEvent = std::function<void(TObject*)>;
using TSizeEvent = std::function<void(TObject*, Integer)>;
using TRequeteEvent = std::function<bool(TObject*, TListCoord)>;
using TCreationEvent = std::function<bool(TObject*)>;
using TDeplacementEvent = std::function<void(TObject*, TMouseButton, TShiftState, Integer, Integer)>;
using TParseurEvent = std::function<Integer(TObject*, const String&)>;
using TColorEvent = std::function<void(TObject*, TColor&, TColor&)>;
using TChaineEvent = std::function<String(TObject*, Integer, Integer)>;
using TColonneVetoEvent = std::function<bool(TObject*, Integer)>;
using TDecalageEvent = std::function<void(TObject*, Integer)>;
using TTymContinuerEditionProc = std::function<void(TObject*, TListCoord, TypeToucheDeValidation, TListCoord&)>;
using TTymTerminerEditionProc = std::function<void(TObject*)>;
using TTymTerminerCreationProc = std::function<bool(TObject*)>;

// The process-wide shift state of the last key or mouse event any list received.
extern TShiftState EtatTouchesListe;

// The entry in progress (one at a time in the process).
namespace SaisieEnCours {
IControleDynamiqueSaisie* ControleCourant();
void DefinirControleCourant(IControleDynamiqueSaisie* AControle);
// Ends the entry in progress through the end-of-entry hook; true when one was open.
using TCrochetFinSaisie = bool (*)(bool AAnnuler);
// Installs a hook and returns the previous one (so that the new one can chain to it).
TCrochetFinSaisie DefinirCrochet(TCrochetFinSaisie ACrochet);
bool CrochetParDefaut(bool AAnnuler);
// True around each edit procedure of a list cell (other screens set it around their own lists).
extern bool CelluleEnEdition;
}  // namespace SaisieEnCours
bool TerminerSaisieEnCours(bool AAnnuler);

// The drag ghost as the list drives it; the control mirrors it in a window.
struct TEtatFantome {
  bool Existe = false;
  bool Visible = false;
  bool TitreAvecPointe = false;  // the title-hint form (rounded, with a pointer)
  TColor Fond = 0;
  TColor Texte = 0xFFFFFF;
  String Chaine;
  Integer Largeur = 0;
  Integer Hauteur = 0;
  TPoint Position;  // screen point
};

class TControleurListe {
 public:
  TControleurListe();
  virtual ~TControleurListe();
  TControleurListe(const TControleurListe&) = delete;
  TControleurListe& operator=(const TControleurListe&) = delete;

  // ---- the control's size (set by the window, or by tests) ----
  Integer LargeurControle() const { return FLargeur; }
  Integer HauteurControle() const { return FHauteur; }
  // Sets the control's size; the client area loses the border and the scroll bars shown.
  void DefinirTaille(Integer ALargeur, Integer AHauteur);
  Integer ClientWidth() const;
  Integer ClientHeight() const;
  static constexpr Integer LargeurBarreSysteme = 17;

  // ---- properties ----
  Integer ColCount() const { return FColCount; }
  void SetColCount(Integer AValeur);
  Integer RowCount() const { return FRowCount; }
  void SetRowCount(Integer AValeur);
  Integer FixedCols() const { return FFixedCols; }
  void SetFixedCols(Integer AValeur);
  Integer FixedRows() const { return FFixedRows; }
  void SetFixedRows(Integer AValeur);
  Integer RightFixedCols() const { return FRightFixedCols; }
  void SetRightFixedCols(Integer AValeur);
  Integer DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(Integer AValeur);
  Integer DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(Integer AValeur);
  Integer DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultMinColWidth(Integer AValeur);
  bool DefaulTTymDrawing = true;
  TColor Color = clWindow;
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor AValeur);
  TColor CreateColor() const { return FCreateColor; }
  void SetCreateColor(TColor AValeur);
  Integer ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(Integer AValeur);
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValeur);
  TTymOptions TymOptions() const { return FTymOptions; }
  void SetTymOptions(TTymOptions AValeur);
  bool ATymOption(TTymOption o) const { return FTymOptions.Contains(o); }
  TCreateBitmap CreateBitmap() const { return FCreateBitmap; }
  void SetCreateBitmap(TCreateBitmap AValeur);
  bool Editable = true;
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AValeur);
  bool ShowTymHint = false;
  bool ShowTymLigne = false;
  bool Ctl3D = true;
  TColor CouleurPolice = 0;  // the list font's colour
  Integer VisibleColCount() const;
  Integer VisibleRowCount() const;

  // Own colour set, used while ModeSkinne.
  bool ModeSkinne = false;
  TColor CouleurSelection() const { return ModeSkinne ? FCouleurSelection : clHighlight; }
  void SetCouleurSelection(TColor c) { if (ModeSkinne) FCouleurSelection = c; }
  TColor CouleurFond() const { return ModeSkinne ? FCouleurFond : Color; }
  void SetCouleurFond(TColor c) { if (ModeSkinne) FCouleurFond = c; }
  TColor CouleurLignesDonnees() const { return ModeSkinne ? FCouleurLignesDonnees : clSilver; }
  void SetCouleurLignesDonnees(TColor c) { if (ModeSkinne) FCouleurLignesDonnees = c; }
  TColor CouleurLignesFixes() const { return ModeSkinne ? FCouleurLignesFixes : clBlack; }
  void SetCouleurLignesFixes(TColor c) { if (ModeSkinne) FCouleurLignesFixes = c; }
  TColor CouleurTexteFixe() const { return ModeSkinne ? FCouleurTexteFixe : CouleurPolice; }
  void SetCouleurTexteFixe(TColor c) { if (ModeSkinne) FCouleurTexteFixe = c; }
  TColor CouleurTexteCreation() const { return ModeSkinne ? FCouleurTexteCreation : CouleurPolice; }
  void SetCouleurTexteCreation(TColor c) { if (ModeSkinne) FCouleurTexteCreation = c; }
  String LibelleCreationCourt;
  String LibelleCreationLong;

  // ---- state ----
  TypeEnsembleCardinal LignesSelectionnees;
  Byte ModeEnCours = 0;
  bool EditionEnCours = false;
  bool FantomeAffiche = false;
  bool InfoTitreAffichee = false;
  bool SuppressionParTouche = false;
  bool SuppressionPartout = false;
  String TexteRecherche;
  TDateTime InstantDerniereTouche;
  const TEtatFantome& Fantome() const { return FFantome; }
  Integer Col() const { return FCourant.X; }
  Integer Row() const { return FCourant.Y; }
  TListCoord Ancre() const { return FAncre; }
  Integer LeftCol() const { return FTopLeft.X; }
  void SetLeftCol(Integer AValeur);
  Integer TopRow() const { return FTopLeft.Y; }
  void SetTopRow(Integer AValeur);
  Integer DecalageColonne() const { return FDecalageColonne; }
  // The clock of type-ahead (the loop's clock; tests replace it).
  std::function<TDateTime()> Horloge;

  // ---- events (Sender is Emetteur) ----
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TSelectEvent SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteCreation, SurRequeteModification, SurRequeteSuppression,
      SurRequeteDeplacement, SurRequeteSelection;
  TCreationEvent SurCreation;
  TSelectEvent SurModification, SurSuppression;
  TDeplacementEvent SurDeplacement;
  TSelectEvent SurSelection, SurAfficherInfos;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  TSizeEvent SurTailleColonneChangee;
  TTymContinuerEditionProc SurContinuerEdition;
  TTymTerminerEditionProc SurTerminerEdition;
  TTymTerminerCreationProc SurTerminerCreation;
  TChaineEvent OnTymHint;
  TSelectEvent OnColWidthsChanged, OnRowHeightsChanged;
  TSelectEvent OnClick, OnDblClick;
  std::function<void(TObject*, Word&, TShiftState)> OnKeyDown;
  TColonneVetoEvent SurColonneRedimensionnable, SurColonneDeplacable;
  TDecalageEvent SurDecalageColonneChange;
  TObject* Emetteur() const { return FEmetteur; }
  void DefinirEmetteur(TObject* AEmetteur) { FEmetteur = AEmetteur; }

  // ---- selection ----
  bool SelectionnerLigne(Cardinal n) { return LignesSelectionnees.Ajouter(n); }
  bool DeselectionnerLigne(Cardinal n) { return LignesSelectionnees.Supprimer(n); }
  bool EstLigneSelectionnee(Cardinal n) const;
  Integer NombreLignesSelectionnees() const { return LignesSelectionnees.Count(); }
  Cardinal LigneSelectionnee(Integer i) const;
  void ViderSelection() { LignesSelectionnees.Vider(); }
  void EffacerSelection();
  void DefinirSelection(const TypeEnsembleCardinal& ASelection);
  void NotifierSelection();
  void SelectionnerCellule(TListCoord ACellule);
  void MontrerSelection();

  // ---- rows and geometry ----
  void InitialiserLignes(Integer ANombreLignes, Integer AMode, Integer APremiereLigne);
  TListCoord MouseCoord(Integer X, Integer Y) const;
  TRect CellRect(Integer ACol, Integer ARow) const;
  Integer GetColWidths(Integer i) const;
  Integer GetRowHeights(Integer i) const;
  void SetColWidths(Integer i, Integer w);
  void SetRowHeights(Integer i, Integer h);
  void FocusCell(Integer ACol, Integer ARow, bool AMoveAnchor);
  void MoveCurrent(Integer ACol, Integer ARow, bool AMoveAnchor, bool AShow);
  void ClampInView(TListCoord ACellule);
  void MoveTopLeft(Integer ALeft, Integer ATop);
  // The highest top-left cell that still fills the client area.
  TListCoord TopLeftMaximal() const;
  // Inserts (count > 0) or removes (count < 0) row or column slots.
  void DecalerLignesOuColonnes(Integer AIndex, Integer ACount, bool ALignes);
  Integer LargeurLigneEffective(bool AVerticale) const;

  // ---- painting ----
  // The canvas of the painting in progress (nil outside of it).
  TCanvas* Canvas() const { return FCanvasPeinture; }
  // Paints the whole list on the canvas, drawing only the cells that meet AZone.
  void Peindre(TCanvas& ACanvas, const TRect& AZone);
  // The caption of the creation row and its rectangle (for tests of the fallback).
  String TexteCreation(const TCanvas& ACanvas, TRect& ARect) const;

  // ---- input ----
  // False when the press only ended an entry or moved the focus away: then nothing else happens,
  // not even the control's own mouse-down event.
  bool MouseDown(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);
  void MouseMove(TShiftState AShift, Integer X, Integer Y);
  void MouseUp(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);
  void KeyDown(Word& AKey, TShiftState AShift);
  void KeyPress(Char& AKey);
  // Wheel: true when handled.
  bool Molette(bool AVersLeBas);
  void MessageDefilement(bool AVertical, Integer ACode, Integer APosition);
  // The drag timer fired.
  void MinuterieEcoulee();
  bool MinuterieArmee() const { return FMinuterieArmee; }
  Integer DelaiMinuterie() const { return FDelaiMinuterie; }
  void SourisSortie();
  void FocusPerdu();
  // Whether the popup menu opens for a right click at a client point.
  bool MenuContextuelPermis(Integer X, Integer Y) const;

  // ---- scroll bars ----
  struct TBarres {
    bool Horizontale = false, Verticale = false;
    Integer MaxH = 0, PosH = 0, MaxV = 0, PosV = 0;
  };
  const TBarres& Barres() const { return FBarres; }
  void ActualiserBarres();

  // ---- column and row dragging and sizing state (for the window's XOR lines) ----
  enum class TEtatGrille : Byte { gsNormal, gsColSizing, gsColMoving, gsRowMoving };
  TEtatGrille EtatGrille() const { return FEtatGrille; }
  // The provisional line drawn while sizing or dragging (-1 when none); vertical unless rows.
  Integer PositionLigneProvisoire() const { return FLigneProvisoire; }

  // ---- virtual operations of the control (slot order of the original) ----
  virtual bool EditionPossible() const;
  virtual void RowCountChanged() {}
  virtual bool Creation();
  virtual void Modification();
  virtual void Suppression();
  virtual void Deplacement(TMouseButton AButton, TShiftState AShift, Integer X, Integer Y);
  virtual bool RequeteSuppression(TListCoord ACellule);
  virtual bool RequeteDeplacement(TListCoord ACellule);
  virtual bool RequeteSelection(TListCoord ACellule);
  virtual bool RequeteCreation(TListCoord ACellule);
  virtual bool RequeteModification(TListCoord ACellule);
  virtual void PreTopLeftChanged(TListCoord, TListCoord) {}
  virtual void ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset);
  virtual void TerminerEdition();
  virtual bool TerminerCreation();
  virtual bool CanGridAcceptKey(Word, TShiftState) { return true; }
  virtual void ColumnMoved(Integer, Integer) {}
  virtual void RowMoved(Integer, Integer) {}
  virtual void DrawCell(Integer, Integer, TRect&, TListTymDrawState) {}
  virtual bool SelectCell(Integer, Integer) { return true; }
  virtual void SizeChanged(Integer, Integer) {}
  virtual void TopLeftChanged() {}
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void AppliquerEdition(Integer ACol, Integer ARow, bool& AContinuer, TypeToucheDeValidation& ATouche);
  virtual void Click();
  virtual void DblClick();

 protected:
  // ---- editing order (given by the named-column list; 0 columns: no edit order) ----
  virtual Integer NombreColonnesEdition() const { return 0; }
  virtual Integer OrdreEditionA(Integer) const { return 0; }
  // Display position (1-based) of a column number, 0 when hidden.
  virtual Integer PositionAffichage(Integer) const { return 0; }
  virtual bool ColonneEditableEnGrille(Integer) const { return false; }
  virtual bool ColonneEditableNumero(Integer) const { return false; }
  // The cell about to be edited (the window fills it with white).
  virtual void PreparerCelluleEdition(const TRect&) {}
  virtual bool Designing() const { return false; }
  // Width of the creation indicator picture (left arrow, plus or custom) and of the right arrow.
  virtual Integer LargeurIndicateur(bool) const { return 0; }
  // Title hints (named-column list).
  virtual String TexteInfoTitreCellule(Integer, Integer) { return String(); }

  // ---- the window (headless defaults) ----
  virtual void InvaliderRect(const TRect&) {}
  virtual void InvaliderTout() {}
  virtual void DefilerPixels(Integer, Integer, const TRect&) { InvaliderTout(); }
  virtual void MettreAJourFenetre() {}
  virtual bool PeutPrendreFocus() const { return true; }
  virtual void PrendreFocus() {}
  virtual bool FocusSurListe() const { return true; }
  virtual void LibererCapture() {}
  virtual void CapturerSouris() {}
  virtual void ArmerMinuterie(Integer AMs);
  virtual void ArreterMinuterie();
  virtual TPoint VersEcran(TPoint P) const { return P; }
  virtual void FantomeChange() {}
  virtual void SuspendreBulles() {}
  virtual void RestaurerBulles() {}
  virtual void DefinirCurseur(Integer) {}
  virtual void BarresChangees() {}
  virtual bool EnChargement() const { return false; }
  virtual bool AvecEnfants() const { return false; }
  virtual Integer LargeurZero() const { return 8; }  // width of "0" in the list font

 public:
  // Tests and the window tell whether the mouse is inside the client area.
  void DefinirSourisDansClient(bool AValeur) { FSourisDansClient = AValeur; }
  bool SourisDansClient() const { return FSourisDansClient; }
  Integer NormalCursor = 0;
  Integer HintCursor = 2;

 protected:
  struct TAxe {
    Integer LigneEffective = 0;
    Integer LimiteFixe = 0;
    Integer Etendue = 0;       // client extent
    Integer LimiteDroite = 0;  // scrollable area's far edge (right fixed strip starts here)
    Integer LimiteGrille = 0;
    Integer DerniereComplete = 0;
    Integer Nombre = 0;
    Integer Fixes = 0;
    Integer FixesDroite = 0;
    Integer Premiere = 0;
  };
  TAxe AxeHorizontal() const;
  TAxe AxeVertical() const;
  Integer TailleCellule(bool AColonnes, Integer i) const { return AColonnes ? GetColWidths(i) : GetRowHeights(i); }
  // Left edge of a column in client coordinates (-1 when not shown), and of a row.
  Integer XColonne(Integer ACol) const;
  Integer YLigne(Integer ARow) const;
  Integer DernierePageLignes() const;
  bool EstLigneDonnees(Integer ARow) const { return ARow >= FFixedRows && ARow < FRowCount; }
  Cardinal NumeroDonnees(Integer ARow) const { return static_cast<Cardinal>(ARow - FFixedRows + 1); }
  Integer LigneDeNumero(Cardinal n) const { return static_cast<Integer>(n) + FFixedRows - 1; }
  void InvaliderLigne(Integer ARow);
  void InvaliderCellule(Integer ACol, Integer ARow);
  void BasculerOptionsEdition(bool AEdition);
  void FantomeLiberer();
  void AppliquerEditionCellule(Integer ACol, Integer ARow, bool& AContinuer,
                               TypeToucheDeValidation& ATouche, bool AModification);
  void BoucleCreation(TListCoord ACellule);
  void BoucleModification(TListCoord ACellule);
  TDateTime Maintenant() const;

 private:
  void ChangerTailles(Integer ACols, Integer ARows);
  void VerifierFixes();
  void ReinitialiserCourant();
  void PeindreLignes(TCanvas& c, Integer x0, Integer x1, const std::vector<Integer>& cols,
                     Integer y0, Integer y1, const std::vector<Integer>& rows, bool AFixe);
  void PeindreRegion(TCanvas& c, const TRect& AZone, const std::vector<Integer>& ACols,
                     Integer AXDepart, Integer AFinX, Integer ARowDepart, Integer AYDepart,
                     bool AColonnesFixes, bool ALignesFixes, bool ADroite);
  void ClavierCommun(TListCoord ANewCurrent, TListCoord ANewTopLeft, bool AChange, bool AToujoursAncre,
                     TShiftState AShift);
  void ArmerGeste(Byte AMode, TListCoord ACellule, Integer X, Integer Y, Integer ADelai);
  void DemarrerGeste();
  void ColorerFantome(Integer X, Integer Y);
  void SelectionSouris(TListCoord ACellule, TShiftState AShift);
  void InfoTitre(TListCoord ACellule);
  bool EstCelluleTitre(TListCoord ACellule) const;
  Integer ColonneASizer(Integer X, Integer Y) const;
  void FinDeplacementGrille(Integer AOrigine, Integer ACible, bool ALignes);

  TObject* FEmetteur = nullptr;
  TCanvas* FCanvasPeinture = nullptr;
  Integer FLargeur = 0, FHauteur = 0;
  Integer FColCount = 5, FRowCount = 5, FFixedCols = 1, FFixedRows = 1, FRightFixedCols = 0;
  Integer FDefaultColWidth = 64, FDefaultRowHeight = 19, FDefaultMinColWidth = 5;
  std::vector<Integer> FColWidths, FRowHeights;
  TColor FFixedColor = clBtnFace;
  TColor FCreateColor = 0xFFFF80;
  Integer FListLineWidth = 1;
  TListOptions FOptions{TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                        TListOption::goHorzLine, TListOption::goRangeSelect, TListOption::goThumbTracking};
  TTymOptions FTymOptions{TTymOption::AvecMultiSelec};
  TCreateBitmap FCreateBitmap = TCreateBitmap::cbIndicators;
  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
  TScrollStyle FScrollBars = TScrollStyle::ssBoth;
  TColor FCouleurSelection = clHighlight, FCouleurFond = clWindow, FCouleurLignesDonnees = clSilver,
         FCouleurLignesFixes = clBlack, FCouleurTexteFixe = clBlack, FCouleurTexteCreation = clBlack;
  TListCoord FCourant, FAncre, FTopLeft;
  Integer FDecalageColonne = 0;
  TBarres FBarres;
  TEtatFantome FFantome;
  bool FSourisDansClient = false;
  // Drag gestures.
  bool FMinuterieArmee = false;
  Integer FDelaiMinuterie = 0;
  TPoint FPointPression;  // client point of the press
  TListCoord FCellulePression;
  TListCoord FCelluleFantome{-1, -1};
  bool FBullesSuspendues = false;
  // Sizing and dragging.
  TEtatGrille FEtatGrille = TEtatGrille::gsNormal;
  Integer FIndiceGrille = 0, FCibleGrille = 0, FDecalageSizing = 0, FLigneProvisoire = -1;
};

}  // namespace ql
