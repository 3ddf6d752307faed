// What the program asks of a debugger: an output for its messages, whether one is attached, and
// a breakpoint.
#pragma once

#include <functional>

#include "platform/rtl/String.h"

namespace ql::Debogueur {

// Sends a message to the debugger's output: a line on stderr unless another output is installed.
void Sortie(StringView message);
using TProcedureSortie = std::function<void(StringView message)>;
// Installs the output and returns the previous one; an empty procedure puts stderr back.
TProcedureSortie DefinirSortie(TProcedureSortie procedure);

// Whether a debugger traces the process.
bool Present();
// Stops in the attached debugger; the caller checks Present() first, as an unhandled trap would
// end the process.
void PointDArret();

}  // namespace ql::Debogueur
