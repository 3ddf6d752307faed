#include "foundation/values/ProxyServiceLocal.h"

#include "platform/rtl/Exception.h"

namespace ql {

void TProxyServiceLocal::Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) {
  throw Exception(String(ProxyServiceLocal_RS_InvocationDistanteInterdite));
}

}  // namespace ql
