#include "business/toolkit/Enveloppes.h"

#include "business/toolkit/Parcours.h"
#include "database/services/ServiceInvocable.h"
#include "database/base/BaseXiVer.h"
#include "foundation/core/Trace.h"
#include "foundation/values/ProxyServiceInvocable.h"

namespace ql::Enveloppe {

TListeProxiesServicesInvocables* RegistreCourant() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->GetServices() : nullptr;
}

IPtr<IInterface> ServiceCourant(const TGUID& AGUID) { return ServiceInvocable::ServiceRecense(RegistreCourant(), AGUID); }

// Only the exception's class and message: the wrappers' arguments (logins, passwords) never reach
// the trace.
void TracerEchec(const Exception& AException) {
  TTraceurParDefaut::Traceur()->TracerChaine(u"Enveloppe : %s : %s", {AException.ClassName(), AException.Message()});
}

void TracerEchec(const std::exception& AException) {
  TTraceurParDefaut::Traceur()->TracerChaine(u"Enveloppe : %s", {Utf8ToString(AException.what())});
}

void TracerEchecInconnu() { TTraceurParDefaut::Traceur()->TracerChaine(u"Enveloppe : exception inconnue"); }

Cardinal NumeroCourant(const TXiCourant* ATable) { return Parcours::NumeroCourant(ATable); }

bool Acceder(const TXiCourant* ATable, Cardinal ANumero) { return Parcours::Acceder(ATable, ANumero); }

bool ResultatSansEchec(IResultat* AResultat) { return !AResultat || !AResultat->EstErreur(); }

}  // namespace ql::Enveloppe
