#include "database/services/ImplServiceKel_ParametresBrevet.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresBrevet::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresBrevet::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresBrevet>(), TypeDeClient::Ordinaire);
}

void TServiceParametresBrevet::ModifierArrondiGeneral(TypeArrondi AArrondiGeneral) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeArrondi>(Cardinal(AArrondiGeneral));
  TParametresBrevet& P = Parametres(GetBaseKel()->ParametresBrevet);
  P.SetArrondiGeneral(AArrondiGeneral);
}

void TServiceParametresBrevet::ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeGenreAffectationAuto>(Cardinal(AGenre));
  TParametresBrevet& P = Parametres(GetBaseKel()->ParametresBrevet);
  P.SetSeuilAffectationMaitrise(AGenre, ASeuil);
}

void TServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) {
  TParametresBrevet& P = Parametres(GetBaseKel()->ParametresBrevet);
  P.SetMasquerMatiereHistoireDesArts(AMasquerMatiereHistoireDesArts);
}

}  // namespace ql
