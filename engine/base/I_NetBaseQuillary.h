// The teachers'-edition hook as the product's base sees it: the base asks whether it carries one
// (the hook itself lives with the edition's formats).
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TNetParametresQuillary;

struct INetBaseQuillary : virtual IInterface {
  QL_INTERFACE(INetBaseQuillary, "{5A0E3C71-9B24-4D86-A1F5-C7E28D4B96F3}")
  // Creates the edition's persistent block over the base and the school base's edition set,
  // keeps it and adds it to the base's "PARAMBASE" unit.
  virtual void EnregistrerParametresQuillary() = 0;
  // The block kept by the last registration; nil before, or once its unit is gone.
  virtual TNetParametresQuillary* GetNetParametresQuillary() = 0;
};

}  // namespace ql
