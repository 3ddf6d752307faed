// Base of static helper classes: class-level operations and state only, never an instance.
#pragma once

#include "platform/rtl/Object.h"

namespace ql {

class TClasseNonInstanciable : public TObject {
 public:
  TClasseNonInstanciable() = delete;
  static TClass ClassInfo();
};

}  // namespace ql
