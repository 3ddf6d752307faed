// An error result, able to gather itself under a heading error.
#pragma once

#include "foundation/core/I_Resultat.h"

namespace ql {

struct IErreur : virtual IResultat {
  QL_INTERFACE(IErreur, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}")
  // Adds this error under `resultat`, first creating there an error with `message` when the
  // variable holds nil: per-element failures end up under one error whose message heads them.
  virtual void AjouterAuResultat(IPtr<IResultat>& resultat, const String& message) = 0;
};

}  // namespace ql
