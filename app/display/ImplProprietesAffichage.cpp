#include "app/display/ImplProprietesAffichage.h"

#include "foundation/stores/SauvegardeurProprietes.h"

namespace ql {

TProprietesAffichage::TProprietesAffichage()
    : TObjetInterfacable(true), FProprietes(Construire<TProprietes>()) {}

TProprietesAffichage::~TProprietesAffichage() { TObject::Free(FProprietes); }

void TProprietesAffichage::Vider() { FProprietes->Vider(); }

TProprietes* TProprietesAffichage::ProprietesDe(StringView AChemin) {
  if (!FProprietes->ProprieteExiste(AChemin))
    FProprietes->Ajouter(AChemin, TProprietes::TypeValeurProp::DepuisProprietes(
                                      CreerPossede<TProprietes>()));
  return FProprietes->GetAvecException(AChemin).EnProprietes();
}

}  // namespace ql
