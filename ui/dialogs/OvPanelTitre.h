// The title band of rounded forms, dialogs and screen areas: a caption, and a row of small
// flat image buttons at the right, laid out from right to left.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Graphics.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/controls/OvTransmetteurActivation.h"

namespace ql {

class TOvFlatBoutonImage;
class TGraphic;
class TBitmap;

enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
using TChangementHauteurTitreEvent = std::function<void(TObject*, Integer, Integer)>;

namespace OvPanelTitre {
inline constexpr Integer TailleBouton = 18;
inline constexpr Integer PasBouton = 26;

// What the layout needs of the band.
struct TParametres {
  Integer Largeur = 0;
  Integer Hauteur = 0;
  Integer NombreBoutons = 0;  // visible buttons, right to left
  bool AvecImage = false;
  bool VertAutoSize = true;
  TVerticalAlignment Alignement = TVerticalAlignment::taAlignTop;
  // The caption's height once wrapped to a width.
  std::function<Integer(Integer)> HauteurLibelle;
};
struct TDisposition {
  std::vector<Integer> GaucheBoutons;
  Integer HautBoutons = 0;
  Integer GaucheImage = 8;
  Integer GaucheLibelle = 0;
  Integer LargeurLibelle = 0;
  Integer HautLibelle = 0;
  Integer HauteurLibelle = 0;
  Integer Hauteur = 0;
};
TDisposition Disposer(const TParametres& AParametres);
}  // namespace OvPanelTitre

class TOvCustomPanelTitre : public TOvCustomPanelArrondi, public ITransmetteurActivable {
  QL_CLASS(TOvCustomPanelTitre, TOvCustomPanelArrondi)

 public:
  // The fixed buttons, in their right-to-left order.
  enum TBoutonTitre {
    btFermer, btPleinEcran, btMaximiser, btConfiguration, btAide, btPunaise, btContact, btPhoto,
    btAssistant, btBasculeCours, NombreBoutonsTitre
  };

  explicit TOvCustomPanelTitre(TComposant* AOwner);
  ~TOvCustomPanelTitre() override;

  String Caption() const;
  void SetCaption(StringView ACaption);
  Integer LargeurTitre() const;

  bool BoutonFermer() const { return Existe(btFermer); }
  void SetBoutonFermer(bool AValeur) { SetBouton(btFermer, AValeur); }
  bool BoutonAide() const { return Existe(btAide); }
  void SetBoutonAide(bool AValeur) { SetBouton(btAide, AValeur); }
  bool BoutonConfiguration() const { return Existe(btConfiguration); }
  void SetBoutonConfiguration(bool AValeur) { SetBouton(btConfiguration, AValeur); }
  bool BoutonPleinEcran() const { return Existe(btPleinEcran); }
  void SetBoutonPleinEcran(bool AValeur) { SetBouton(btPleinEcran, AValeur); }
  bool BoutonMaximiser() const { return Existe(btMaximiser); }
  void SetBoutonMaximiser(bool AValeur) { SetBouton(btMaximiser, AValeur); }
  bool BoutonPunaise() const { return Existe(btPunaise); }
  void SetBoutonPunaise(bool AValeur) { SetBouton(btPunaise, AValeur); }
  bool BoutonContact() const { return Existe(btContact); }
  void SetBoutonContact(bool AValeur) { SetBouton(btContact, AValeur); }
  bool BoutonPhoto() const { return Existe(btPhoto); }
  void SetBoutonPhoto(bool AValeur) { SetBouton(btPhoto, AValeur); }
  bool BoutonAssistant() const { return Existe(btAssistant); }
  void SetBoutonAssistant(bool AValeur) { SetBouton(btAssistant, AValeur); }
  bool BasculeCours() const { return Existe(btBasculeCours); }
  void SetBasculeCours(bool AValeur) { SetBouton(btBasculeCours, AValeur); }
  bool AfficherCoursSelection() const { return FAfficherCoursSelection; }
  // The maximise button when normal, the restore button otherwise.
  void BasculerBoutonMaximiser(bool ANormal);

  // The fixed button (the maximise one for the pair), or nil.
  TOvFlatBoutonImage* Bouton(TBoutonTitre ABouton) const { return FBoutons[ABouton].get(); }
  TOvFlatBoutonImage* BoutonRestaurer() const { return FBoutonRestaurer.get(); }

  TOvFlatBoutonImage* AjouterBouton(Integer APosition, StringView ANom);
  void SupprimerBouton(StringView ANom);
  TOvFlatBoutonImage* GetObjetParNom(StringView ANom) const;
  bool ContientObjet(StringView ANom) const { return GetObjetParNom(ANom) != nullptr; }

  const String& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(StringView AValeur);
  const String& HintBoutonAide() const { return FHintBoutonAide; }
  void SetHintBoutonAide(StringView AValeur);
  void SetHintBoutonConfiguration(StringView AValeur);
  void SetHintBoutonPleinEcran(StringView AValeur);
  void SetHintBoutonPunaise(StringView AValeur);
  void SetHintBoutonAssistant(StringView AValeur);
  void SetHintBoutonPhoto(StringView AValeur);

  bool BoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(bool AValeur);
  void SetBoutonPleinEcranEnabled(bool AValeur);
  bool GetBoutonPhotoEnabled() const;
  void SetBoutonPhotoEnabled(bool AValeur);
  void SetBoutonAssistantEnabled(bool AValeur);
  bool GetBoutonPunaiseEnfonce() const;
  void SetBoutonPunaiseEnfonce(bool AValeur);
  bool GetBoutonPhotoEnfonce() const;
  void SetBoutonPhotoEnfonce(bool AValeur);
  void SetBoutonAssistantEnfonce(bool AValeur);
  void CliquerPleinEcran();

  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
  void SetVerticalAlignment(TVerticalAlignment AValeur);
  // The caption's alignment within its width (left after creation).
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment AValeur);
  bool Degrade = true;
  TColor CouleurDebutDegrade = 255;
  TColor CouleurFinDegrade = 32768;
  TObject* Information = nullptr;
  // The small picture at the left of the band (a copy is kept; nil or empty removes it).
  const TGraphic* Image() const { return FImage.get(); }
  void SetImage(const TGraphic* AImage);
  // The colour the band's copy of its picture is transparent in: a picture with an alpha is
  // laid on it, so that its clear pixels show the band. Magenta after creation.
  TColor ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(TColor AValeur);
  // The copy the band draws (nil without picture).
  const TBitmap* BitmapImage() const { return FBitmapImage.get(); }

  // Lays the band out again (sizes, buttons, caption).
  void Disposer();
  // The caption's font as the forms and dialogs set it: that size, bold, that colour.
  void SetPoliceTitre(Integer ATaille, TColor ACouleur);

  void SetEnabled(bool AValeur) override;
  TNotifyEventControle GetSurActivation() override;
  void SetSurActivation(TNotifyEventControle AEvenement) override;
  void MAJActivationDesDescandants(bool AActivation) override;

  std::function<void(TObject*)> OnFermerClick, OnMaximiserClick, OnAideClick, OnConfigurationClick,
      OnPleinEcranClick, OnPhotoClick, OnAssistantClick, OnPunaiseClick, OnContactClick,
      OnBasculeCoursClick, OnDblClick;
  TChangementHauteurTitreEvent SurHauteurChange;

 protected:
  void Paint() override;
  void Resize() override;
  // The picture of each button, from the PNG resource of its name.
  virtual void ChargerImageBouton(TBoutonTitre ABouton);

 private:
  bool Existe(TBoutonTitre ABouton) const { return FBoutons[ABouton] != nullptr; }
  void SetBouton(TBoutonTitre ABouton, bool AValeur);
  void Clic(TBoutonTitre ABouton);
  void SetHint(TBoutonTitre ABouton, StringView AValeur);
  void SuivrePolice();
  std::unique_ptr<TFont> FPoliceLibelle;  // the font the caption was last given
  TColor FCouleurLibelle = 0;              // and the colour it was drawn in
  struct TLibelle;
  TLibelle* FLibelle = nullptr;  // a plain widget of the band's: Qt owns it
  std::array<Possede<TOvFlatBoutonImage>, NombreBoutonsTitre> FBoutons;
  Possede<TOvFlatBoutonImage> FBoutonRestaurer;
  std::vector<std::pair<String, Possede<TOvFlatBoutonImage>>> FBoutonsSupplementaires;
  Possede<TOvTransmetteurActivation> FRelais;
  void ConstruireBitmapImage();
  Possede<TGraphic> FImage;
  Possede<TBitmap> FBitmapImage;
  TColor FImageTransparentColor = 0xFF00FF;  // magenta
  Integer FHautImage = 2;
  bool FAfficherCoursSelection = true;
  bool FVertAutoSize = true;
  bool FDansDisposition = false;
  TVerticalAlignment FVerticalAlignment = TVerticalAlignment::taAlignTop;
  TAlignment FAlignment = TAlignment::taLeftJustify;
  String FIdentifiantAide, FHintBoutonAide;
};

class TOvPanelTitre : public TOvCustomPanelTitre {
  QL_CLASS(TOvPanelTitre, TOvCustomPanelTitre)

 public:
  using TOvCustomPanelTitre::TOvCustomPanelTitre;
};

}  // namespace ql
