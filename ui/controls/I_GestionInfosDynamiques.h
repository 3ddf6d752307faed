// The dynamic-information manager of the letters layer (news and menus of the web service), as
// the menus reach it through the extension registry. The menus call none of its operations.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IGestionInfosDynamiques : virtual IInterface {
  QL_INTERFACE(IGestionInfosDynamiques, "{EDC47E24-E551-47FE-AEDD-FD39FD8F4516}")
};

// The implementation registered under the interface's GUID, nil when none is.
IPtr<IGestionInfosDynamiques> GetGestionInfosDynamiques();

}  // namespace ql
