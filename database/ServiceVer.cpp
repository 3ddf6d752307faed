#include "database/ServiceVer.h"

#include "database/BaseXiVer.h"

namespace ql {

TServiceVer::TServiceVer(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABase,
                         TNetBase* ANetBase)
    : TServiceKelvra(ARegistre, ABase, ANetBase), FBaseVer(ABase) {}

}  // namespace ql
