#include "database/services/ImplServiceKel_ParametresImportTym.h"

#include <iterator>

#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

void TServiceParametresImportTym::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresImportTym::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresImportTym>(),
                   TypeDeClient::Ordinaire);
}

template <typename F>
void TServiceParametresImportTym::Changer(F&& AChangement) {
  TParametresTachesAuto& parametres = TServiceKelvra::Parametres(GetBaseKel()->ParametresTachesAuto);
  TypeParametresLectureAutoTym lecture = parametres.GetParametresLectureAutoTym();
  AChangement(lecture);
  parametres.SetParametresLectureAutoTym(lecture);
}

void TServiceParametresImportTym::ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.FrequenceDActivation = AFrequenceDActivation; });
}

void TServiceParametresImportTym::ModifierHeureImport(TDateTime AHeureImport) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.HeureImport = AHeureImport; });
}

void TServiceParametresImportTym::ModifierIntervalleDImport(Cardinal AIntervalleDImport) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.IntervalleDImport = AIntervalleDImport; });
}

void TServiceParametresImportTym::ModifierRepertoireDeLecture(const String& ARepertoireDeLecture) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.RepertoireDeLecture = ARepertoireDeLecture; });
}

void TServiceParametresImportTym::ModifierDateGenerationTym(TDateTime ADateGenerationTym, Cardinal AIndice) {
  if (AIndice >= std::size(TypeParametresLectureAutoTym{}.DateGenerationTym)) throw ERangeError(SValeurHorsLimites);
  Changer([&](TypeParametresLectureAutoTym& l) { l.DateGenerationTym[AIndice] = ADateGenerationTym; });
}

void TServiceParametresImportTym::ModifierDateTimeProchainImportAutoTym(TDateTime ADateTimeProchainImportAutoTym) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.DateTimeProchainImportAutoTym = ADateTimeProchainImportAutoTym; });
}

void TServiceParametresImportTym::AjouterMessageDAlerteImportAutoTym(
    TypeMessageAlerteImportAutoTym AMessageAlerteImportAutoTym) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.MessagesDAlerte.Include(AMessageAlerteImportAutoTym); });
}

void TServiceParametresImportTym::ViderMessagesDAlerteImportAutoTym() {
  Changer([](TypeParametresLectureAutoTym& l) { l.MessagesDAlerte = TypeEnsembleMessagesDAlerte(); });
}

void TServiceParametresImportTym::ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.ImportAutomatiqueDe = AImportAutomatiqueDe; });
}

void TServiceParametresImportTym::ModifierIgnorerGAEV(bool AIgnorerGAEV) {
  Changer([&](TypeParametresLectureAutoTym& l) { l.IgnorerGAEV = AIgnorerGAEV; });
}

}  // namespace ql
