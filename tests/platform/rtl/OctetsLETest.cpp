#include "platform/rtl/OctetsLE.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/String.h"

namespace OctetsLETests {

using namespace ql;

namespace {

enum class GenreEssai : Word { gA = 0x0102, gB = 0xA1B2 };

template <typename T>
std::vector<Byte> Image(T v) {
  const auto a = ImageLE(v);
  return {a.begin(), a.end()};
}

template <typename T>
void VerifierAllerRetour(T v, std::vector<Byte> attendu) {
  EXPECT_EQ(Image(v), attendu);
  EXPECT_EQ(PrendreLE<T>(attendu.data()), v);
}

}  // namespace

// Each width against bytes written out by hand: least significant byte first.
TEST(OctetsLE, ValuesAgainstHandWrittenBytes) {
  VerifierAllerRetour<Byte>(0xAB, {0xAB});
  VerifierAllerRetour<ShortInt>(-2, {0xFE});
  VerifierAllerRetour<Word>(0x1234, {0x34, 0x12});
  VerifierAllerRetour<SmallInt>(-2, {0xFE, 0xFF});
  VerifierAllerRetour<Char>(u'é', {0xE9, 0x00});
  VerifierAllerRetour<Cardinal>(0x12345678u, {0x78, 0x56, 0x34, 0x12});
  VerifierAllerRetour<Integer>(-1, {0xFF, 0xFF, 0xFF, 0xFF});
  VerifierAllerRetour<Integer>(INT32_MIN, {0x00, 0x00, 0x00, 0x80});
  VerifierAllerRetour<Int64>(0x0102030405060708LL,
                             {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01});
  VerifierAllerRetour<UInt64>(~UInt64(0) - 1, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  VerifierAllerRetour<GenreEssai>(GenreEssai::gB, {0xB2, 0xA1});
  // IEEE images: 1.0f is 3F800000, 1.0 is 3FF0000000000000, -2.5 is C004000000000000.
  VerifierAllerRetour<Single>(1.0f, {0x00, 0x00, 0x80, 0x3F});
  VerifierAllerRetour<Double>(1.0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
  VerifierAllerRetour<Double>(-2.5, {0, 0, 0, 0, 0, 0, 0x04, 0xC0});
}

// Writing in place touches exactly the value's bytes and reads back from any offset.
TEST(OctetsLE, WritesInPlaceWithoutTouchingNeighbours) {
  std::vector<Byte> tampon(7, 0xCC);
  PoserLE<Cardinal>(tampon.data() + 1, 0xDEADBEEFu);
  PoserLE<Word>(tampon.data() + 5, 0x0A0B);
  EXPECT_EQ(tampon, (std::vector<Byte>{0xCC, 0xEF, 0xBE, 0xAD, 0xDE, 0x0B, 0x0A}));
  EXPECT_EQ(PrendreLE<Cardinal>(tampon.data() + 1), 0xDEADBEEFu);
  EXPECT_EQ(PrendreLE<Word>(tampon.data() + 5), 0x0A0B);
  static_assert(PrendreLE<Word>(ImageLE<Word>(0x4142).data()) == 0x4142);
}

}  // namespace OctetsLETests
