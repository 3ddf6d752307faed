// What the year service uses of the bank-holiday service (the service itself comes with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceJourFerie : virtual IInterface {
  QL_INTERFACE(IServiceJourFerie, "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}")
  // The bank holidays made to fit the year just changed.
  virtual void VerifierPourAnnee() = 0;
};

}  // namespace ql
