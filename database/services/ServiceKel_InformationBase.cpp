#include "database/services/ServiceKel_InformationBase.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceInformationBase,
    QL_METHODE(CreerSurModele, u"AInformationBase", u"AVraimentSurModele", u"out ANumeroCree"),
    QL_METHODE(Creer, u"AOperation", u"out ANumeroCree"),
    QL_METHODE(ModifierResultatOperation, u"ANumeroInformationBase", u"AResultatOperation"),
    QL_METHODE(Supprimer, u"ANumeroInformationBase"),
    QL_METHODE(SupprimerTableau, u"ATableauInformationsBase", u"AOption"),
    QL_METHODE(SupprimerToutes, u"AOption"))

IPtr<IServiceInformationBase> GetServiceInformationBase(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceInformationBase>(ARegistre);
}

}  // namespace ql
