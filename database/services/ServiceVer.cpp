#include "database/services/ServiceVer.h"

#include "database/base/BaseXiVer.h"

namespace ql {

TServiceVer::TServiceVer(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABase,
                         TNetBase* ANetBase)
    : TServiceKelvra(ARegistre, ABase, ANetBase), FBaseVer(ABase) {}

}  // namespace ql
