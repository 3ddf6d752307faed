#include "database/services/ServiceKel_ParametresAnnee.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresAnnee,
    QL_METHODE(ModifierPremiereEtDerniereDate, u"AValeurPremiere", u"AValeurDerniere", u"AForcer"),
    QL_METHODE(ModifierNombreSemaines, u"AValeur"),
    QL_METHODE(ModifierDomainesFrequences, u"AFreqPlace", u"AValeur", u"AvecActualisationDomainesCours"),
    QL_METHODE(ModifierCouleursFrequences, u"ANumerateur", u"ANumeroFreq", u"AValeur"),
    QL_METHODE(ModifierFrequencesActives, u"ANumerateur", u"AValeur"),
    QL_METHODE(ModifierDateFinPeriodeNotationOfficielle, u"APeriodeNotationOfficielle", u"ADate"),
    QL_METHODE(ModifierDateNotationDebut, u"ADateNotationDebut"),
    QL_METHODE(ModifierDateNotationFin, u"ADateNotationFin"),
    QL_METHODE(ModifierAnneeScolaire, u"AAnneeScolaire"),
    QL_METHODE(AffecterPremiereDate, u"APremiereDate", u"AffecterDerniereDate", u"AForcerAnneeScolaire",
               u"APourConstructionBaseExemple", u"AForcer"),
    QL_METHODE(AffecterDerniereDate, u"ADerniereDate"))

IPtr<IServiceParametresAnnee> GetServiceParametresAnnee(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresAnnee>(ARegistre);
}

}  // namespace ql
