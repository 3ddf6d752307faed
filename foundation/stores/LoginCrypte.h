// A login in its 68-byte scrambled form, as records and the read-messages map hold it; the
// people tables' login type (tables/Type_LoginCrypte) gives it its scrambling, comparisons and
// type information.
#pragma once

#include <array>

#include "platform/rtl/Types.h"

namespace ql {

struct TypeLoginCrypte {
  std::array<Byte, 68> FValeurCryptee{};
  bool operator==(const TypeLoginCrypte&) const = default;
};

}  // namespace ql
