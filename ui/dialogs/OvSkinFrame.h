// The skinned frame: the base of the program's frames that follow the skin. It takes the skin's
// lightest colour once it has a parent, and offers events at creation, loading, showing, skin
// initialisation and destruction.
#pragma once

#include <functional>

#include "ui/dialogs/OvFrame.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

using TFrameEvent = std::function<void()>;

class TOvSkinFrame : public TOvFrame, public TSkinnableParLien {
  QL_CLASS(TOvSkinFrame, TOvFrame)

 public:
  explicit TOvSkinFrame(TComposant* AOwner);
  TOvSkinFrame(TComposant* AOwner, TOvbsSkinData* ASkinData);
  ~TOvSkinFrame() override;
  // OnCreate fires once the most-derived constructor has returned (the frame is built with
  // Construire).
  void AfterConstruction() override;

  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}
  // The frame's background colour (painted when it differs from no colour).
  TColor Color = clBtnFace;
  // A parent given: the skin link initialises itself when it has not yet.
  void SetParent(TControle* AParent) override;
  // The end of reading the frame's form: OnLoaded.
  void Loaded();

  TFrameEvent OnCreate, OnDestroy, OnLoaded, OnShowingChanged;
  // Fired after the frame took the skin's colours; the sender is the skin data.
  std::function<void(TObject*)> OnPostInitSkinData;

 private:
  struct TFiltre;
  void SurSkinData(TOvbsSkinData* ASkinData);
  void ShowingChanged();
  std::unique_ptr<TFiltre> FFiltre;
  TOvbsSkinData* FSkinDataInitiale = nullptr;
};

}  // namespace ql
