// The program's own modal dialog box: a frameless rounded window made of a title band, a content
// area hosting one frame, and a bar of standard push buttons chosen from a fixed set. Message and
// confirmation boxes derive from it; screens show their frames in it. Built with Construire: the
// set-up runs once the most-derived constructor has returned, so subclasses' bands are used.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/rtl/SetOf.h"
#include "ui/controls/OvArrondi.h"
#include "ui/dialogs/OvFrame.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TGraphic;
class TOvbsSkinButton;
class TOvCustomPanelArrondi;
class TOvCustomPanelTitre;
class TOvbsSkinData;

// The standard buttons (bit n of the set for value n).
enum TOvBDBouton : Byte {
  OvBAucun, OvBYes, OvBYesToAll, OvBNo, OvBNoToAll, OvBCancel, OvBOK, OvBRetry, OvBFermer,
  OvBCreer, OvBInterrompre, OvBExporter
};
inline constexpr int NombreOvBDBoutons = 12;
using TOvBDBoutons = SetOf<TOvBDBouton, 0, 15>;

namespace OvBoiteDeDialogue {
inline constexpr Integer BorderWidth = 8;
inline constexpr Integer LargeurInitiale = 424;
inline constexpr Integer HauteurInitiale = 211;
inline constexpr Integer HauteurBarre = 30;
inline constexpr Integer LargeurSansCadre = 300;
inline constexpr Integer HauteurSansCadre = 100;

String CaptionBouton(TOvBDBouton ABouton);
// The class library's modal result of the button (0 for "&Créer", "&Interrompre", none).
Integer ModalResultBouton(TOvBDBouton ABouton);
// The button Escape and the title's close button press: Cancel, else No to all, else No, else
// Close.
TOvBDBouton BoutonAnnulation(TOvBDBoutons ABoutons);

// What the client-size arithmetic needs of the dialog.
struct TMesures {
  bool TitreAffiche = true;
  Integer HautTitre = 0;
  Integer HauteurTitre = 0;
  bool BarreAvecBoutons = false;
  Integer HauteurBarre = 0;
  bool PanneauArrondi = false;  // the inner panel has rounded corners
  Integer BordurePanneau = 0;   // the inner panel's border width
};
// What the form's client area has beyond the content area, in height and in width.
Integer HauteurSupplementaire(const TMesures& AMesures);
Integer LargeurSupplementaire(const TMesures& AMesures);
// The rectangle the inner panel is aligned in, from the form's client rectangle.
TRect RectangleAlignement(const TMesures& AMesures, const TRect& AClient);

using TLargeurs = std::array<Integer, NombreOvBDBoutons>;
// The bar's width: the buttons' widths, 2 more each without skin data.
Integer LargeurBarre(TOvBDBoutons ABoutons, const TLargeurs& ALargeurs, bool AAvecSkin);
// The buttons' left edges, right-aligned against ADroite in the enumeration order, touching with
// skin data and 2 pixels apart without.
TLargeurs GauchesBoutons(TOvBDBoutons ABoutons, const TLargeurs& ALargeurs, Integer ADroite,
                         bool AAvecSkin);
// The dialog's band as both dialog classes make it: 9 points bold white, the close button
// alone, its height following the caption, centred, in set 8's dark colour, no gradient.
void PreparerBandeau(TOvCustomPanelTitre& ABande);
}  // namespace OvBoiteDeDialogue

class TOvCustomBoiteDeDialogue : public TFiche, public TArrondissableParObjet, public TSkinnableParLien {
  QL_CLASS(TOvCustomBoiteDeDialogue, TFiche)

 public:
  using TNotify = std::function<void(TObject*)>;

  // No buttons, skin data, picture, frame or caption.
  explicit TOvCustomBoiteDeDialogue(TComposant* AOwner);
  TOvCustomBoiteDeDialogue(TComposant* AOwner, TOvBDBoutons ABoutons, TOvbsSkinData* ASkinData,
                           const TGraphic* AImage, TOvCustomFrameClass ACadre, StringView ACaption);
  ~TOvCustomBoiteDeDialogue() override;
  void AfterConstruction() override;

  // The content area's size (the form's client area without the band, the bar and the inner
  // panel's borders).
  Integer ClientHeight() const;
  void SetClientHeight(Integer AValeur);
  Integer ClientWidth() const;
  void SetClientWidth(Integer AValeur);
  // The form's own client area (inside the 8-pixel border).
  Integer ClientHeightForme() const { return Height() - 2 * OvBoiteDeDialogue::BorderWidth; }
  Integer ClientWidthForme() const { return Width() - 2 * OvBoiteDeDialogue::BorderWidth; }

  String Caption() const;
  void SetCaption(StringView ACaption);
  bool Aide() const;
  void SetAide(bool AValeur);
  bool Configuration() const;
  void SetConfiguration(bool AValeur);
  bool BoutonFermerTitre() const;
  void SetBoutonFermerTitre(bool AValeur);
  const TGraphic* Image() const;
  void SetImage(const TGraphic* AImage);
  bool TitreAffiche() const { return FTitreAffiche; }
  void SetTitreAffiche(bool AValeur);

  TOvBDBoutons Boutons() const { return FBoutons; }
  void SetBoutons(TOvBDBoutons ABoutons);
  void SetEvenementBouton(TOvBDBouton ABouton, TNotify AEvenement);
  void SetBoutonActif(TOvBDBouton ABouton, bool AActif);
  // The focus to the button, or to the bar when the button does not exist.
  void FocaliserBouton(TOvBDBouton ABouton);
  static Integer ModalResultBouton(TOvBDBouton ABouton) {
    return OvBoiteDeDialogue::ModalResultBouton(ABouton);
  }
  TOvBDBouton BoutonPresse() const { return FBoutonPresse; }
  TOvBDBouton BoutonAnnulation() const { return OvBoiteDeDialogue::BoutonAnnulation(FBoutons); }
  // The client size takes the frame's size (300 × 100 without frame).
  void AjusterAuCadre();
  // The nearest parent dialog box of the control, or nil.
  static TOvCustomBoiteDeDialogue* BoiteDeDialogueDe(TControle* AControle);
  // The modal loop; the modal result of the pressed button (0 when closed otherwise).
  Integer ShowModal();
  // Shows the dialog and returns once it is closed.
  virtual void Afficher();

  // The class of the current frame (nil without frame); writing frees the frame and makes one.
  TClass ClassOfCadre() const;
  void SetClassOfCadre(TOvCustomFrameClass ACadre);
  TOvCustomFrame* Cadre() const { return FCadre; }

  virtual void AjouterBoutonTitre(Integer APosition, StringView ANom);
  virtual void SupprimerBoutonTitre(StringView ANom);

  TOvCustomPanelTitre* PanelTitre() const { return FPanelTitre; }
  TOvCustomPanelArrondi* PanneauInterieur() const { return FPanneau; }
  TControle* BarreBoutons() const { return FBarre; }
  TOvbsSkinButton* ControleBouton(TOvBDBouton ABouton) const { return FControlesBoutons[ABouton]; }
  // The inner panel's border width (the frame sits that far inside it).
  Integer BordurePanneau() const { return FBordurePanneau; }
  void SetBordurePanneau(Integer AValeur);

  // The dialog's own colour (the form's published "Color" reads "Inutilisé").
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValeur);
  // The inner panel's own colour (it otherwise takes the dialog's).
  void SetCouleurPanneau(TColor AValeur);
  // The form's published string properties "Color", "BorderWidth", "BorderIcons" and
  // "BorderStyle": they read "Inutilisé" and ignore what is written. Empty for other names.
  String LireProprietePubliee(StringView ANom) const;
  void EcrireProprietePubliee(StringView ANom, StringView AValeur);

  bool NonStocke = false;
  String IdentifiantAide;
  TNotify OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;
  // Fired when the dialog is shown.
  TNotify OnShow;

 protected:
  struct TArguments {
    TOvBDBoutons Boutons;
    TOvbsSkinData* SkinData = nullptr;
    const TGraphic* Image = nullptr;
    TOvCustomFrameClass Cadre;
    String Caption;
  };
  // Subclasses change the creation arguments before the set-up runs.
  TArguments& Arguments() { return *FArguments; }
  virtual void Initialiser(TOvBDBoutons ABoutons, StringView ACaption, TOvbsSkinData* ASkinData,
                           const TGraphic* AImage, TOvCustomFrameClass ACadre);
  virtual TOvCustomPanelTitre* CreerPanelTitre();
  // The resize handling: band, content and bar placed; the content height kept.
  void Redimensionner();
  // The bar sized to the buttons, the dialog refitted, the buttons placed.
  void DisposerBoutons();
  void PlacerBoutons();
  void Fermer();
  void SetBoutonPresse(TOvBDBouton ABouton) { FBoutonPresse = ABouton; }
  virtual void ActivationChange(bool AActive) {}
  bool AvecSkin() { return GetOvSkinData() != nullptr; }
  OvBoiteDeDialogue::TMesures Mesures() const;

 private:
  friend struct TFiltreBoiteDeDialogue;
  void Peindre();
  void ClicBouton(TOvBDBouton ABouton);
  void ClicAide();
  void ClicFermerTitre();
  void Echap();
  void SurSkinData(TOvbsSkinData*) { DisposerBoutons(); }

  std::unique_ptr<TArguments> FArguments;
  std::unique_ptr<struct TFiltreBoiteDeDialogue> FFiltre;
  TOvCustomPanelTitre* FPanelTitre = nullptr;  // owned by the dialog
  TOvCustomPanelArrondi* FPanneau = nullptr;   // owned by the dialog
  TOvCustomFrame* FCadre = nullptr;            // owned by the dialog
  TControle* FBarre = nullptr;                 // owned by the dialog
  bool FTitreAffiche = true;
  TOvBDBoutons FBoutons;
  std::array<TOvbsSkinButton*, NombreOvBDBoutons> FControlesBoutons{};
  OvBoiteDeDialogue::TLargeurs FLargeurs{};
  std::array<bool, NombreOvBDBoutons> FActifs{};
  std::array<String, NombreOvBDBoutons> FCaptions;
  std::array<TNotify, NombreOvBDBoutons> FEvenements;
  TOvBDBouton FBoutonPresse = OvBAucun;
  Integer FBordurePanneau = 0;
  bool FPanneauCouleurPropre = false;
  TColor FCouleur = clBtnFace;
  Integer FRayonCopie = 8;
  bool FDansClientHeight = false;
  bool FDansClientWidth = false;
  bool FInitialise = false;
  TRegionArrondie FRegion;
};

class TOvBoiteDeDialogueGenerale : public TOvCustomBoiteDeDialogue {
  QL_CLASS(TOvBoiteDeDialogueGenerale, TOvCustomBoiteDeDialogue)

 public:
  using TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue;
};

}  // namespace ql
