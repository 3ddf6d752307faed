// The progress window as the base files use it: the foundation's interface, implemented by the
// visual layer's wait windows.
#pragma once

#include "foundation/core/I_Progression.h"
