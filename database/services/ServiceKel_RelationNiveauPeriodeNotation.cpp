#include "database/services/ServiceKel_RelationNiveauPeriodeNotation.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationNiveauPeriodeNotation,
    QL_METHODE(CreerSurModele, u"ARelationNiveauPeriodeNotation", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroPeriodeNotation", u"ANumeroNiveau", u"out ANumeroCree"),
    QL_METHODE(Supprimer, u"ANumeroRelationNiveauPeriodeNotation"))

IPtr<IServiceRelationNiveauPeriodeNotation> GetServiceRelationNiveauPeriodeNotation(
    const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationNiveauPeriodeNotation>(ARegistre);
}

}  // namespace ql
