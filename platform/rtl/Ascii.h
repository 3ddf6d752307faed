// Reduction of a text to 7-bit ASCII, as a conversion through the US-ASCII code page does:
// accented letters lose their accents, other characters without an ASCII form become '?'.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

String ConvertirEnAscii(StringView texte);

}  // namespace ql
