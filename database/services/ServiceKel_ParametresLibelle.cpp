#include "database/services/ServiceKel_ParametresLibelle.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresLibelle,
    QL_METHODE(ModifierLibelleSemaineA, u"AValeur"),
    QL_METHODE(ModifierLibelleSemaineB, u"AValeur"),
    QL_METHODE(ModifierHeureLibelleHoraire, u"APosition", u"APlace", u"AHoraire"),
    QL_METHODE(ModifierStrLibelleHoraire, u"APosition", u"APlace", u"AStrHeure"),
    QL_METHODE(ModifierAfficherHeureLibelleHoraire, u"APosition", u"APlace", u"ATypeSortie", u"AVisible"),
    QL_METHODE(RemplirLibelleHeures, u"APlaceDebut", u"APositionPlage", u"ARepercuter", u"ADepuisSaisie", u"AHoraire"),
    QL_METHODE(ModifierStrSequence, u"APlace", u"AValeur"),
    QL_METHODE(ModifierAffichageSequence, u"APlace", u"ATypeSortie", u"AValeur"),
    QL_METHODE(RemplirSequencesParDefaut))

IPtr<IServiceParametresLibelle> GetServiceParametresLibelle(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresLibelle>(ARegistre);
}

}  // namespace ql
