#include "ui/graphics/ImplGestionCacheImages.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/SysUtils.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

IPtr<IGestionCacheImages> GetGestionCacheImages() {
  return TSingletonDictionnaireExtensions::Extension<IGestionCacheImages>();
}

bool TGestionCacheImages::TSansCasse::operator()(const String& a, const String& b) const {
  return CompareText(a, b) < 0;
}

TGestionCacheImages::TGestionCacheImages() : TObjetInterfacable(true) {}
TGestionCacheImages::~TGestionCacheImages() = default;

void TGestionCacheImages::Cle(const String& ANom, TClass AClassGraphic, String& ACle) {
  const TClass classe = AClassGraphic ? AClassGraphic : TOvPngImage::ClassInfo();
  ACle = Format(u"%s-#%s", {classe->ClassName(), ANom});
}

TGraphic* TGestionCacheImages::GetImage(TClass AClassGraphic, const String& ANom, bool ACopie) {
  String cle;
  Cle(ANom, AClassGraphic, cle);
  const TClass classe = AClassGraphic ? AClassGraphic : TOvPngImage::ClassInfo();
  auto it = FImages.find(cle);
  if (it == FImages.end()) {
    const auto t = FTraitements.find(cle);
    Possede<TGraphic> image(t != FTraitements.end() ? t->second->Traitement() : ChargerImageRessource(classe, ANom));
    if (!image) return nullptr;
    it = FImages.emplace(cle, std::move(image)).first;
  }
  if (!ACopie) return it->second.get();
  auto* copie = static_cast<TGraphic*>(classe->Fabrique());
  copie->Assign(it->second.get());
  return copie;
}

void TGestionCacheImages::AjouterTraitement(const String& ACle, TTraitementImage* ATraitement) {
  FTraitements[ACle] = Possede<TTraitementImage>(ATraitement);
}

void TGestionCacheImages::PurgerVariantes() {
  for (const String& cle : FVariantes) FImages.erase(cle);
}

void TGestionCacheImages::Vider() {
  FImages.clear();
  FTraitements.clear();
}

}  // namespace ql
