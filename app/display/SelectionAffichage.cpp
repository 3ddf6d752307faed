#include "app/display/SelectionAffichage.h"

#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TSelectionAffichage* TSelectionAffichage::Instancier(TClass AClasse) {
  if (!AClasse || AClasse == TSelectionAffichage::ClassInfo() ||
      AClasse == TSelectionAffichagePersistant::ClassInfo() || !AClasse->Fabrique ||
      !AClasse->InheritsFrom(TSelectionAffichage::ClassInfo()))
    throw EAbstractError(SErreurAbstraite);
  TObject* objet = AClasse->Fabrique();
  return static_cast<TSelectionAffichage*>(objet);
}

TSelectionAffichagePersistant::TSelectionAffichagePersistant()
    : FPropriete(Construire<TProprietes>()) {}

TSelectionAffichagePersistant::~TSelectionAffichagePersistant() { TObject::Free(FPropriete); }

void TSelectionAffichagePersistant::SetPropriete(const TProprietes* AValeur) {
  TProprietes* copie = AValeur ? AValeur->CreerCopie().release() : Construire<TProprietes>();
  TObject::Free(FPropriete);
  FPropriete = copie;
}

}  // namespace ql
