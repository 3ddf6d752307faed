#include "database/services/ImplServiceKel_ParametresCalculateur.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Calculateur.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresCalculateur::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresCalculateur::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresCalculateur>(), TypeDeClient::Ordinaire);
}

void TServiceParametresCalculateur::ModifierOptionCalcul(Type_ParametresCalculateur::TypeGenreOption AGenre, Integer AVal) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<Type_ParametresCalculateur::TypeGenreOption>(Cardinal(AGenre));
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetOptionCalcul(AGenre, AVal);
}

void TServiceParametresCalculateur::ModifierOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetOptionMultiCalcul(ACritere, ADebut, AFin, APas);
}

void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetRegrouperAutourDemiPension(AValeur);
}

void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetOptionsCalculQuinzaines(AValeur);
}

void TServiceParametresCalculateur::ModifierInfosPoids(Cardinal ALimiteMax, Cardinal ALimiteMatin, Cardinal ALimiteJournee, Cardinal ALimiteApMidi) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetInfosPoids(ALimiteMax, ALimiteMatin, ALimiteJournee, ALimiteApMidi);
}

void TServiceParametresCalculateur::ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetJourneesAIgnorer(AValeur);
}

void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetRepartitionServicesDP(AValeur);
}

void TServiceParametresCalculateur::ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetRegroupementRencontres(AValeur);
}

void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(Cardinal AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetMaxContraintesParRessource(AValeur);
}

void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetIndispANePasAppliquer(AValeur);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetEtalerCoursSurSemaineOptim(AValeur);
}

void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetAutoriserDepassementSeuils(AValeur);
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeGenreAssouplissement>(Cardinal(AGenre));
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  TypeAssouplissement a = P.GetAssouplissement(AGenre);
  a.Actif = AActif;
  // An active relaxation allows at least one violation.
  if (AActif && a.NbViolations == 0) a.NbViolations = 1;
  P.SetAssouplissement(AGenre, a.EnCardinal());
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, Byte ANbViolations) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeGenreAssouplissement>(Cardinal(AGenre));
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  TypeAssouplissement a = P.GetAssouplissement(AGenre);
  a.NbViolations = ANbViolations;
  if (ANbViolations == 0) a.Actif = false;
  P.SetAssouplissement(AGenre, a.EnCardinal());
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, ShortInt AVal) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeGenreAssouplissement>(Cardinal(AGenre));
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  TypeAssouplissement a = P.GetAssouplissement(AGenre);
  a.Seuil1 = AVal;
  P.SetAssouplissement(AGenre, a.EnCardinal());
}

void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1, ShortInt AVal2) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeGenreAssouplissement>(Cardinal(AGenre));
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  TypeAssouplissement a = P.GetAssouplissement(AGenre);
  a.Seuil1 = AVal1;
  a.Seuil2 = AVal2;
  P.SetAssouplissement(AGenre, a.EnCardinal());
}

void TServiceParametresCalculateur::ModifierViolationsActives(bool AValeur) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetViolationsActives(AValeur);
}

void TServiceParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeTypeOptim>(Cardinal(AGenre));
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  // The three choices packed from the low byte up, as the set takes them.
  Cardinal liste = 0;
  for (std::size_t i = 0; i < std::size(AListe); ++i) liste |= Cardinal(AListe[i]) << (8 * i);
  P.SetPrioritesOptimisation(AGenre, liste);
}

void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) {
  TParametresCalculateur& P = Parametres(GetBaseKel()->ParametresCalculateur);
  P.SetEtalerCoursSurSemaineAuto(APourProfs, APourClasses);
}

}  // namespace ql
