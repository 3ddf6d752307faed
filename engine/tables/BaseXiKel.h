// The family's tables object: every table of the school data model by class, the parameter sets
// of a school base, its service proxies and its publisher of parameters. The database assembly
// creates and fills it; the base objects of the family keep their tables under this class.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TBaseXiKel : public TBaseXi {
  QL_CLASS(TBaseXiKel, TBaseXi)

 public:
  using TBaseXi::TBaseXi;
};

}  // namespace ql
