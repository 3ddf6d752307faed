#include "database/services/ServiceKel_RelationEleveService.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationEleveService,
    QL_METHODE(Creer, u"ANumeroEleve", u"ANumeroRelationPeriodeNotationService", u"ABonus", u"out ANumeroCree"),
    QL_METHODE(ModifierBonus, u"ANumeroRelationEleveService", u"ABonus"),
    QL_METHODE(ModifierRelationPeriodeNotationService, u"ANumeroRelationEleveService",
               u"ANumeroRelationPeriodeNotationService"),
    QL_METHODE(Supprimer, u"ANumeroRelationEleveService"),
    QL_METHODE(SupprimerTableau, u"ATableauRelationsEleveService", u"AOption"))

IPtr<IServiceRelationEleveService> GetServiceRelationEleveService(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationEleveService>(ARegistre);
}

}  // namespace ql
