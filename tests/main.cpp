// Test entry point: runs the start-up sequence of the library under test and of those below it,
// runs the tests, then shuts the units down in reverse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChienDeGarde.h"
#include "platform/rtl/Units.h"

namespace ql::QL_BIBLIOTHEQUE {
void DeclarerUnites();
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Each test under its own time limit (after the default printer, which names it first).
  ::testing::UnitTest::GetInstance()->listeners().Append(new ql::essais::ChienDeGarde::TEcouteur);
  // Tests write their temporary files under this folder; a clean build does not have it yet.
  // testing::TempDir() follows TEST_TMPDIR: point it there too, so that no test writes into a
  // folder shared with another run.
  if (const char* tmp = std::getenv("QL_TEST_TMP")) {
    std::filesystem::create_directories(tmp);
    setenv("TEST_TMPDIR", (std::string(tmp) + "/").c_str(), 1);
  }
  // Settings the program keeps for the user go to the tests' own folder, never the user's.
  setenv("XDG_CONFIG_HOME", (::testing::TempDir() + "configuration").c_str(), 1);
  ql::QL_BIBLIOTHEQUE::DeclarerUnites();
  ql::DemarrerUnites();
  const int rc = RUN_ALL_TESTS();
  ql::ArreterUnites();
  return rc;
}
