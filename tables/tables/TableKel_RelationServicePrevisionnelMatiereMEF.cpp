#include "tables/tables/TableKel_RelationServicePrevisionnelMatiereMEF.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_RelationMatiereMEF.h"
#include "tables/tables/TableKel_ServicePrevisionnel.h"

namespace ql {
using namespace OutilsTables;
using TRSPM = TypeRelationServicePrevisionnelMatiereMEF;

TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelations, TXiServicePrevisionnel* AServices)
    : FRelations(ARelations), FServices(AServices) {
  IndexServiceRelation = DeclarerIndex(true, {u"NumeroServicePrev", u"NumeroRelationMatiereMEF"});
  IndexRelationService = DeclarerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroServicePrev"});
}

void TXiRelationServicePrevisionnelMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TRSPM>::DeclarerReferences();
  DeclarerReference(u"NumeroRelationMatiereMEF", FRelations, false);
  DeclarerReference(u"NumeroServicePrev", FServices, false);
}

std::vector<Cardinal> TXiRelationServicePrevisionnelMatiereMEF::ListeParServicePrev(Cardinal AService) {
  return ListePar(IndexServiceRelation, &TRSPM::NumeroServicePrev, AService);
}

Cardinal TXiRelationServicePrevisionnelMatiereMEF::LireParServicePrevRelationMatiereMEF(Cardinal AService,
                                                                                        Cardinal ARelation) {
  return ChercherPar(IndexServiceRelation, &TRSPM::NumeroServicePrev, AService, &TRSPM::NumeroRelationMatiereMEF,
                     ARelation);
}

std::vector<Cardinal> TXiRelationServicePrevisionnelMatiereMEF::ArticlesParServicePrev(Cardinal AService) {
  std::vector<Cardinal> relations;
  for (Cardinal n : ListeParServicePrev(AService))
    relations.push_back(Champ(*this, n, &TRSPM::NumeroRelationMatiereMEF));
  return relations;
}

std::vector<Cardinal> TXiRelationServicePrevisionnelMatiereMEF::ArticlesParRelationMatiereMEF(Cardinal ARelation) {
  std::vector<Cardinal> services;
  for (Cardinal n : ListePar(IndexRelationService, &TRSPM::NumeroRelationMatiereMEF, ARelation))
    services.push_back(Champ(*this, n, &TRSPM::NumeroServicePrev));
  return services;
}

std::vector<Cardinal> TXiRelationServicePrevisionnelMatiereMEF::ListeMEFDeService(Cardinal AService) {
  TypeEnsembleCardinal mef;
  for (Cardinal r : ArticlesParServicePrev(AService)) mef.Ajouter(FRelations->GetArticleExistant(r)->Contenu.NumeroMEF);
  return NumerosDeEnsemble(mef);
}

namespace TableKel_RelationServicePrevisionnelMatiereMEF {

bool DureesEgales(const TypeServicePrevisionnel& S, const TypeRelationMatiereMEF& R) {
  return S.DureeClasse == R.DureeClasseEtablissement && S.DureeReduite == R.DureeReduiteEtablissement &&
         S.DureeDedoublee == R.DureeDedoubleeEtablissement;
}

}  // namespace TableKel_RelationServicePrevisionnelMatiereMEF

bool TXiRelationServicePrevisionnelMatiereMEF::ServiceEstConformeARelation(Cardinal AService, Cardinal ARelation) {
  const TypeServicePrevisionnel* s = ContenuSiExiste(*FServices, AService);
  const TypeRelationMatiereMEF* r = ContenuSiExiste(*FRelations, ARelation);
  return s && r && s->EstPere && !s->EstRegroupement && s->NumeroMatiere == r->NumeroMatiere &&
         s->NumeroDiscipline == r->NumeroDiscipline && s->NumeroPonderation == r->NumeroPonderation &&
         TableKel_RelationServicePrevisionnelMatiereMEF::DureesEgales(*s, *r);
}

std::vector<Cardinal> TXiRelationServicePrevisionnelMatiereMEF::ListeServicesConformesARelation(Cardinal ARelation) {
  std::vector<Cardinal> services = ArticlesParRelationMatiereMEF(ARelation);
  std::erase_if(services, [&](Cardinal s) { return !ServiceEstConformeARelation(s, ARelation); });
  return services;
}

bool TXiRelationServicePrevisionnelMatiereMEF::DureesServiceEgalesARelation(Cardinal ARelation, Cardinal AService) {
  const TypeServicePrevisionnel* s = ContenuSiExiste(*FServices, AService);
  const TypeRelationMatiereMEF* r = ContenuSiExiste(*FRelations, ARelation);
  return s && r && TableKel_RelationServicePrevisionnelMatiereMEF::DureesEgales(*s, *r);
}

bool TXiRelationServicePrevisionnelMatiereMEF::ServiceConvientARelation(Cardinal AService, Cardinal ARelation) {
  const TypeServicePrevisionnel* s = ContenuSiExiste(*FServices, AService);
  const TypeRelationMatiereMEF* r = ContenuSiExiste(*FRelations, ARelation);
  return s && r && FServices->EstServiceRacine(AService) && s->NumeroMatiere == r->NumeroMatiere &&
         s->ModaliteDElection == r->ModaliteDElection && s->NumeroPonderation == r->NumeroPonderation &&
         s->NumeroDiscipline == r->NumeroDiscipline && DureesServiceEgalesARelation(ARelation, AService);
}

Cardinal TXiRelationServicePrevisionnelMatiereMEF::ChercherServicePourRelation(Cardinal AClassePrev,
                                                                               Cardinal ARelation) {
  const TypeRelationMatiereMEF* relation = ContenuSiExiste(*FRelations, ARelation);
  if (!relation) return 0;
  TypeEnsembleCardinal ensemble;
  for (Cardinal s : FServices->ListeParClassePrev(AClassePrev))
    if (ServiceConvientARelation(s, ARelation)) ensemble.Ajouter(s);
  const std::vector<Cardinal> candidats = NumerosDeEnsemble(ensemble);
  for (Cardinal s : candidats)
    if (LireParServicePrevRelationMatiereMEF(s, relation->NumeroRelationMere) != 0) return s;
  for (Cardinal s : candidats) {
    const std::vector<Cardinal> mef = ListeMEFDeService(s);
    if (!std::binary_search(mef.begin(), mef.end(), relation->NumeroMEF)) return s;
  }
  return 0;
}

}  // namespace ql
