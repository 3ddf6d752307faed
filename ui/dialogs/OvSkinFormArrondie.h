// The skinned rounded form: the base of the screens' dialog forms; colours from the skin data
// and a title band that shows whether the window is active.
#pragma once

#include <functional>
#include <memory>

#include "ui/dialogs/OvFormArrondie.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinFormArrondie : public TOvCustomFormArrondie, public TSkinnableParLien {
  QL_CLASS(TOvSkinFormArrondie, TOvCustomFormArrondie)

 public:
  explicit TOvSkinFormArrondie(TComposant* AOwner);
  // Made without form resource: set up, then the caption, and the picture and the skin data
  // when given.
  TOvSkinFormArrondie(TComposant* AOwner, const TGraphic* AImage, TOvbsSkinData* ASkinData, StringView ACaption);
  ~TOvSkinFormArrondie() override;
  void AfterConstruction() override;
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}
  // Fired after the form took the skin's colours; the sender is the skin data.
  std::function<void(TObject*)> OnPostInitSkinData;

 protected:
  void InitialiserForme() override;
  TOvCustomPanelTitre* CreerPanelTitre() override;
  void ActivationChange(bool AActive) override;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
  struct TArguments;
  std::unique_ptr<TArguments> FArguments;  // those of the second constructor, until set up
};

}  // namespace ql
