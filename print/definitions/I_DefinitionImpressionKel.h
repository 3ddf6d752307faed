// The product family's print-definition service.
#pragma once

#include "print/definitions/I_DefinitionImpression.h"

namespace ql {

struct IDefinitionImpressionKel : virtual IDefinitionImpression {
  QL_INTERFACE(IDefinitionImpressionKel, "{DFF03A1A-1F01-4352-9A42-4DE68DD5F975}")
  virtual bool ImpressionAutorisee() = 0;
};

}  // namespace ql
