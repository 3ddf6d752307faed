// QueryInterface's look-up: the registered caster's answer for an object, remembered for the
// object's layout so that a repeated query costs no dynamic_cast. Kept out of Interface.h, which
// every unit includes.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql::detail {

// The interface `iid` of the object whose IInterface sub-object is `p`, or nil.
void* ConvertirInterface(IInterface* p, const TGUID& iid);

}  // namespace ql::detail
