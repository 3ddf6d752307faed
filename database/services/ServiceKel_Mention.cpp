#include "database/services/ServiceKel_Mention.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceMention,
    QL_METHODE(CreerSurModele, u"AMention", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ALibelle", u"out ANumeroCree"),
    QL_METHODE(ModifierLibelle, u"ANumeroMention", u"ALibelle"),
    QL_METHODE(Supprimer, u"ANumeroMention"),
    QL_METHODE(SupprimerTableau, u"ATableauMentions", u"AOption"))

IPtr<IServiceMention> GetServiceMention(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceMention>(ARegistre);
}

}  // namespace ql
