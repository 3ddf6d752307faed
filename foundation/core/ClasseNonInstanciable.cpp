#include "foundation/core/ClasseNonInstanciable.h"

namespace ql {

TClass TClasseNonInstanciable::ClassInfo() {
  static const TClassInfo info{"TClasseNonInstanciable", TObject::ClassInfo(), nullptr};
  return &info;
}

}  // namespace ql
