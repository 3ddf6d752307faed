#include "app/frame/ApplicationVerdoBase.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "ui/graphics/ImplGestionCacheImages.h"

namespace ql {

void TApplicationVerdoBase::Initialiser() {
  TApplicationVerdo::Initialiser();
  const IPtr<IGestionCacheImages> cache(Construire<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, cache.get());
}

void TApplicationVerdoBase::Demarrer() {
  TApplicationVerdo::Demarrer();
  DeclarerImagesTexte();
}

void TApplicationVerdoBase::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  TApplicationVerdo::Terminer();
}

}  // namespace ql
