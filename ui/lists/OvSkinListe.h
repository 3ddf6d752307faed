// The skinned list of every list screen: a rounded panel owning the named-column list, its own
// scroll panels with side buttons, a band of sort cursors, two counter captions and a free-text
// zone, in the colours of the skin. It forwards the inner list's operations and events under the
// same names, with itself as sender.
#pragma once

#include <functional>
#include <memory>

#include "ui/controls/OvPanelArrondi.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/lists/TymStringList.h"

class QLabel;
class QObject;

namespace ql {

class TOvSkinListe;
class TOvFlatBoutonImage;
class TOvAscenseurHListe;
class TOvAscenseurVListe;
class TCurseurTri;
class TOvPopupMenu;
class TMenuContextuel;
class TMenuItem;

using TypeTris = Byte;  // 1..2
using TypeTrisChanges = SetOf<TypeTris, 0, 7>;
using TTrisChangesEvent = std::function<void(TObject*, TypeTrisChanges)>;
using TSurAccederHintEvent = std::function<String(TObject*, Integer AColonne, Integer ALigne, String& ANomCol, Integer& ALargeurSup)>;
using TSurAutoriserHintEvent = std::function<bool(TObject*, Integer ANumLigne, const String& ANomCol)>;

// A counter caption over a label of the horizontal panel.
class TInfosLibelle {
 public:
  TInfosLibelle(TOvSkinListe* AListe, QLabel* ALabel);
  String Caption() const;
  void SetCaption(const String& ATexte);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AVisible);
  Integer Width() const;
  void SetWidth(Integer ALargeur);
  bool Autosize() const { return FAutosize; }
  void SetAutosize(bool AValeur);
  bool Automatique = true;
  QLabel* Label() const { return FLabel; }

 private:
  TOvSkinListe* FListe;
  QLabel* FLabel;
  bool FVisible = true;
  bool FAutosize = false;
};

// The message shown in the empty area under the last row.
class TInfosZoneLibre {
 public:
  explicit TInfosZoneLibre(TOvSkinListe* AListe);
  ~TInfosZoneLibre();
  String Caption() const { return FCaption; }
  void SetCaption(const String& ATexte);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AVisible);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor ACouleur);
  TFont Font;
  QWidget* Panneau() const { return FPanneau; }

 private:
  TOvSkinListe* FListe;
  QWidget* FPanneau;
  QLabel* FLabel;
  String FCaption;
  bool FVisible = false;
  TColor FCouleurFond = clWhite;
};

// Keeps a list hidden while its columns are rebuilt; shows it again at the last release.
struct IRestaurationVisibilite : virtual IInterface {
  QL_INTERFACE(IRestaurationVisibilite, "{7B1F0C2A-4E55-4C1B-9A8E-2D3C4B5A6F71}")
};

class TOvSkinListe : public TOvPanelArrondi, public TSkinnableParLien {
  QL_CLASS(TOvSkinListe, TOvPanelArrondi)

 public:
  explicit TOvSkinListe(TComposant* AOwner);
  ~TOvSkinListe() override;

  TTymStringList* Liste() const { return FListe; }
  TOvAscenseurHListe* AscenseurH() const { return FAscenseurH; }
  TOvAscenseurVListe* AscenseurV() const { return FAscenseurV; }
  QWidget* BandeCurseurs() const { return FBande.get(); }
  TInfosLibelle* LibelleExtraction() const { return FLibelleExtraction.get(); }
  TInfosLibelle* LibelleSelection() const { return FLibelleSelection.get(); }
  TInfosZoneLibre* LibelleZoneLibre() const { return FZoneLibre.get(); }
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }

  // ---- columns ----
  Integer AjouterColonne(const String& ANom, Integer ALargeur, TTymDrawCellProc ATitre, TTymDrawCellProc ACreation,
                         TTymDrawCellProc ACellule, TTymEditCellProc AEdition, const String& AHint = String());
  Integer AjouterColonneMM(const String& ANom, Integer ALargeur, Integer ALargeurMM, TTymDrawCellProc ATitre,
                           TTymDrawCellProc ACreation, TTymDrawCellProc ACellule, TTymEditCellProc AEdition,
                           const String& AHint = String());
  Integer AjouterColonneObjet(const String& ANom, Integer ALargeur, TTymDrawCellProcObj ATitre,
                              TTymDrawCellProcObj ACreation, TTymDrawCellProcObj ACellule, TTymEditCellProcObj AEdition,
                              const String& AHint = String());
  Integer AjouterInfoColonne(TInfoColonne* AInfo) { return FListe->AjouterColonne(AInfo); }
  IPtr<IRestaurationVisibilite> SupprimerColonnes(bool ACacher);
  Integer NumeroColonne(StringView ANom) const { return FListe->NumeroColonne(ANom); }
  String NomColonne(Integer n) const { return FListe->NomColonne(n); }
  Integer NumeroColonneAffichee(Integer p) const { return FListe->NumeroColonneAffichee(p); }
  String NomColonneAffichee(Integer p) const { return FListe->NomColonneAffichee(p); }
  Integer NumeroColonneALaPosition(Integer p) const { return FListe->NumeroColonneALaPosition(p); }
  Integer PositionColonneNommee(StringView n) const { return FListe->PositionColonneNommee(n); }
  Integer PositionColonne(Integer n) const { return FListe->PositionColonne(n); }
  Integer PositionAffichageColonne(Integer n) const { return FListe->PositionAffichageColonne(n); }
  void DeplacerColonneNommee(StringView n, Integer p) { FListe->DeplacerColonneNommee(n, p); }
  Integer LargeurColonne(Integer n) const { return FListe->LargeurColonne(n); }
  void SetLargeurColonne(Integer n, Integer w) { FListe->SetLargeurColonne(n, w); }
  Integer LargeurColonneNommee(StringView n) const { return FListe->LargeurColonneNommee(n); }
  void SetLargeurColonneNommee(StringView n, Integer w) { FListe->SetLargeurColonneNommee(n, w); }
  Integer LargeurMMColonne(Integer n) const { return FListe->LargeurMMColonne(n); }
  void SetLargeurMMColonne(Integer n, Integer mm) { FListe->SetLargeurMMColonne(n, mm); }
  bool ColonneVisible(Integer n) const { return FListe->ColonneVisible(n); }
  bool ColonneNommeeVisible(StringView n) const { return FListe->ColonneNommeeVisible(n); }
  void SetColonneVisible(Integer n, bool v);
  void SetColonneNommeeVisible(StringView n, bool v) { FListe->SetColonneNommeeVisible(n, v); }
  bool ColonneAutorisee(Integer n) const { return FListe->ColonneAutorisee(n); }
  void SetColonneNommeeAutorisee(StringView n, bool v) { FListe->SetColonneNommeeAutorisee(n, v); }
  void SetColonneNommeeEditable(StringView n, bool v) { FListe->SetColonneNommeeEditable(n, v); }
  Integer NombreColonnesNommees() const { return FListe->NombreColonnesNommees(); }
  void SetOrdreEdition(Integer n, Integer p) { FListe->SetOrdreEdition(n, p); }
  TInfoColonne* InfoColonne(Integer n) const { return FListe->InfoColonne(n); }
  TObject* ListeAssociee() const { return FListe->ListeAssociee; }
  void SetListeAssociee(TObject* o) { FListe->ListeAssociee = o; }

  // ---- rows and selection ----
  void InitialiserLignes(Integer n, Integer mode, Integer premiere) { FListe->InitialiserLignes(n, mode, premiere); }
  bool SelectionnerLigne(Cardinal n) { return FListe->SelectionnerLigne(n); }
  bool DeselectionnerLigne(Cardinal n) { return FListe->DeselectionnerLigne(n); }
  Cardinal LigneSelectionnee(Integer i) const { return FListe->LigneSelectionnee(i); }
  Integer NombreLignesSelectionnees() const { return FListe->NombreLignesSelectionnees(); }
  void ViderSelection() { FListe->ViderSelection(); }
  void MontrerSelection() { FListe->MontrerSelection(); }
  TypeEnsembleCardinal EnsembleSelection() const { return FListe->LignesSelectionnees; }
  void InvalidateRow(Integer r) { FListe->InvalidateRow(r); }
  void InvalidateCol(Integer c) { FListe->InvalidateCol(c); }
  TRect CellRect(Integer c, Integer r) const { return FListe->CellRect(c, r); }
  TListCoord MouseCoord(Integer x, Integer y) const { return FListe->MouseCoord(x, y); }
  Integer TopRow() const { return FListe->TopRow(); }
  Integer LeftCol() const { return FListe->LeftCol(); }
  Integer ColCount() const { return FListe->ColCount(); }
  void SetColCount(Integer n);
  void MiseAJour() {}

  // ---- sizes ----
  Integer HauteurTotale() const;
  Integer HauteurPourLignes(Integer ANombre) const;
  Integer LargeurTotale() const;
  Integer LargeurHorsColonnes() const;
  Integer LargeurColonneAjustee(Integer ANumero) const;
  Integer LargeurColonneAjusteeNommee(StringView ANom) const;
  static Integer LargeurBordure() { return 1; }
  static Integer LargeurAscenseur() { return 17; }

  // ---- colour helpers of the cell painters ----
  static TColor CouleurFondNiveau(TTymStringList* AListe, Integer ANiveau, Integer ANiveauReference);
  static TColor CouleurLegereListe(TTymStringList* AListe);
  static TColor CouleurSkinListe(TTymStringList* AListe, bool AFlag);
  static TColor CouleurPoliceListe(TTymStringList* AListe, bool AFlag);
  static TColor CouleurLightListe(TTymStringList* AListe);
  static TColor CouleurFondListe(TTymStringList* AListe);
  static TColor CouleurFonceeListe(TTymStringList* AListe);
  static TColor CouleurMoyenListe(TTymStringList* AListe);
  static TJeuxCouleurs JeuCouleursListe(TTymStringList* AListe);
  static TColor CouleurSelectionListe(TOvSkinListe* AListe);

  // ---- scroll panels and side buttons ----
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle AValeur);
  bool AvecBoutonCle() const;
  void SetAvecBoutonCle(bool AValeur);
  bool AvecBoutonCrayon() const;
  void SetAvecBoutonCrayon(bool AValeur);
  bool AvecBoutonPoubelle() const;
  void SetAvecBoutonPoubelle(bool AValeur);
  bool AvecBoutonDeploiement() const;
  void SetAvecBoutonDeploiement(bool AValeur);
  bool AvecBoutonStat() const;
  void SetAvecBoutonStat(bool AValeur);
  bool EstDeployee() const;
  void SetEstDeployee(bool AValeur);
  bool EstStatistique() const;
  void SetEstStatistique(bool AValeur);
  Integer NombreNiveaux() const { return FNombreNiveaux; }
  void SetNombreNiveaux(Integer AValeur);
  Integer NiveauCourant() const { return FNiveauCourant; }
  void SetNiveauCourant(Integer AValeur);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool AValeur);
  bool BoutonPoubelleActif() const;
  void SetBoutonPoubelleActif(bool AValeur);
  void SetBoutonCrayonActif(bool AValeur);
  void SetHintBoutonCle(const String& AHint);
  void SetHintBoutonDeploiement(const String& AHint);
  String HintBoutonPoubelle() const;
  void SetHintBoutonPoubelle(const String& AHint);
  TOvFlatBoutonImage* AjouterBoutonAscenseur(bool AVertical, Integer AIndex);
  void RetirerBoutonAscenseur(bool AVertical, TOvFlatBoutonImage* ABouton);
  std::function<void(TObject*)> OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick,
      OnBoutonStatClick, OnBoutonNiveauClick;

  // ---- sort cursors ----
  Integer NombreTris() const { return FNombreTris; }
  void SetNombreTris(Integer AValeur);
  void SetLibelleCurseurTri(Integer AIndex, const String& ATexte);
  String GetLibelleCurseurTri(Integer AIndex) const;
  String GetColonneTri(Integer AIndex) const;
  void SetColonneTri(Integer AIndex, const String& ANom);
  TCurseurTri* CurseurTri(Integer AIndex) const;
  TTrisChangesEvent SurTrierColonnes, SurInverserTri;
  // A click on the band at x (band coordinates) and a double click on a cursor.
  void CliquerBande(Integer X);
  void DoubleCliquerCurseur(Integer AIndex);
  // Drops a cursor whose centre is at x in the band.
  void DeposerCurseur(Integer AIndex, Integer ACentre);
  TOvPopupMenu* MenuCurseurs() const { return FMenuCurseurs; }
  // Internal: placing and notifying (the cursors call them).
  void PlacerCurseur(Integer AIndex, Integer ANumero);
  void PlacerCurseurParNom(Integer AIndex, const String& ANom);
  void ReplacerCurseurs();
  Integer PositionEcranDepuisNonDefilee(Integer X) const;
  Integer PositionNonDefileeDepuisEcran(Integer X) const;

  // ---- test operations (the display engine's test form) ----
  // A press and release at the centre of data row N's cell in the first visible scrolling
  // column, when it is on screen; several rows with Ctrl held from the second one.
  void SimulerClicLigne(Integer ALigne);
  void SimulerClicsLignes(const std::vector<Integer>& ALignes);

  // ---- menus ----
  TOvPopupMenu* MenuSurgissant();
  TMenuContextuel* MenuContextuel();

  // ---- events (Sender is this list, unless said) ----
  TSelectEvent OnClick, OnDblClick, OnMouseLeave, OnMouseEnter;
  std::function<void(TObject*, TMouseButton, TShiftState, Integer, Integer)> OnMouseDown, OnMouseUp;
  std::function<void(TObject*, TShiftState, Integer, Integer)> OnMouseMove;
  std::function<void(TObject*, Word&, TShiftState)> OnKeyDown;
  TMovedEvent OnColumnMoved, OnRowMoved;
  TSelectEvent OnColWidthsChanged, OnRowHeightsChanged, OnRowCountChanged, OnTopLeftChanged;
  TTopLeftEvent OnPreTopLeftChanged;
  TSelectCellEvent OnSelectCell;
  TTymDrawCellEvent OnDrawCell;
  TSizeEvent SurTailleColonneChangee;
  TDeplacementEvent SurDeplacement;
  TSelectEvent SurModification, SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs, SurAfficherInfos;
  TChaineEvent SurAccederInfoFantome;
  THintEvent OnTymHint;
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TCreationEvent SurCreation;
  TParseurEvent SurParseur;
  TRequeteEvent SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification,
      SurRequeteCreation;
  TTymContinuerEditionProc SurContinuerEdition;
  TTymTerminerEditionProc SurTerminerEdition;
  TTymTerminerCreationProc SurTerminerCreation;
  TColorEvent SurAccederCouleursFantome;
  TSurAccederHintEvent SurAccederHint;
  TSurAutoriserHintEvent SurAutoriserHint;

  // ---- virtual operations ----
  virtual TTymStringList* CreerListe(TComposant* AOwner);
  virtual TColor CouleurCreation() const { return clWhite; }
  virtual TColor CouleurTexteCreation() const;

  // Lays the parts out (after any change of size, widths, heights, top-left or columns).
  void Disposer();
  void SetParent(TControle* AParent) override;
  void SetEnabled(bool AValeur) override;
  // The panel's own 3-D look; a change repaints the inner list (it keeps its own setting).
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool AValeur);
  // Written to the inner list and to the panel; read from the panel.
  Integer DragCursor() const { return FDragCursor; }
  void SetDragCursor(Integer ACurseur);
  // The inner list's.
  TDragMode DragMode() const { return FListe->DragMode; }
  void SetDragMode(TDragMode AValeur) { FListe->DragMode = AValeur; }
  void ActualiserZoneLibre();
  void MettreAJourCoinArrondi();
  // The hint logic of a mouse move over the inner list (client point).
  void GererBulle(Integer X, Integer Y);
  String TexteBulle() const { return FTexteBulle; }
  void InvaliderTout();

 protected:
  void Resize() override;
  void Paint() override;
  void AppliquerCouleurs(const TJeuxCouleurs& AJeu);
  void AppliquerSkinData(TOvbsSkinData* ASkinData);

 private:
  void BrancherEvenements();
  void NotifierChangement(Integer AIndex, bool AForce, Integer AAncienne, Integer ANouvelle);
  void ReconstruireMenuCurseurs();
  TTymStringList* FListe = nullptr;
  TOvAscenseurHListe* FAscenseurH = nullptr;
  TOvAscenseurVListe* FAscenseurV = nullptr;
  std::unique_ptr<QWidget> FBande;
  QObject* FFiltre = nullptr;  // owned by the window; freed first
  TCurseurTri* FCurseurs[2] = {nullptr, nullptr};
  std::unique_ptr<TInfosLibelle> FLibelleExtraction, FLibelleSelection;
  std::unique_ptr<TInfosZoneLibre> FZoneLibre;
  TOvPopupMenu* FMenuCurseurs = nullptr;
  TOvPopupMenu* FMenuSurgissant = nullptr;
  IPtr<IInterface> FReferenceMenuContextuel;
  TMenuContextuel* FMenuContextuel = nullptr;
  Integer FNombreTris = 0;
  Integer FNombreNiveaux = 0;
  Integer FNiveauCourant = 0;
  TypeTrisChanges FTrisChanges;
  bool FDepotEnCours = false;
  String FColonneCliquee;
  TListCoord FDerniereBulle{-1, -1};
  String FTexteBulle;
  bool FDoubleTampon = true;
  bool FCtl3D = true;
  Integer FDragCursor = crDrag;
  bool FEnDisposition = false;
};

}  // namespace ql
