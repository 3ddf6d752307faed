// The proxy of an interface that may only be reached in the same process: it holds the service
// as every proxy does, and refuses every serialised call.
#pragma once

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

inline constexpr StringView ProxyServiceLocal_RS_InvocationDistanteInterdite =
    u"L'invocation à distance n'est pas autorisée pour ce type de service";

class TProxyServiceLocal : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;

  // Always raises Exception "L'invocation à distance n'est pas autorisée pour ce type de service".
  void Invoquer(Integer identifiantMethode, const TOctetsInvocation& arguments,
                TOctetsInvocation& resultat, Cardinal drapeaux) override;
};

}  // namespace ql
