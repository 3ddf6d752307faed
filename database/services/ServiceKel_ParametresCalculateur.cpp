#include "database/services/ServiceKel_ParametresCalculateur.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresCalculateur,
                       QL_METHODE(ModifierOptionCalcul, u"AGenre", u"AVal"),
                       QL_METHODE(ModifierOptionMultiCalcul, u"ACritere", u"ADebut", u"AFin", u"APas"),
                       QL_METHODE(ModifierRegrouperAutourDemiPension, u"AValeur"),
                       QL_METHODE(ModifierOptionsCalculQuinzaines, u"AValeur"),
                       QL_METHODE(ModifierInfosPoids, u"ALimiteMax", u"ALimiteMatin", u"ALimiteJournee", u"ALimiteApMidi"),
                       QL_METHODE(ModifierJourneesAIgnorer, u"AValeur"),
                       QL_METHODE(ModifierRepartitionServicesDP, u"AValeur"),
                       QL_METHODE(ModifierRegroupementRencontres, u"AValeur"),
                       QL_METHODE(ModifierMaxContraintesParRessource, u"AValeur"),
                       QL_METHODE(ModifierIndispANePasAppliquer, u"AValeur"),
                       QL_METHODE(ModifierEtalerCoursSurSemaine_Optim, u"AValeur"),
                       QL_METHODE(ModifierAutoriserDepassementSeuils, u"AValeur"),
                       QL_METHODE(ModifierAssouplissement_SetActif, u"AGenre", u"AActif"),
                       QL_METHODE(ModifierAssouplissement_SetNbViolations, u"AGenre", u"ANbViolations"),
                       QL_METHODE(ModifierAssouplissement_SetSeuil1, u"AGenre", u"AVal"),
                       QL_METHODE(ModifierAssouplissement_SetSeuils, u"AGenre", u"AVal1", u"AVal2"),
                       QL_METHODE(ModifierViolationsActives, u"AValeur"),
                       QL_METHODE(ModifierPrioritesOptimisation, u"AGenre", u"AListe"),
                       QL_METHODE(ModifierEtalerCoursSurSemaine_Auto, u"APourProfs", u"APourClasses"))

IPtr<IServiceParametresCalculateur> GetServiceParametresCalculateur(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresCalculateur>(ARegistre);
}

}  // namespace ql
