// The assertion interceptor: as the library option assertions.asm_int_3 asks, a failed assertion
// raises, stops in a debugger, or shows a box that can silence it for the rest of the run.
#pragma once

#include "platform/rtl/String.h"

namespace ql::Debug_IntercepteurAssert {

// Forgets the silenced assertions; installs the interceptor in place of the current assertion
// procedure, which it remembers, unless it is already installed.
void InstallerIntercepteurAssert();
// Forgets the silenced assertions; puts the remembered procedure back when the interceptor is
// still the current one.
void DesinstallerIntercepteurAssert();
// The interceptor itself.
void IntercepteurAssert(const String& message, const String& fichier, Integer ligne,
                        const void* adresse);

}  // namespace ql::Debug_IntercepteurAssert
