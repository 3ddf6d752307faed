#include "database/services/ImplServiceKel_ParametresStatistiques.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresStatistiques::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresStatistiques::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresStatistiques>(), TypeDeClient::Ordinaire);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(bool AValeur) {
  TParametresStatistiques& P = Parametres(GetBaseKel()->ParametresStatistiques);
  P.SetCompterTrousAutourDPProf(AValeur);
}

void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool AValeur) {
  TParametresStatistiques& P = Parametres(GetBaseKel()->ParametresStatistiques);
  P.SetCompterTrousAutourDPClasse(AValeur);
}

}  // namespace ql
