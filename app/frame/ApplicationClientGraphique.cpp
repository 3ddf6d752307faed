#include "app/frame/ApplicationClientGraphique.h"

#include "app/display/ImplProprietesAffichage.h"
#include "foundation/core/DictionnaireExtensions.h"

namespace ql {

void TApplicationClientGraphique::Initialiser() {
  TApplicationVerdoBase::Initialiser();
  const IPtr<IProprietesAffichage> p(Construire<TProprietesAffichage>());
  TSingletonDictionnaireExtensions::AjouterExtension(IProprietesAffichage::IID, p.get());
}

void TApplicationClientGraphique::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IProprietesAffichage::IID);
  TApplicationVerdoBase::Terminer();
}

}  // namespace ql
