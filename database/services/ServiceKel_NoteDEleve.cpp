#include "database/services/ServiceKel_NoteDEleve.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceNoteDEleve,
    QL_METHODE(Creer, u"ANote", u"ANumeroEleve", u"ANumeroDevoir", u"AMAJDevoir", u"out ANumeroCree"),
    QL_METHODE(ModifierValeur, u"ANumeroNoteDEleve", u"ANote", u"AMAJDevoir"),
    QL_METHODE(Supprimer, u"ANumeroNoteDEleve", u"AAvecMAJDevoir"))

IPtr<IServiceNoteDEleve> GetServiceNoteDEleve(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceNoteDEleve>(ARegistre);
}

}  // namespace ql
