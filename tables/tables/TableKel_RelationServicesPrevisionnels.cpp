#include "tables/tables/TableKel_RelationServicesPrevisionnels.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_ServicePrevisionnel.h"

namespace ql {
using namespace OutilsTables;
using TRSPrev = TypeRelationServicesPrevisionnels;

TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices)
    : FServices(AServices) {
  IndexPereFils = DeclarerIndex(false, {u"NumeroServicePere", u"NumeroServiceFils"});
  IndexFils = DeclarerIndex(true, {u"NumeroServiceFils"});
}

void TXiRelationServicesPrevisionnels_Base::DeclarerReferences() {
  TXiClientServeur<TRSPrev>::DeclarerReferences();
  DeclarerReference(u"NumeroServiceFils", FServices, false);
  DeclarerReference(u"NumeroServicePere", FServices, false);
}

Cardinal TXiRelationServicesPrevisionnels::ChercherParServiceFils(Cardinal AFils) {
  return ChercherPar(IndexFils, &TRSPrev::NumeroServiceFils, AFils);
}

Cardinal TXiRelationServicesPrevisionnels::NumeroServicePere(Cardinal AFils) {
  return Champ(*this, ChercherParServiceFils(AFils), &TRSPrev::NumeroServicePere);
}

std::vector<Cardinal> TXiRelationServicesPrevisionnels::SelectionParServicePere(Cardinal APere, bool ARecursif) {
  TypeEnsembleCardinal fils;
  OutilsTables::TParcoursDescendants parcours(APere);
  for (Cardinal pere = 0; parcours.Suivant(pere);) {
    for (Cardinal r : ListePar(IndexPereFils, &TRSPrev::NumeroServicePere, pere)) {
      const Cardinal f = Champ(*this, r, &TRSPrev::NumeroServiceFils);
      fils.Ajouter(f);
      if (ARecursif) parcours.Ajouter(f);
    }
  }
  return NumerosDeEnsemble(fils);
}

bool TXiRelationServicesPrevisionnels::EstPereSansRegroupement(Cardinal AService) const {
  const TypeServicePrevisionnel* service = ContenuSiExiste(*FServices, AService);
  return service && service->EstPere && !service->EstRegroupement;
}

bool TXiRelationServicesPrevisionnels::SelectionParServicePereBis(Cardinal APere) {
  if (!EstPereSansRegroupement(APere)) return false;
  for (Cardinal f : SelectionParServicePere(APere, false))
    if (Champ(*FServices, f, &TypeServicePrevisionnel::CreationManuelle)) return false;
  return true;
}

TypeDuree TXiRelationServicesPrevisionnels::DureeFilsParGenre(Cardinal APere, TypeGenreDureePrev AGenre) {
  TypeDuree total = DureeZero;
  if (!EstPereSansRegroupement(APere)) return total;
  for (Cardinal f : SelectionParServicePere(APere, false)) {
    const TypeServicePrevisionnel* fils = ContenuSiExiste(*FServices, f);
    if (fils && !fils->EstPere) total += FServices->DureeParGenre(f, AGenre);
  }
  return total;
}

bool TXiRelationServicesPrevisionnels::PremierFilsAutomatiqueAvecDuree(Cardinal APere, TypeGenreDureePrev AGenre,
                                                                       Cardinal& AFils) {
  AFils = 0;
  if (!EstPereSansRegroupement(APere)) return false;
  for (Cardinal f : SelectionParServicePere(APere, false)) {
    const TypeServicePrevisionnel* fils = ContenuSiExiste(*FServices, f);
    if (fils && !fils->CreationManuelle && FServices->DureeParGenre(f, AGenre) > 0.0) {
      AFils = f;
      return true;
    }
  }
  return false;
}

bool TXiRelationServicesPrevisionnels::FormeraitUnCycle(Cardinal APere, Cardinal AFils, Cardinal AIgnorer) {
  return OutilsTables::FormeraitUnCyclePereUnique(APere, AFils, [&](Cardinal ANoeud) {
    const Cardinal r = ChercherParServiceFils(ANoeud);
    return r == 0 || r == AIgnorer ? 0 : Champ(*this, r, &TRSPrev::NumeroServicePere);
  });
}

Cardinal TXiRelationServicesPrevisionnels::CreerXi(const void* AContenu) {
  const TRSPrev& contenu = *static_cast<const TRSPrev*>(AContenu);
  if (FormeraitUnCycle(contenu.NumeroServicePere, contenu.NumeroServiceFils)) return 0;
  return TXiRelationServicesPrevisionnels_Base::CreerXi(AContenu);
}

bool TXiRelationServicesPrevisionnels::ModifierXi(Cardinal ANumero, const void* AContenu) {
  const TRSPrev& contenu = *static_cast<const TRSPrev*>(AContenu);
  if (FormeraitUnCycle(contenu.NumeroServicePere, contenu.NumeroServiceFils, ANumero)) return false;
  return TXiRelationServicesPrevisionnels_Base::ModifierXi(ANumero, AContenu);
}

bool TXiRelationServicesPrevisionnels::CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) {
  if (OutilsTables::LiensFormentUnCycle(OutilsTables::LiensPereFils(AContenus, &TRSPrev::NumeroServicePere,
                                                                    &TRSPrev::NumeroServiceFils)))
    return false;
  return TXiRelationServicesPrevisionnels_Base::CreerEnBloc(AContenus, APremier);
}

}  // namespace ql
