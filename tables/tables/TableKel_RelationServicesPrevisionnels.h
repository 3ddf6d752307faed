// Father and child forecast services. A service is the child of at most one father, and a link
// that would make a service its own ancestor is refused; the walks down the tree visit each
// service once.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreDureePrev.h"

namespace ql {

class TXiServicePrevisionnel;

struct TypeRelationServicesPrevisionnels {
  Cardinal Ident = 0;
  Cardinal NumeroServicePere = 0;
  Cardinal NumeroServiceFils = 0;
};
QL_RECORD(TypeRelationServicesPrevisionnels, Ident, NumeroServicePere, NumeroServiceFils)

class TXiRelationServicesPrevisionnels_Base : public TXiClientServeur<TypeRelationServicesPrevisionnels> {
  QL_CLASS(TXiRelationServicesPrevisionnels_Base, TXiClientServeur<TypeRelationServicesPrevisionnels>)

 public:
  explicit TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices);
  void DeclarerReferences() override;

 protected:
  TXiServicePrevisionnel* FServices;
  TIndexComparaison<TypeRelationServicesPrevisionnels>* IndexPereFils;  // N (NumeroServicePere, NumeroServiceFils)
  TIndexComparaison<TypeRelationServicesPrevisionnels>* IndexFils;      // U (NumeroServiceFils)
};

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
  QL_CLASS(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base)

 public:
  using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;

  Cardinal ChercherParServiceFils(Cardinal AFils);
  // The father of the service; 0 when it is no child.
  Cardinal NumeroServicePere(Cardinal AFils);
  // The children of the service (and, with ARecursif, all their descendants), ascending.
  std::vector<Cardinal> SelectionParServicePere(Cardinal APere, bool ARecursif);
  // A father that is no grouping and none of whose direct children was created by hand.
  bool SelectionParServicePereBis(Cardinal APere);
  // The sum of that duration over the direct children that exist and are no fathers; zero unless
  // APere is a father and no grouping.
  TypeDuree DureeFilsParGenre(Cardinal APere, TypeGenreDureePrev AGenre);
  // The first direct child created automatically with a duration of that kind above zero.
  bool PremierFilsAutomatiqueAvecDuree(Cardinal APere, TypeGenreDureePrev AGenre, Cardinal& AFils);
  // Whether a link of AFils under APere (relation N being rewritten, 0 for a new one) would make
  // a service its own ancestor.
  bool FormeraitUnCycle(Cardinal APere, Cardinal AFils, Cardinal AIgnorer = 0);

  // A load that holds a loop goes one by one, where the link closing it is refused.
  bool CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) override;

 protected:
  Cardinal CreerXi(const void* AContenu) override;
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override;

 private:
  bool EstPereSansRegroupement(Cardinal AService) const;
};

}  // namespace ql
