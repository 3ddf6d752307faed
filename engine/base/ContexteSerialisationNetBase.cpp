#include "engine/base/ContexteSerialisationNetBase.h"

#include "engine/base/NetBase.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/base/InstanciateurBase.h"

namespace ql {

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* base) : FNetBase(base) {
  if (!base) return;
  SetObjet(u"NetBase", base);
  // During the base's own construction its tables are not known yet: see GetObjet.
  if (TBaseXi* tables = base->GetBaseXi()) SetObjet(u"BaseXi", tables);
}

TObject* TContexteSerialisationNetBase::GetObjet(const String& cle) {
  if (FNetBase) {
    if (TCustomNetDonnee* donnee = FNetBase->GetDonnee(cle)) return donnee;
    if (cle == u"BaseXi") {
      if (TBaseXi* tables = FNetBase->GetBaseXi()) return tables;
    }
  }
  return TContexteSerialisation::GetObjet(cle);
}

namespace ContexteSerialisationNetBase {
namespace {
IPtr<IInterface> Fabriquer(TNetBase* base) {
  return IPtr<IInterface>(static_cast<IContexteSerialisation*>(
      Construire<TContexteSerialisationNetBase>(base)));
}
}  // namespace

void Initialiser() { InstanciateurBase::DefinirFabriqueContexteSerialisation(&Fabriquer); }
void Finaliser() { InstanciateurBase::DefinirFabriqueContexteSerialisation(nullptr); }
}  // namespace ContexteSerialisationNetBase

}  // namespace ql
