// Geometry of the rounded forms: the title band drawn above the client area, the border width,
// the hit codes of the title and the edges, and the scaling that fits a form to the screen.
#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/String.h"
#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvTransmetteurActivation.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Geometrie.h"
#include "ui/vcl/Messages.h"

namespace ql::OvFormArrondie {

// Hit codes of the window system.
inline constexpr Integer HTCLIENT = 1;
inline constexpr Integer HTLEFT = 10;
inline constexpr Integer HTRIGHT = 11;
inline constexpr Integer HTTOP = 12;
inline constexpr Integer HTBOTTOM = 15;
inline constexpr Integer HTBOTTOMRIGHT = 17;
inline constexpr Integer HTBORDER = 18;
inline constexpr Integer HTOBJECT = 19;

inline constexpr Integer LargeurInitiale = 424;
inline constexpr Integer HauteurInitiale = 211;
inline constexpr Integer RayonInitial = 8;
inline constexpr Integer LargeurBordureInitiale = 2;
inline constexpr Integer BorderWidthInitial = 4;

// The border width kept: at least the outline's border width + 0.3 × radius, rounded to the
// nearest whole number, a half to the even one.
Integer BorderWidthMinimal(Integer ABorderWidth, Integer ALargeurBordure, Integer ARayon);
// How far the client area lies below the window's top inner edge: band height + 4 with a title.
Integer HauteurTitre(bool AAvecTitre, Integer AHauteurBandeau);
// The window's height for a client height (border on both sides, the title above).
Integer HauteurFenetre(Integer AClientHeight, Integer ABorderWidth, bool AAvecTitre,
                       Integer AHauteurBandeau);
// The band's rectangle in client coordinates (above the client area).
TRect RectangleTitre(Integer ABorderWidth, Integer ALargeurBandeau, Integer AHauteurBandeau);
// The band's bounds in client coordinates when the form is laid out (width: form width − 8).
TRect PlaceBandeau(Integer ABorderWidth, Integer AHauteurBandeau, Integer ALargeurForme);
// The size grip: the bottom-right square of scroll-bar size of the client rectangle extended
// by the visible scroll bars and twice the border width.
TRect RectanglePoignee(const TRect& AClient, Integer ABorderWidth, bool AVScroll, bool AHScroll,
                       Integer ALargeurScroll, Integer AHauteurScroll);

struct TEtatTestZone {
  bool Conception = false;
  bool AvecTitre = true;
  bool BandeauVisible = true;
  Integer HauteurBandeau = 22;
  TRect RectTitre;           // client coordinates
  bool SurBoutonTitre = false;  // the point is over a visible flat image button of the band
  bool Resizeable = false;
  TRect Poignee;             // client coordinates
  Integer LargeurForme = LargeurInitiale;
  Integer HauteurForme = HauteurInitiale;
};
// The hit code of a client point after the class library's answer ADefaut.
Integer CodeZone(const TEtatTestZone& AEtat, TPoint APoint, Integer ADefaut);

// The edges a press resizes for a hit code (bit 0 left, 1 top, 2 right, 3 bottom); 0 for codes
// that resize nothing.
Integer BordsDuCode(Integer ACode);

// The percentage by which a shown form is scaled to fit the work area; 100 when it fits.
Integer PourcentageEchelle(Integer ALargeurTravail, Integer AHauteurTravail, Integer ALargeurForme,
                           Integer AHauteurForme);

// The message by which a form asks itself to draw its title again.
inline constexpr Cardinal WM_REDESSINERTITRE = WM_USER + 1;

// The form of that name (regardless of case) among the screen's forms, or nil: the finder the
// unit registers for the class library.
TComposant* TrouverFicheParNom(StringView ANom);
void Initialiser();
void Finaliser();

// The form's published "Color", "BorderWidth", "BorderIcons" and "BorderStyle" of the program's
// frameless windows: they read "Inutilisé" (empty for other names) and ignore writes.
String ProprieteFormeInutilisee(StringView ANom);

}  // namespace ql::OvFormArrondie

namespace ql {

class TOvCustomPanelTitre;
class TGraphic;
namespace OvCadreTraductionEditeur {
struct TProprieteForme;
}

// A window without system frame, with a rounded outline and its own title band above the client
// area; the band's buttons, dragging and double-click are the form's own.
class TOvCustomFormArrondie : public TFiche, public TArrondissableParObjet, public IRecepteurMessages {
  QL_CLASS(TOvCustomFormArrondie, TFiche)

 public:
  // Built with Construire: the set-up runs once the most-derived constructor has returned, so
  // that a subclass's title band is the one made; then a subclass made from a form resource
  // reads it ("<class name>.dfm"), whose values override the set-up's.
  explicit TOvCustomFormArrondie(TComposant* AOwner);
  ~TOvCustomFormArrondie() override;
  void AfterConstruction() override;

  TOvCustomPanelTitre* PanelTitre() const { return FPanelTitre; }
  bool AvecTitre() const { return FAvecTitre; }
  // Keeps the client height: the window grows or shrinks by the title.
  void SetAvecTitre(bool AValeur);
  bool Resizeable = false;
  Integer BorderWidth() const { return FBorderWidth; }
  // At least the outline's border width + 0.3 × radius.
  void SetBorderWidth(Integer AValeur);
  Integer ClientWidth() const;
  Integer ClientHeight() const;
  void SetClientWidth(Integer AValeur);
  void SetClientHeight(Integer AValeur);
  // Band height + 4 with the title, else 0.
  Integer HauteurTitre() const;
  // The window's hit code of a client point (title band, edges when resizable).
  Integer CodeZone(TPoint APoint) const;
  TColor Color;

  String Caption() const;
  void SetCaption(StringView ACaption);
  const TGraphic* Image() const;
  void SetImage(const TGraphic* AImage);
  bool Fermer() const;
  void SetFermer(bool AValeur);
  bool Aide() const;
  void SetAide(bool AValeur);
  bool Configuration() const;
  void SetConfiguration(bool AValeur);
  bool Maximiser() const;
  void SetMaximiser(bool AValeur);
  bool DblClickTitreMaximiser() const { return FDblClickTitreMaximiser; }
  void SetDblClickTitreMaximiser(bool AValeur) { FDblClickTitreMaximiser = AValeur; }
  virtual void AjouterBoutonTitre(Integer APosition, StringView ANom);
  virtual void SupprimerBoutonTitre(StringView ANom);
  TControle* GetObjetParNom(StringView ANom) const;
  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(StringView AValeur);

  // Draws the title band at once (not while it is being drawn).
  void DessinerTitre();
  // Asks for the title to be drawn again from the event loop.
  void DemanderDessinTitre();
  // The title-repaint message: the band drawn, the maximise pair following the window's state.
  void TraiterMessage(TMessage& AMessage) override;

  std::function<void(TObject*)> OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick,
      OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;

 protected:
  virtual void InitialiserForme();
  // The title band: a TOvPanelTitre, 9 points bold white on the grey set's dark colour.
  virtual TOvCustomPanelTitre* CreerPanelTitre();
  virtual void ActivationChange(bool) {}
  // True for a subclass whose values come from its form resource: a missing one is an error.
  virtual bool AvecRessourceForme() const { return false; }
  // Set by a constructor that makes the form without its resource.
  bool SansRessourceForme = false;
  // One property of the form resource; raises for a name the form does not know.
  virtual void AppliquerPropriete(const OvCadreTraductionEditeur::TProprieteForme& APropriete);

 private:
  friend struct TFiltreFormeArrondie;
  void Redimensionner();
  void Peindre();
  void HauteurTitreChange(Integer AAncienne, Integer ANouvelle);
  void BasculerMaximiser();
  void Afficher();
  void LireRessourceForme();
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  TOvCustomPanelTitre* FPanelTitre = nullptr;  // owned by the form
  bool FAvecTitre = true;
  bool FDblClickTitreMaximiser = false;
  bool FDansRedimensionnement = false;
  bool FDansDessinTitre = false;
  Integer FBorderWidth = OvFormArrondie::BorderWidthInitial;
  TRegionArrondie FRegion;
  String FIdentifiantAide;
};

}  // namespace ql
