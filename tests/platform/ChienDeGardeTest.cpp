// The tests' watchdog: armed afresh for each test under its name, and a test that hangs is named
// and stopped.
#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <cstring>

#include "ChienDeGarde.h"

namespace ChienDeGardeTest {
using namespace ql::essais;

TEST(ChienDeGarde, LEssaiEnCoursEstGardeSousSonNom) {
  itimerval reste{};
  ASSERT_EQ(getitimer(ITIMER_REAL, &reste), 0);
  const long ms = reste.it_value.tv_sec * 1000 + reste.it_value.tv_usec / 1000;
  EXPECT_GT(ms, 0) << "no limit armed for this test";
  EXPECT_LE(ms, ChienDeGarde::LimiteParEssai());
  EXPECT_NE(std::strstr(ChienDeGarde::Message,
                        "l'essai ChienDeGarde.LEssaiEnCoursEstGardeSousSonNom n'a pas fini"),
            nullptr)
      << ChienDeGarde::Message;
}

TEST(ChienDeGarde, UnEssaiQuiNeFinitPasEstNommeEtArrete) {
  EXPECT_EXIT(
      {
        ChienDeGarde::Armer("l'essai Suite.Bloque", 50);
        for (;;) pause();
      },
      ::testing::ExitedWithCode(3), "Chien de garde : l'essai Suite\\.Bloque n'a pas fini en 1 s");
}

}  // namespace ChienDeGardeTest
