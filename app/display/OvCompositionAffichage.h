// The composition as the display engine sees it: it builds the shown display's screen in a
// host panel and knows which display is shown. The compositions of the graphic client and of
// the settings derive from it.
#pragma once

#include <functional>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TControle;
class TOvAffichage;
class TOvGroupesDeTravail;

// The components a display names by class (implemented by the screens' base classes): its lists,
// its main form and its period selector. The composition docks and places them; a size class
// holds the width class in its low byte and the height class in its high byte.
// One contract for both sides: the composition calls Inserer, Retirer and Placer; the list
// windows' bases speak of docking (InsererContenuDans, RecupererContenu) and of laying out
// (Disposer), which are the same operations under their names.
struct IAffichageListe : virtual IInterface {
  QL_INTERFACE(IAffichageListe, "{F8B2261F-5C43-448A-B159-FD8604DC587A}")
  virtual TControle* Controle() = 0;
  virtual Byte GetGenreListe() = 0;
  // Docks the list's content in the panel; Retirer takes it back.
  virtual void Inserer(TControle* AParent) = 0;
  virtual void Retirer() = 0;
  // Places the list in the rectangle and writes back in Right the right edge it used.
  virtual void Placer(Word AClasseTaille, TRect& ARect) = 0;
  virtual void Actualiser() = 0;
  // The list's title panel, where the period selector may go; nil when the list has none (most
  // lists: hence a default).
  virtual TControle* GetPanneauTitre() { return nullptr; }

  void InsererContenuDans(TControle* AHote) { Inserer(AHote); }
  void RecupererContenu() { Retirer(); }
  void Disposer(Word ACodeTaille, TRect& ARect) { Placer(ACodeTaille, ARect); }
};

struct IAffichage : virtual IInterface {
  QL_INTERFACE(IAffichage, "{5E9F77FD-4033-4C34-A392-03CFCF1E199B}")
  virtual TControle* Controle() = 0;
  virtual void Inserer(TControle* AParent) = 0;
  virtual void Retirer() = 0;
  // May change the size it is offered.
  virtual void Dimensionner(Word AClasseTaille, TSize& ATaille) = 0;
  virtual void Placer(Word AClasseTaille, TSize& ATaille, TPoint& AOrigine) = 0;
  virtual void Actualiser() = 0;
};

struct IAffichagePeriode : virtual IInterface {
  QL_INTERFACE(IAffichagePeriode, "{658E6548-62C8-47D4-A503-57E05AC63EFC}")
  virtual void Inserer(TControle* APanel) = 0;
  virtual void Retirer() = 0;
  virtual void Actualiser() = 0;
};

// What the composition's splitters call back when a bar was dragged.
struct IUserSeparateur : virtual IInterface {
  QL_INTERFACE(IUserSeparateur, "{2AF6EA9F-DD8C-472B-AA08-B6DF1D04EE1C}")
  virtual void SeparateurDeplace() = 0;
};

namespace OvCompositionAffichage {

// A splitter's coordinate as read: 0 stays 0 (never set), else kept within 20 pixels of both
// ends of its bound (the parent's width or height).
Integer CoordonneeLue(Integer AStockee, Integer ABorne);
// A coordinate as stored: within 20 pixels of both ends.
Integer CoordonneeEcrite(Integer AValeur, Integer ABorne);

// What the layout needs to know of the shown display and its window.
struct TParametresDisposition {
  Integer Largeur = 0;  // the client panel's width and height
  Integer Hauteur = 0;
  Word ClasseTaille = 0;
  bool SeparateurAffichageActif = false;
  Integer CoordonneeAffichage = 0;  // as read (0: never set)
  bool SeparateurListesActif = false;
  Integer CoordonneeListes = 0;
  bool ListeSecondaireMemeLargeur = false;
  bool LargeurFicheLimitee = false;
};

// Where the layout put the splitters and the main form.
struct TResultatDisposition {
  TRect ZoneListes;
  bool SeparateurListesPlace = false;
  Integer LongueurSeparateurListes = 0;
  Integer PositionSeparateurListes = 0;
  Integer LongueurSeparateurAffichage = 0;
  Integer PositionSeparateurAffichage = 0;
  TSize TailleFiche;
  TPoint OrigineFiche;
  Integer Passes = 0;  // passes of the lists' loop
};

// The most passes of the lists' loop: components whose widths never settle stop there.
inline constexpr Integer PassesMaxDisposition = 16;

// Lays the components out: the lists in a column on the left (one above the other), the main
// form on the right. Needs the main form; the lists may be nil. AAjusterZoneListes may change
// the lists' area (nil: unchanged).
TResultatDisposition Disposer(const TParametresDisposition& AParametres, IAffichageListe* AListePrincipale,
                              IAffichageListe* AListeSecondaire, IAffichage* AFiche,
                              const std::function<void(Word, TRect&)>& AAjusterZoneListes = nullptr);

// The settings window's size class, whatever the size: 5 for the width and for the height.
inline constexpr Word ClasseTailleParametre = 0x0505;

// The program's size levels, which screens read to choose font sizes and margins; the graphic
// client's composition keeps them up to date at each layout. Levels run from 1 to 10, the width
// index from 0 (the width level less one).
struct TNiveauxTaille {
  Byte NiveauLargeur = 1;
  Byte NiveauHauteur = 1;
  Integer IndiceLargeur = 0;
  Integer MargeFiche = 0;
  // The client panel's size when its levels were last recorded (-1: never), and the height
  // left to the screens (the height less 10 pixels).
  Integer Largeur = -1;
  Integer Hauteur = -1;
  Integer HauteurUtile = 0;
  bool operator==(const TNiveauxTaille&) const = default;
};
TNiveauxTaille& NiveauxTaille();

}  // namespace OvCompositionAffichage

class TCadre;
class TCustomControl;
class TGroupeDeTravail;
class TGestionSeparateurAffichage;
class TGestionSeparateurListes;

// A splitter: a 5-pixel bar on the client panel whose coordinate lives in the display, dragged
// by the user; the composition lays the screen out again when it moved.
class TGestionSeparateur : public TObject {
 public:
  TGestionSeparateur(IUserSeparateur* AUserSeparateur, TControle* AOwner, TOvAffichage* AObjetAffichage,
                     TGroupeDeTravail* AGroupeTravail);
  ~TGestionSeparateur() override;

  bool EstActif() const { return FEstActif; }
  // Also shows or hides the bar.
  void SetEstActif(bool AValeur);
  // 0 when never set; else within 20 pixels of both ends of the bound.
  Integer GetCoordonneeSeparatrice();
  void SetCoordonneeSeparatrice(Integer AValeur);
  virtual Integer Coordonnee(TPoint APoint) = 0;
  virtual void InitialiserCurseur() = 0;
  // Places the bar: its length and its position along the other axis.
  virtual void RetaillerEtPositionner(Integer ALongueur, Integer APosition) = 0;
  void SetPositionMaxi(Integer AMaxi) { FPositionMax = AMaxi; }
  TCustomControl* Barre() const { return FBarre; }

  // The bar's mouse, in the bar parent's coordinates (the bar's widget calls them; tests too).
  void EntreeSouris();
  void SortieSouris();
  void Enfoncer();
  void Deplacer(TPoint APosition);
  void Relacher();
  bool Glissement() const { return FGlissement; }

 protected:
  virtual Integer& Stockage() = 0;
  // The bar parent's width or height.
  virtual Integer Borne() = 0;
  TOvAffichage* Affichage() const { return FAffichage; }
  Integer FLongueurBarre = 0;

 private:
  void Colorer(bool AEnEvidence);

  bool FEstActif = false;
  TCustomControl* FBarre;
  IUserSeparateur* FUser;
  TGroupeDeTravail* FGroupeTravail;
  TOvAffichage* FAffichage;
  Integer FPositionMax;
  bool FGlissement = false;
};

// The vertical bar between the lists and the main form.
class TGestionSeparateurAffichage : public TGestionSeparateur {
 public:
  using TGestionSeparateur::TGestionSeparateur;
  Integer Coordonnee(TPoint APoint) override { return APoint.X; }
  void InitialiserCurseur() override;
  void RetaillerEtPositionner(Integer ALongueur, Integer APosition) override;

 protected:
  Integer& Stockage() override;
  Integer Borne() override;
};

// The horizontal bar between the two lists.
class TGestionSeparateurListes : public TGestionSeparateur {
 public:
  using TGestionSeparateur::TGestionSeparateur;
  Integer Coordonnee(TPoint APoint) override { return APoint.Y; }
  void InitialiserCurseur() override;
  void RetaillerEtPositionner(Integer ALongueur, Integer APosition) override;

 protected:
  Integer& Stockage() override;
  Integer Borne() override;
};

// Builds the shown display's components in a panel of its own, docks them and lays them out.
class TOvCompositionAffichage : public virtual IUserSeparateur {
 public:
  TOvCompositionAffichage();
  virtual ~TOvCompositionAffichage();
  HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }

  void SetGroupesDeTravail(TOvGroupesDeTravail* ARacine) { FGroupesDeTravail = ARacine; }
  TOvGroupesDeTravail* GroupesDeTravail() const { return FGroupesDeTravail; }
  // Shows the display in the panel; nil closes the shown one. Ignored while a change or a
  // refresh runs.
  virtual void ChangerAffichage(TOvAffichage* AAffichage, TControle* AParent);
  // The display shown, or nil.
  virtual TOvAffichage* AffichageCourant() const { return FAffichage; }
  // Refreshes one shown component: the primary list when asked and present, else the secondary
  // list when asked and present, else the main form.
  virtual void RafraichirAffichage(bool AListePrincipale, bool AListeSecondaire);
  // Lays the shown components out again (only with a main form).
  virtual void Disposer();
  void SeparateurDeplace() override { Disposer(); }

  virtual bool Fermer(bool ASuite);
  virtual void Construire(TOvAffichage* AAffichage, TControle* AParent);
  virtual void Actualiser();
  virtual TRect ZoneClient(TControle* AControle);
  virtual void AvantChangement(TOvAffichage* AAncien, TOvAffichage* ANouveau) {}
  // A size class: the width's in the low byte, the height's in the high byte.
  virtual Word ClasseTaille(Integer ALargeur, Integer AHauteur) = 0;
  virtual void AjusterZoneListes(Word AClasseTaille, TRect& ARect) {}

  Integer PositionSeparateurAffichage();
  Integer PositionSeparateurListes();
  Integer LargeurZone() const;
  Integer HauteurZone() const;
  Byte GenreListeCourante();
  // The control of the primary list (1), of the secondary list (2) or of the main form (3).
  TControle* ControleSelecteurPeriode(Byte APlacement);
  TControle* PanelZoneClient() const { return FPanelZoneClient; }

 protected:
  bool FChangementEnCours = false;
  bool FRafraichissementEnCours = false;
  TOvAffichage* FAffichage = nullptr;
  IPtr<IAffichageListe> FListePrincipale;
  IPtr<IAffichageListe> FListeSecondaire;
  IPtr<IAffichage> FFichePrincipale;
  IPtr<IAffichagePeriode> FSelecteurPeriode;
  TControle* FPanelZoneClient = nullptr;
  TControle* FPanelSelecteurPeriode = nullptr;
  TGestionSeparateurAffichage* FSeparateurAffichage = nullptr;
  TGestionSeparateurListes* FSeparateurListes = nullptr;

 private:
  TOvGroupesDeTravail* FGroupesDeTravail = nullptr;
};

}  // namespace ql
