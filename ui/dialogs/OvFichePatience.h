// The wait window as the screens create it: its controls, its rounded outline and the skin's
// colours.
#pragma once

#include "ui/controls/OvArrondi.h"
#include "ui/dialogs/OvMerePatience.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TOvbsSkinData;

class TOvCustomPatienceSkinnable : public TOvMerePatience, public TSkinnableParLien, public TArrondissableParObjet {
  QL_CLASS(TOvCustomPatienceSkinnable, TOvMerePatience)

 public:
  // "Traitement en cours ...", the gauge alone, no skin data.
  explicit TOvCustomPatienceSkinnable(TComposant* AOwner);
  TOvCustomPatienceSkinnable(TComposant* AOwner, StringView ATexte, TOvbsSkinData* ASkinData);
  TOvCustomPatienceSkinnable(TComposant* AOwner, TOvPatienceOptions AOptions, TOvbsSkinData* ASkinData);
  TOvCustomPatienceSkinnable(TComposant* AOwner, StringView ATexte, TOvPatienceOptions AOptions,
                             TOvbsSkinData* ASkinData);
  void AfterConstruction() override;
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValeur);

 protected:
  void CreerBarreProgression(TOvPatienceOptions AOptions) override;
  void CreerJauge() override;
  void CreerBoutonInterruption() override;
  void InitialiserApparence() override;
  void AppliquerOptions() override;
  void Disposer() override;
  void Peindre() override;
  virtual void InitialiserAvecSkin(StringView ATexte, TOvPatienceOptions AOptions, TOvbsSkinData* ASkinData);

 private:
  TOvbsSkinData* FSkinInitiale = nullptr;
  TColor FCouleur = clBtnFace;
  TRegionArrondie FRegion;
};

class TOvSkinPatience : public TOvCustomPatienceSkinnable {
  QL_CLASS(TOvSkinPatience, TOvCustomPatienceSkinnable)

 public:
  using TOvCustomPatienceSkinnable::TOvCustomPatienceSkinnable;
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

 protected:
  void InitialiserAvecSkin(StringView ATexte, TOvPatienceOptions AOptions, TOvbsSkinData* ASkinData) override;

 private:
  void AppliquerCouleurs(TOvbsSkinData* ASkinData);
};

}  // namespace ql
