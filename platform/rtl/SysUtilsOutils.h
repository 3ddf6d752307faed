// What the text forms of numbers and dates share (SysUtils.cpp, SysUtilsFlottants.cpp,
// SysUtilsDates.cpp): ASCII digits, separators, the general float form. Not for other units: the
// namespace is inline, so that those three call the helpers by their plain names.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/rtl/SysUtils.h"

namespace ql {
inline namespace SysUtilsOutils {

// Largest width, precision or zero padding a format may ask for: a larger one is a bad
// format, not a reason to allocate without bound.
inline constexpr Integer MaxPadding = 1 << 20;
// Significant digits of a value's decimal image.
inline constexpr Integer MaxPrecision = 18;

inline String Ascii(std::string_view s) { return String(s.begin(), s.end()); }

// The message with its "%s" replaced by the text.
inline String Remplacer(const Char* modele, StringView texte) {
  String r = modele;
  const auto p = r.find(u"%s");
  if (p != String::npos) r.replace(p, 2, texte);
  return r;
}

// A separator of 0 is written as nothing.
inline void AjouterSeparateur(String& s, Char c) {
  if (c != 0) s += c;
}

inline std::string Decimal(UInt64 v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

inline std::string Hexa(UInt64 v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::string s(buf, r.ptr);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

inline std::string ZerosAGauche(std::string s, Integer minimum) {
  if (minimum > static_cast<Integer>(s.size()))
    s.insert(0, static_cast<size_t>(minimum) - s.size(), '0');
  return s;
}

// The value in one of the original's float forms (FloatToStrF), `precision` clamped to
// 1..MaxPrecision (SysUtilsFlottants.cpp).
String FloatToText(long double v, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& fs);

}  // namespace SysUtilsOutils
}  // namespace ql
