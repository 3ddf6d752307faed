// The single-instance rule: a place is a lock file in the user's runtime folder, held for the
// life of the process; the running instance listens on a local socket beside it and brings its
// main window forward when a second launch asks.
#pragma once

#include <functional>

#include "platform/rtl/String.h"

namespace ql::InstanceUnique {

// The folder of the places: $XDG_RUNTIME_DIR, else a private folder of the user under the
// temporary folder.
String DossierExecution();
// The runtime folder can be replaced (tests).
void DefinirDossierExecution(const String& ADossier);

// True when the place is taken by another process (whose window is then asked to come
// forward), or cannot be checked (a file of another user); false when this process takes it.
bool InstanceDejaLancee(const String& ANom);
// Frees every place this process holds (end of the process, tests).
void LibererPlaces();
// What the running instance does when a second launch asks: bring its main window forward.
void DefinirActionPremierPlan(std::function<void()> AAction);

}  // namespace ql::InstanceUnique
