#include "database/services/ServiceKel_ParametresNotation.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresNotation,
    QL_METHODE(ModifierGenreSurmarkParDefaut, u"AGenre"),
    QL_METHODE(ModifierEcartSurmarkHaut, u"AEcart"),
    QL_METHODE(ModifierEcartSurmarkBas, u"AEcart"),
    QL_METHODE(ModifierAfficherMoyenneGenerale, u"AAfficher"),
    QL_METHODE(ModifierResultatAfficherRegroupement, u"AAfficher"),
    QL_METHODE(ModifierNotationParDefaut, u"ANotationParDefaut"),
    QL_METHODE(ModifierBaremeServiceNotation, u"ABaremeServiceNotation"),
    QL_METHODE(ModifierTailleMaxAppreciation, u"AGenreAppreciation", u"ATailleMax"),
    QL_METHODE(ModifierAfficherMoyenneAnnuelleDesServices, u"AAfficher"),
    QL_METHODE(ModifierAfficherMoyenneGeneraleSuiviPluriannuel, u"AAfficher"),
    QL_METHODE(ModifierAfficherAbbreviationNiveauDAcquisition, u"AAfficher"))

IPtr<IServiceParametresNotation> GetServiceParametresNotation(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresNotation>(ARegistre);
}

}  // namespace ql
