// The process-wide picture cache: every picture resource is decoded once per process.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TGraphic;
class TTraitementImage;

struct IGestionCacheImages : virtual IInterface {
  QL_INTERFACE(IGestionCacheImages, "{61D38BE1-8361-4210-A72C-F5B20F6DD396}")
  // Without the copy flag the cache keeps the picture (the caller must not free or change it);
  // with it the caller owns a new picture of the class.
  virtual TGraphic* GetImage(TClass AClassGraphic, const String& ANom, bool ACopie) = 0;
  // The cache owns the treatment.
  virtual void AjouterTraitement(const String& ACle, TTraitementImage* ATraitement) = 0;
  // "class-#name"; no class stands for TOvPngImage.
  virtual void Cle(const String& ANom, TClass AClassGraphic, String& ACle) = 0;
  virtual void PurgerVariantes() = 0;
  virtual void Vider() = 0;
};

// The cache registered in the extension registry, or nil.
IPtr<IGestionCacheImages> GetGestionCacheImages();

}  // namespace ql
