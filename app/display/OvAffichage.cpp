#include "app/display/OvAffichage.h"


namespace ql {

TOvAffichage::TOvAffichage(TObject* ACollection, String AIdentifiant)
    : TAffichageCommun(ACollection, std::move(AIdentifiant)) {
  LierQueryActivationALaRacine();
}

void TOvAffichage::SetSelecteurPeriode(TClasseComposant AClasse) {
  ClasseSelecteurPeriode = AClasse;
  AvecSelecteurPeriode = AClasse != nullptr;
}

TComposant* TOvAffichage::CreerInstance(TComposant* AOwner, TClasseComposant AClasse) {
  return AClasse ? AClasse(AOwner) : nullptr;
}

}  // namespace ql
