// The product's tables object, created with a base number by the base instantiators; the
// database assembly adds the product's query objects.
#pragma once

#include "engine/tables/BaseXiKel.h"

namespace ql {

class TBaseXiVer : public TBaseXiKel {
  QL_CLASS(TBaseXiVer, TBaseXiKel)

 public:
  using TBaseXiKel::TBaseXiKel;
};

}  // namespace ql
