// The subject-MEF relations each forecast service carries.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiRelationMatiereMEF;
class TXiServicePrevisionnel;

struct TypeRelationServicePrevisionnelMatiereMEF {
  Cardinal Ident = 0;
  Cardinal NumeroServicePrev = 0;
  Cardinal NumeroRelationMatiereMEF = 0;
};
QL_RECORD(TypeRelationServicePrevisionnelMatiereMEF, Ident, NumeroServicePrev, NumeroRelationMatiereMEF)

class TXiRelationServicePrevisionnelMatiereMEF_Base
    : public TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF> {
  QL_CLASS(TXiRelationServicePrevisionnelMatiereMEF_Base, TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>)

 public:
  TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF* ARelations, TXiServicePrevisionnel* AServices);
  void DeclarerReferences() override;

 protected:
  using TRSPM = TypeRelationServicePrevisionnelMatiereMEF;
  TXiRelationMatiereMEF* FRelations;
  TXiServicePrevisionnel* FServices;
  TIndexComparaison<TRSPM>* IndexServiceRelation;  // U (NumeroServicePrev, NumeroRelationMatiereMEF)
  TIndexComparaison<TRSPM>* IndexRelationService;  // N (NumeroRelationMatiereMEF, NumeroServicePrev)
};

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
  QL_CLASS(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base)

 public:
  using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;

  std::vector<Cardinal> ListeParServicePrev(Cardinal AService);
  Cardinal LireParServicePrevRelationMatiereMEF(Cardinal AService, Cardinal ARelation);
  // The relations of the service / the services of the relation (not the link numbers).
  std::vector<Cardinal> ArticlesParServicePrev(Cardinal AService);
  std::vector<Cardinal> ArticlesParRelationMatiereMEF(Cardinal ARelation);
  // The MEFs of the service's relations, ascending, without repeats; raises
  // EExceptionArticleInexistant for a link to a missing relation.
  std::vector<Cardinal> ListeMEFDeService(Cardinal AService);
  bool ServiceEstConformeARelation(Cardinal AService, Cardinal ARelation);
  std::vector<Cardinal> ListeServicesConformesARelation(Cardinal ARelation);
  bool DureesServiceEgalesARelation(Cardinal ARelation, Cardinal AService);
  bool ServiceConvientARelation(Cardinal AService, Cardinal ARelation);
  // The service of the forecast class that is to carry the relation: a fitting one already linked
  // to the relation's mother, else a fitting one that carries no relation of its MEF yet; 0 when
  // none.
  Cardinal ChercherServicePourRelation(Cardinal AClassePrev, Cardinal ARelation);
};

}  // namespace ql
