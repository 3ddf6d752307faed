#include "database/services/ServiceKel_ParametresRessources.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresRessources,
                       QL_METHODE(ModifierNommageParties, u"APrefixerAvecClasse", u"APrefixerAvecMatiere", u"APrefixeStd", u"ANomPartieFille", u"ANomPartieGarcon", u"ANomPartie1Tiers", u"ANomPartie2Tiers", u"APartitionDedoublement", u"APartitionUnTiersDeuxTiers", u"APartitionGarconsFilles", u"APartitionArbitraire", u"APrefixerPartiesDblAvecClasse", u"ASuffixePartiesDbl"),
                       QL_METHODE(ModifierNommageGroupes, u"APatternNommageGroupe", u"ASuffixeNom"),
                       QL_METHODE(ModifierQuotiteProfesseurParDefaut, u"AValeurQuotiteProfesseurParDefaut"))

IPtr<IServiceParametresRessources> GetServiceParametresRessources(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresRessources>(ARegistre);
}

}  // namespace ql
