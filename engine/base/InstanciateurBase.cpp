#include "engine/base/InstanciateurBase.h"

#include "engine/base/NetBase.h"
#include "engine/journal/Interlocuteur.h"
#include "platform/rtl/Exception.h"

namespace ql {

namespace InstanciateurBase {
namespace {
TFabriqueContexteSerialisation& Fabrique() {
  static TFabriqueContexteSerialisation fabrique = nullptr;
  return fabrique;
}
}  // namespace
void DefinirFabriqueContexteSerialisation(TFabriqueContexteSerialisation fabrique) {
  Fabrique() = fabrique;
}
}  // namespace InstanciateurBase

TCustomInstanciateurBase::TCustomInstanciateurBase(bool avecServices)
    : TObjetInterfacable(true), FAvecServices(avecServices) {}

TNetBase* TCustomInstanciateurBase::GetNetBasePubliee() {
  if (!FNetBasePubliee) throw Exception(String(RS_AucuneBasePubliee));
  return FNetBasePubliee;
}

void TCustomInstanciateurBase::PublierNetBase(TNetBase* base) {
  if (base == FNetBasePubliee) return;
  if (base && FNetBasePubliee) throw Exception(u"Impossible de publier deux bases");
  if (const IPtr<IInterlocuteur> registre = GetRegistre()) {
    if (base) {
      if (FAvecServices) registre->AjouterListeProxies(base->GetListeProxies());
      const auto fabrique = InstanciateurBase::Fabrique();
      const IPtr<IInterface> contexte = fabrique ? fabrique(base) : nullptr;
      registre->SetContexte(contexte.get());
    } else {
      if (FAvecServices) registre->RetirerListeProxies(FNetBasePubliee->GetListeProxies());
      registre->SetContexte(nullptr);
    }
  }
  FNetBasePubliee = base;
}

void TCustomInstanciateurBase::EtapeLectureFlux(TNetBase* base) {
  if (base && base->GetNumeroBase() == 0) PublierNetBase(base);
}

void TCustomInstanciateurBase::EtapeFermeture(TNetBase* base) {
  if (base && base == FNetBasePubliee) PublierNetBase(nullptr);
}

}  // namespace ql
