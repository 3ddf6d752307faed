// Text: UTF-16 strings as the original, byte strings at the edges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Types.h"

namespace ql {

using Char = char16_t;
using String = std::u16string;
using StringView = std::u16string_view;
// Byte strings: UTF-8 buffers, code-page text, raw bytes.
using AnsiString = std::string;
using RawByteString = std::string;
using TBytes = std::vector<Byte>;

// Code pages used at the edges of the system.
enum class CodePage : Word {
  Windows1252 = 1252,  // legacy "ANSI" files
  Cp850 = 850,         // dBase files
  Latin1 = 28591,
  Utf8 = 65001,
};

String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(StringView s);
// Invalid sequences become U+FFFD; never throws.
String CodePageToString(std::string_view bytes, CodePage cp);
// Characters without a mapping become '?'.
std::string StringToCodePage(StringView s, CodePage cp);

// Short spelling for literals in code and tests: S("texte") gives a String from UTF-8.
inline String S(std::string_view utf8) { return Utf8ToString(utf8); }

// ASCII-only case mapping (the original's UpperCase/LowerCase): only A-Z / a-z change.
String UpperCase(StringView s);
String LowerCase(StringView s);
// Unicode case mapping one character to one (AnsiUpperCase/AnsiLowerCase), locale-independent:
// the length never changes ("ß" stays "ß").
String AnsiUpperCase(StringView s);
String AnsiLowerCase(StringView s);

// Ordinal comparisons: -1, 0, 1.
int CompareStr(StringView a, StringView b);
// ASCII case-insensitive ordinal comparison.
int CompareText(StringView a, StringView b);
bool SameText(StringView a, StringView b);
// Linguistic comparisons with the French collator: AnsiCompareStr distinguishes case,
// AnsiCompareText ignores case but not accents.
int AnsiCompareStr(StringView a, StringView b);
int AnsiCompareText(StringView a, StringView b);
bool AnsiSameText(StringView a, StringView b);

String Trim(StringView s);
String TrimLeft(StringView s);
String TrimRight(StringView s);

// 1-based positions as the original's Copy/Pos; out-of-range arguments are clamped.
String Copy(StringView s, Integer index, Integer count);
Integer Pos(StringView sub, StringView s, Integer offset = 1);

enum class ReplaceFlags : Byte { None = 0, All = 1, IgnoreCase = 2, AllIgnoreCase = 3 };
String StringReplace(StringView s, StringView from, StringView to, ReplaceFlags flags);

String StringOfChar(Char c, Integer count);

}  // namespace ql
