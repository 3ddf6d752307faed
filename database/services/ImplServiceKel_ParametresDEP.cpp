#include "database/services/ImplServiceKel_ParametresDEP.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresDEP::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresDEP::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresDEP>(), TypeDeClient::Ordinaire);
}

void TServiceParametresDEP::ModifierSeuilDEP(Double AValeurSeuilDEP) {
  TParametresDEP& P = Parametres(GetBaseKel()->ParametresDEP);
  P.SetSeuilDEP(AValeurSeuilDEP);
}

void TServiceParametresDEP::ModifierNbDemiJourneesOuvrees(Integer AValeur) {
  TParametresDEP& P = Parametres(GetBaseKel()->ParametresDEP);
  P.SetNbDemiJourneesOuvrees(AValeur);
}

void TServiceParametresDEP::ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeDemiJournee>(Cardinal(ADemiJournee));
  TParametresDEP& P = Parametres(GetBaseKel()->ParametresDEP);
  P.SetJourFermeture(ADemiJournee, AOnAjoute, AJour);
}

}  // namespace ql
