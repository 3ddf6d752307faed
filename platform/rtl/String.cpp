#include "platform/rtl/String.h"

#include "platform/rtl/CollationFrancaise.h"

#include <unicode/ucnv.h>
#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ql {
namespace {

static_assert(sizeof(UChar) == sizeof(Char));

const UChar* U(StringView s) { return reinterpret_cast<const UChar*>(s.data()); }

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

const char* IcuName(CodePage cp) {
  switch (cp) {
    case CodePage::Windows1252: return "windows-1252";
    case CodePage::Cp850: return "ibm-850";
    case CodePage::Latin1: return "ISO-8859-1";
    case CodePage::Utf8: return "UTF-8";
  }
  return "windows-1252";
}

ConverterPtr OpenConverter(CodePage cp, bool substituteQuestionMark) {
  UErrorCode err = U_ZERO_ERROR;
  ConverterPtr c(ucnv_open(IcuName(cp), &err));
  if (U_FAILURE(err) || !c) throw std::runtime_error("code page converter unavailable");
  if (substituteQuestionMark) {
    err = U_ZERO_ERROR;
    ucnv_setSubstChars(c.get(), "?", 1, &err);
  }
  return c;
}

int Sign(int v) { return (v > 0) - (v < 0); }

bool IsTrimmed(Char c) { return c <= u' '; }

}  // namespace

String Utf8ToString(std::string_view utf8) {
  String out;
  if (utf8.empty()) return out;
  out.resize(utf8.size());
  int32_t len = 0;
  UErrorCode err = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &len,
                       utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &err);
  if (U_FAILURE(err)) return String();
  out.resize(static_cast<size_t>(len));
  return out;
}

std::string StringToUtf8(StringView s) {
  std::string out;
  if (s.empty()) return out;
  out.resize(s.size() * 3);
  int32_t len = 0;
  UErrorCode err = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &len, U(s),
                     static_cast<int32_t>(s.size()), 0xFFFD, nullptr, &err);
  if (U_FAILURE(err)) return std::string();
  out.resize(static_cast<size_t>(len));
  return out;
}

String CodePageToString(std::string_view bytes, CodePage cp) {
  if (cp == CodePage::Utf8) return Utf8ToString(bytes);
  String out;
  if (bytes.empty()) return out;
  auto conv = OpenConverter(cp, false);
  out.resize(bytes.size() * 2 + 2);
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = ucnv_toUChars(conv.get(), reinterpret_cast<UChar*>(out.data()),
                              static_cast<int32_t>(out.size()), bytes.data(),
                              static_cast<int32_t>(bytes.size()), &err);
  if (U_FAILURE(err)) return String();
  out.resize(static_cast<size_t>(len));
  return out;
}

std::string StringToCodePage(StringView s, CodePage cp) {
  if (cp == CodePage::Utf8) return StringToUtf8(s);
  std::string out;
  if (s.empty()) return out;
  auto conv = OpenConverter(cp, true);
  out.resize(s.size() * 4 + 4);
  UErrorCode err = U_ZERO_ERROR;
  int32_t len = ucnv_fromUChars(conv.get(), out.data(), static_cast<int32_t>(out.size()), U(s),
                                static_cast<int32_t>(s.size()), &err);
  if (U_FAILURE(err)) return std::string();
  out.resize(static_cast<size_t>(len));
  return out;
}

String UpperCase(StringView s) {
  String r(s);
  for (auto& c : r)
    if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
  return r;
}

String LowerCase(StringView s) {
  String r(s);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<Char>(c + 32);
  return r;
}

namespace {
// Each character to one character (simple case mapping), as the original's system mapping does:
// a text keeps its length, so "ß" stays "ß" instead of becoming "SS", and two texts that differ
// never become equal once cut to a stored width.
template <typename F>
String MapCase(StringView s, F f) {
  String out(s);
  for (std::size_t i = 0; i < out.size();) {
    UChar32 c;
    const std::size_t debut = i;
    U16_NEXT(out.data(), i, out.size(), c);
    const UChar32 m = f(c);
    if (m == c || U16_LENGTH(m) != i - debut) continue;
    std::size_t j = debut;
    U16_APPEND_UNSAFE(out.data(), j, m);
  }
  return out;
}
}  // namespace

String AnsiUpperCase(StringView s) { return MapCase(s, [](UChar32 c) { return u_toupper(c); }); }
String AnsiLowerCase(StringView s) { return MapCase(s, [](UChar32 c) { return u_tolower(c); }); }

int CompareStr(StringView a, StringView b) { return Sign(a.compare(b)); }

int CompareText(StringView a, StringView b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    Char x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = static_cast<Char>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<Char>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(StringView a, StringView b) { return CompareText(a, b) == 0; }

int AnsiCompareStr(StringView a, StringView b) {
  return static_cast<int>(ucol_strcoll(CollationFrancaise::Collateur(CollationFrancaise::TypeForce::Tertiaire), U(a),
                                       static_cast<int32_t>(a.size()),
                                       U(b), static_cast<int32_t>(b.size())));
}

int AnsiCompareText(StringView a, StringView b) { return CollationFrancaise::ComparerTexte(a, b); }

bool AnsiSameText(StringView a, StringView b) { return AnsiCompareText(a, b) == 0; }

String TrimLeft(StringView s) {
  size_t i = 0;
  while (i < s.size() && IsTrimmed(s[i])) ++i;
  return String(s.substr(i));
}

String TrimRight(StringView s) {
  size_t n = s.size();
  while (n > 0 && IsTrimmed(s[n - 1])) --n;
  return String(s.substr(0, n));
}

String Trim(StringView s) { return TrimLeft(TrimRight(s)); }

String Copy(StringView s, Integer index, Integer count) {
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return String();
  const size_t start = static_cast<size_t>(index - 1);
  return String(s.substr(start, std::min<size_t>(static_cast<size_t>(count), s.size() - start)));
}

Integer Pos(StringView sub, StringView s, Integer offset) {
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  const size_t p = s.find(sub, static_cast<size_t>(offset - 1));
  return p == StringView::npos ? 0 : static_cast<Integer>(p + 1);
}

String StringReplace(StringView s, StringView from, StringView to, ReplaceFlags flags) {
  if (from.empty()) return String(s);
  const bool all = flags == ReplaceFlags::All || flags == ReplaceFlags::AllIgnoreCase;
  const bool ignoreCase = flags == ReplaceFlags::IgnoreCase || flags == ReplaceFlags::AllIgnoreCase;
  const String hay = ignoreCase ? AnsiUpperCase(s) : String(s);
  const String needle = ignoreCase ? AnsiUpperCase(from) : String(from);
  // Full case mapping can change lengths; fall back to ordinal search when it does.
  const bool mapped = hay.size() == s.size() && needle.size() == from.size();
  const StringView h = mapped ? StringView(hay) : s;
  const StringView n = mapped ? StringView(needle) : from;
  String out;
  size_t pos = 0;
  while (true) {
    const size_t p = h.find(n, pos);
    if (p == StringView::npos) break;
    out.append(s.substr(pos, p - pos));
    out.append(to);
    pos = p + from.size();
    if (!all) break;
  }
  out.append(s.substr(pos));
  return out;
}

String StringOfChar(Char c, Integer count) {
  return count > 0 ? String(static_cast<size_t>(count), c) : String();
}

}  // namespace ql
