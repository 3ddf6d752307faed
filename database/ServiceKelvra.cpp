#include "database/ServiceKelvra.h"

#include "engine/tables/BaseXiKel.h"

namespace ql {

TServiceKelvra::TServiceKelvra(TListeProxiesServicesInvocables* ARegistre, TBaseXiKel* ABase,
                               TNetBase* ANetBase)
    : TServicesBaseTransactionnel(ARegistre, ABase), FBaseKel(ABase), FNetBase(ANetBase) {}

}  // namespace ql
