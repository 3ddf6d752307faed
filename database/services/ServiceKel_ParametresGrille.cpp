#include "database/services/ServiceKel_ParametresGrille.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresGrille,
    QL_METHODE(ModifierJourOuvre, u"AIndiceJour", u"AEstOuvre"),
    QL_METHODE(ModifierPlacesParSequence, u"AValeur"),
    QL_METHODE(ModifierSequencesParJour, u"AValeur"),
    QL_METHODE(ModifierDureeSequence, u"AValeur"),
    QL_METHODE(ModifierPremierJourSemaine, u"AValeur", u"AAvecMiseAjourBase"),
    QL_METHODE(ModifierJoursConcernesDemiPension, u"AJour", u"AValeur"),
    QL_METHODE(ModifierDemiPensionServiceRemplissage, u"AService", u"AValeur"),
    QL_METHODE(ModifierDemiPensionServiceActif, u"AService", u"AValeur"),
    QL_METHODE(MettreDemiPensionServicesInactifFrom, u"AService"),
    QL_METHODE(ModifierDemiPensionServiceEffectif, u"AService", u"AValeur"),
    QL_METHODE(ModifierDemiPensionServiceDebutFin, u"AService", u"ADebut", u"AFin"),
    QL_METHODE(ModifierDemiPensionDebutFin, u"ADebut", u"AFin"),
    QL_METHODE(ModifierDemiPensionActivations, u"AActivation", u"AActivationRepartition"),
    QL_METHODE(ModifierJourneeContinue, u"AValeur"),
    QL_METHODE(ModifierInterClasseActive, u"AInterClasse", u"AValeur"),
    QL_METHODE(ModifierInterClassePlace, u"AInterClasse", u"AValeur"),
    QL_METHODE(ModifierJoursLibres, u"ADemiJour", u"AJour", u"AVAleur"),
    QL_METHODE(ModifierAvecHeuresPleinesApresMidi, u"AValeur"),
    QL_METHODE(ModifierGrilleImposeeparTym, u"AValeur"),
    QL_METHODE(ModifierPlaceDemiJourneeAbsence, u"AValeur"))

IPtr<IServiceParametresGrille> GetServiceParametresGrille(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresGrille>(ARegistre);
}

}  // namespace ql
