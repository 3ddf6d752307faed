#include "platform/rtl/Guid.h"

#include <sys/random.h>

#include <cstdio>
#include <cstring>

#include "platform/rtl/Exception.h"

namespace ql {
namespace detail {
void GuidMalformed() { throw EConvertError(u"GUID mal formé"); }
}  // namespace detail

bool TGUID::TryParse(StringView text, TGUID& out) {
  if (text.size() != 38) return false;
  std::string ascii(38, ' ');
  for (size_t i = 0; i < 38; ++i) {
    if (text[i] > 0x7F) return false;
    ascii[i] = static_cast<char>(text[i]);
  }
  try {
    out = Parse(ascii);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

std::array<Byte, 16> TGUID::Octets() const {
  std::array<Byte, 16> o{};
  for (int i = 0; i < 4; ++i) o[i] = static_cast<Byte>(D1 >> (8 * i));
  for (int i = 0; i < 2; ++i) o[4 + i] = static_cast<Byte>(D2 >> (8 * i));
  for (int i = 0; i < 2; ++i) o[6 + i] = static_cast<Byte>(D3 >> (8 * i));
  std::memcpy(o.data() + 8, D4.data(), 8);
  return o;
}

TGUID TGUID::DepuisOctets(const Byte* o) {
  TGUID g;
  g.D1 = Cardinal(o[0]) | Cardinal(o[1]) << 8 | Cardinal(o[2]) << 16 | Cardinal(o[3]) << 24;
  g.D2 = static_cast<Word>(o[4] | o[5] << 8);
  g.D3 = static_cast<Word>(o[6] | o[7] << 8);
  std::memcpy(g.D4.data(), o + 8, 8);
  return g;
}

TGUID TGUID::Nouveau() {
  Byte o[16];
  size_t lus = 0;
  while (lus < sizeof o) {
    ssize_t n = getrandom(o + lus, sizeof o - lus, 0);
    if (n > 0) lus += static_cast<size_t>(n);
  }
  o[7] = static_cast<Byte>((o[7] & 0x0F) | 0x40);  // version 4 (high nibble of D3)
  o[8] = static_cast<Byte>((o[8] & 0x3F) | 0x80);  // variant
  return DepuisOctets(o);
}

String GUIDToString(const TGUID& g) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.D1, g.D2,
                g.D3, g.D4[0], g.D4[1], g.D4[2], g.D4[3], g.D4[4], g.D4[5], g.D4[6], g.D4[7]);
  return Utf8ToString(buf);
}

TGUID StringToGUID(StringView text) {
  TGUID g;
  if (!TGUID::TryParse(text, g))
    throw EConvertError(u"'" + String(text) + u"' n'est pas un GUID valide");
  return g;
}

}  // namespace ql
