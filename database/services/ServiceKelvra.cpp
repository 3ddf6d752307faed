#include "database/services/ServiceKelvra.h"

#include "engine/tables/BaseXiKel.h"
#include "platform/rtl/Exception.h"

namespace ql {

TServiceKelvra::TServiceKelvra(TListeProxiesServicesInvocables* ARegistre, TBaseXiKel* ABase,
                               TNetBase* ANetBase)
    : TServicesBaseTransactionnel(ARegistre, ABase), FBaseKel(ABase), FNetBase(ANetBase) {}

void TServiceKelvra::LeverParametresAbsents() {
  throw EInvalidOperation(u"Jeu de paramètres absent de la base");
}

}  // namespace ql
