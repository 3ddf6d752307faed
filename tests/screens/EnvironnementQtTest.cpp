// Registers the Qt environment of this test program.
#include "qt/EnvironnementQt.h"

namespace {
[[maybe_unused]] ::testing::Environment* const Environnement =
    ::testing::AddGlobalTestEnvironment(new ql::essais::TEnvironnementQt);
}
