// The picture cache: pictures and treatments under case-insensitive keys, both owned.
#pragma once

#include <map>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "ui/graphics/I_GestionCacheImages.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {

class TGestionCacheImages : public TObjetInterfacable, public IGestionCacheImages {
  QL_CLASS(TGestionCacheImages, TObjetInterfacable)

 public:
  TGestionCacheImages();
  ~TGestionCacheImages() override;
  TGraphic* GetImage(TClass AClassGraphic, const String& ANom, bool ACopie) override;
  void AjouterTraitement(const String& ACle, TTraitementImage* ATraitement) override;
  void Cle(const String& ANom, TClass AClassGraphic, String& ACle) override;
  // No picture of this program has a colour-blind variant: nothing to drop.
  void PurgerVariantes() override;
  void Vider() override;
  Integer NombreImages() const { return static_cast<Integer>(FImages.size()); }

 private:
  struct TSansCasse {
    bool operator()(const String& a, const String& b) const;
  };
  std::map<String, Possede<TGraphic>, TSansCasse> FImages;
  std::map<String, Possede<TTraitementImage>, TSansCasse> FTraitements;
  std::vector<String> FVariantes;
};

}  // namespace ql
