// The debug message boxes: boxes with their own button captions, and the three-way box of failed
// assertions. They go through the program's replaceable message-box procedure.
#pragma once

#include "platform/rtl/MessageBox.h"

namespace ql {

// Captions of the standard buttons 1 to 11 (OK, Cancel, Abort, Retry, Ignore, Yes, No, Close,
// Help, Try again, Continue) at index identifier - 1; an empty entry keeps the standard caption.
struct TypeNomsBoutons {
  String Nom[11];
};

namespace DebugMessage {

// A task-modal box owned by no window, with the given options and button captions; returns the
// identifier of the button chosen.
Integer MessageBoxBoutons(const String& titre, const String& texte, Cardinal options,
                          const TypeNomsBoutons& nomsBoutons);
// The same with the standard captions.
Integer MessageBoxDebug(const String& titre, const String& texte, Cardinal options);
// The box of a failed assertion: 0 go on, 1 stop in the debugger, 2 always ignore it. The
// default button is "Continuer", so that an unattended run goes on.
Integer BoiteDebug(const String& titre, const String& texte, const String& confirmation);

}  // namespace DebugMessage
}  // namespace ql
