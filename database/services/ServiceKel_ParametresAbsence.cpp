#include "database/services/ServiceKel_ParametresAbsence.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresAbsence,
                       QL_METHODE(ModifierDemiJourneeBruteBulletin, u"ADemiJourneeBruteBulletin"),
                       QL_METHODE(ModifierReglementAbsenceAuto, u"AReglementAbsenceAuto"),
                       QL_METHODE(ModifierLettreTypeAbsenceDeMotifInconnu, u"ANumeroLettreType"),
                       QL_METHODE(ModifierLettreTypeRetardDeMotifInconnu, u"ANumeroLettreType"),
                       QL_METHODE(ModifierSMSTypeAbsenceDeMotifInconnu, u"ANumeroSMSType"),
                       QL_METHODE(ModifierSMSTypeRetardDeMotifInconnu, u"ANumeroSMSType"),
                       QL_METHODE(ModifierPriseEnCompteCoursCalculDansDJ, u"APriseEnCompteCoursCalculDansDJ"),
                       QL_METHODE(ModifierSaisieAbsOuverteAutorisee, u"ASaisieAbsOuverteAutorisee"),
                       QL_METHODE(ModifierDureeRetardDefaut, u"ADureeRetardDefaut"),
                       QL_METHODE(ModifierAutorisationProfASupprimerAbsenceVS, u"AAutoriser"),
                       QL_METHODE(ModifierSaisieAbsDElevesEnStageAutorise, u"AValeur"),
                       QL_METHODE(ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, u"AValeur"))

IPtr<IServiceParametresAbsence> GetServiceParametresAbsence(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresAbsence>(ARegistre);
}

}  // namespace ql
