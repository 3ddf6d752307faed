// Skinned title bands: colours, caption font and button pictures from the skin data; the main
// and secondary bands of screens, and the band of dialogs that shows whether its window is
// active.
#pragma once

#include "ui/dialogs/OvPanelTitre.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinCustomPanelTitre : public TOvCustomPanelTitre, public TSkinnableParLien {
  QL_CLASS(TOvSkinCustomPanelTitre, TOvCustomPanelTitre)

 public:
  explicit TOvSkinCustomPanelTitre(TComposant* AOwner);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

 protected:
  // The handler of the link's initialisation: each existing button takes the skin's picture of
  // its name when the skin has one.
  virtual void AppliquerSkin(TOvbsSkinData* ASkinData);
  void Paint() override;
  // Re-applies the skin when the link has data.
  void ReappliquerSkin();
};

enum class EnumTypeTitre : Byte { TT_Principal, TT_Secondaire };

class TOvSkinPanelTitre : public TOvSkinCustomPanelTitre {
  QL_CLASS(TOvSkinPanelTitre, TOvSkinCustomPanelTitre)

 public:
  using TOvSkinCustomPanelTitre::TOvSkinCustomPanelTitre;
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AValeur);

 protected:
  void AppliquerSkin(TOvbsSkinData* ASkinData) override;

 private:
  EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

class TOvSkinPanelTitreDlg : public TOvSkinCustomPanelTitre {
  QL_CLASS(TOvSkinPanelTitreDlg, TOvSkinCustomPanelTitre)

 public:
  explicit TOvSkinPanelTitreDlg(TComposant* AOwner);
  bool Active() const { return FActive; }
  void SetActive(bool AValeur);

 protected:
  void AppliquerSkin(TOvbsSkinData* ASkinData) override;

 private:
  bool FActive = true;
};

}  // namespace ql
