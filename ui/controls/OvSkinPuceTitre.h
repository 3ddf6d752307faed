// The skinned title bullet: the bullet is the skin's "puce" picture (a grey dot without it),
// the line and the background take the skin's colours, the caption its font.
#pragma once

#include "ui/controls/OvPuceTitre.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TBitmap;

class TOvSkinPuceTitre : public TOvPuceTitre, public TSkinnableParLien {
  QL_CLASS(TOvSkinPuceTitre, TOvPuceTitre)

 public:
  explicit TOvSkinPuceTitre(TComposant* AOwner);
  ~TOvSkinPuceTitre() override;
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}
  // The skin entry's index among the skin's pictures (-1 until found).
  Integer IndexEntree() const { return FIndex; }

  Integer LargeurPuce() override;
  Integer HauteurPuce() override;
  TGraphic* GraphiquePuce() override;
  void Paint() override;

 private:
  void ChercherEntree();
  void SurSkinData(TOvbsSkinData* ASkinData);
  Integer FIndex = -1;
  TRect FRectEntree;
  TColor FCouleurTransparente = clNone;
  TBitmap* FImageEntree = nullptr;  // the skin's picture (not owned)
};

}  // namespace ql
