// Finding a component anywhere in the program by its name: the finders that units register
// (forms by name...), asked from the last registered to the first.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

class TComposant;

namespace RechercheComposants {
using TFindGlobalComponent = TComposant* (*)(StringView ANom);
void RegisterFindGlobalComponentProc(TFindGlobalComponent AProc);
void UnRegisterFindGlobalComponentProc(TFindGlobalComponent AProc);
// The first component a finder answers, or nil.
TComposant* FindGlobalComponent(StringView ANom);
}  // namespace RechercheComposants

}  // namespace ql
