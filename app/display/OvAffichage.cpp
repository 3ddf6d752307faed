#include "app/display/OvAffichage.h"

#include "app/display/OvCompositionAffichage.h"
#include "ui/vcl/Controles.h"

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

namespace OvAffichage {
namespace {
// Components count no references: the interface is the object's own, found by its type.
template <typename I>
IPtr<I> CommeInterface(TComposant* AComposant) {
  return IPtr<I>(dynamic_cast<I*>(AComposant));
}
}  // namespace
}  // namespace OvAffichage

void TOvAffichage::CreerContenu(TControle* AParent, IPtr<IAffichageListe>& AListePrincipale,
                                IPtr<IAffichageListe>& AListeSecondaire, IPtr<IAffichage>& AFiche) {
  AListePrincipale = OvAffichage::CommeInterface<IAffichageListe>(CreerInstance(AParent, ClasseListePrincipale));
  AListeSecondaire = OvAffichage::CommeInterface<IAffichageListe>(CreerInstance(AParent, ClasseListeSecondaire));
  AFiche = OvAffichage::CommeInterface<IAffichage>(CreerInstance(AParent, ClasseFichePrincipale));
}

}  // namespace ql
