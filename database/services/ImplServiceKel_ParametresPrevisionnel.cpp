#include "database/services/ImplServiceKel_ParametresPrevisionnel.h"

#include "database/parameters/OutilsParametres.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"

namespace ql {

void TServiceParametresPrevisionnel::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresPrevisionnel::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresPrevisionnel>(), TypeDeClient::Ordinaire);
}

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  TypePreferencesPrev p = P.Preferences();
  p.CalculParClassePrev = ACalculParClassePrev;
  P.SetPreferences(p);
}

void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(const TypeOptionsColService& AColsMasquees) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  TypePreferencesPrev p = P.Preferences();
  p.ColsMasquees = AColsMasquees;
  P.SetPreferences(p);
}

void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  P.SetAffecterServicesSansDiscipline(AAffecterServicesSansDiscipline);
}

void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  P.SetTenirCompteIndisposRepartition(ATenirCompteIndisposRepartition);
}

void TServiceParametresPrevisionnel::ModifierTotalDGH(Double AValeurTotalDGH) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  P.SetTotalDGH(AValeurTotalDGH);
}

void TServiceParametresPrevisionnel::ModifierTotalHS(Double AValeurTotalHS) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  P.SetTotalHS(AValeurTotalHS);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(Cardinal ANombreElevesParClasseParDefaut) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  P.SetNombreElevesParClasseParDefaut(ANombreElevesParClasseParDefaut);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(Cardinal ANombreElevesParGroupeParDefaut) {
  TParametresPrevisionnel& P = Parametres(GetBaseKel()->ParametresPrevisionnel);
  P.SetNombreElevesParGroupeParDefaut(ANombreElevesParGroupeParDefaut);
}

}  // namespace ql
