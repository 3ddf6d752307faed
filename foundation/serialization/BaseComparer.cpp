#include "foundation/serialization/BaseComparer.h"

#include <array>
#include <cmath>
#include <cstring>

namespace ql {

namespace {

template <typename T>
T Lire(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <typename T>
Integer Trier(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename T>
Integer ComparerValeurs(const void* A, const void* B) {
  return Trier(Lire<T>(A), Lire<T>(B));
}

// Windows-1252 to UTF-16, one code unit per byte, built once so that comparing two short
// strings allocates nothing.
const std::array<Char, 256>& TableAnsi() {
  static const std::array<Char, 256> table = [] {
    std::array<Char, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const char c = static_cast<char>(i);
      const String s = CodePageToString(std::string_view(&c, 1), CodePage::Windows1252);
      t[static_cast<std::size_t>(i)] = s.size() == 1 ? s[0] : u'\uFFFD';
    }
    return t;
  }();
  return table;
}

struct ShortStringLue {
  Char Texte[255];
  std::size_t Longueur;
};

void LireShortString(const void* p, ShortStringLue& r) {
  const auto* octets = static_cast<const Byte*>(p);
  const auto& table = TableAnsi();
  r.Longueur = octets[0];
  for (std::size_t i = 0; i < r.Longueur; ++i) r.Texte[i] = table[octets[1 + i]];
}

Integer SigneBaseComparer(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

Integer CleMois(double d) {
  if (!std::isfinite(d) || std::fabs(d) > 2958465.0) return -1;
  Word annee, mois, jour;
  DecodeDate(TDateTime(d), annee, mois, jour);
  return annee * 12 + mois;
}

}  // namespace

Integer TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return ComparerValeurs<Byte>(A, B); }
Integer TBaseComparer::ComparerBoolean(const void* A, const void* B) { return ComparerValeurs<Byte>(A, B); }
Integer TBaseComparer::ComparerByte(const void* A, const void* B) { return ComparerValeurs<Byte>(A, B); }
Integer TBaseComparer::ComparerChar(const void* A, const void* B) { return ComparerValeurs<Word>(A, B); }
Integer TBaseComparer::ComparerWord(const void* A, const void* B) { return ComparerValeurs<Word>(A, B); }
Integer TBaseComparer::ComparerInteger(const void* A, const void* B) { return ComparerValeurs<Integer>(A, B); }
Integer TBaseComparer::ComparerLongInt(const void* A, const void* B) { return ComparerValeurs<Integer>(A, B); }
Integer TBaseComparer::ComparerCardinal(const void* A, const void* B) { return ComparerValeurs<Cardinal>(A, B); }
Integer TBaseComparer::ComparerInt64(const void* A, const void* B) { return ComparerValeurs<Int64>(A, B); }
Integer TBaseComparer::ComparerDate(const void* A, const void* B) { return ComparerValeurs<Double>(A, B); }
Integer TBaseComparer::ComparerDouble(const void* A, const void* B) { return ComparerValeurs<Double>(A, B); }

Integer TBaseComparer::ComparerReal(const void* A, const void* B) {
  if (std::memcmp(A, B, sizeof(Double)) == 0) return 0;
  return ComparerValeurs<Double>(A, B);
}

Integer TBaseComparer::ComparerMois(const void* A, const void* B) {
  return Trier(CleMois(Lire<Double>(A)), CleMois(Lire<Double>(B)));
}

Integer TBaseComparer::ComparerShortString(const void* A, const void* B) {
  ShortStringLue a, b;
  LireShortString(A, a);
  LireShortString(B, b);
  return SigneBaseComparer(AnsiCompareStr(StringView(a.Texte, a.Longueur), StringView(b.Texte, b.Longueur)));
}

Integer TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
  ShortStringLue a, b;
  LireShortString(A, a);
  LireShortString(B, b);
  return SigneBaseComparer(AnsiCompareText(StringView(a.Texte, a.Longueur), StringView(b.Texte, b.Longueur)));
}

Integer TBaseComparer::ComparerString(const void* A, const void* B) {
  return SigneBaseComparer(AnsiCompareStr(*static_cast<const String*>(A), *static_cast<const String*>(B)));
}

Integer TBaseComparer::ComparerTexte(const void* A, const void* B) {
  return SigneBaseComparer(AnsiCompareText(*static_cast<const String*>(A), *static_cast<const String*>(B)));
}

Integer TBaseComparer::ComparerTObject(const void* A, const void* B) {
  return ComparerValeurs<std::uintptr_t>(A, B);
}

Integer TBaseComparer::ComparerTGUID(const void* A, const void* B) {
  return SigneBaseComparer(std::memcmp(A, B, sizeof(TGUID)));
}

TClassComparerDecl TComparerDecl::ClassInfo() {
  // GetComparateur is abstract here: a declaration class must supply it.
  static const TComparerDeclInfo info{{"TComparerDecl", TBaseComparer::ClassInfo(), nullptr},
                                      nullptr};
  return &info;
}

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(PTypeInfo ATypeInfo, Integer ASize) {
  if (!ATypeInfo) return nullptr;
  if (const auto* a = ATypeInfo->Attribut<DefaultComparer>()) return a->FComparateur_;
  switch (ATypeInfo->Kind) {
    case TTypeKind::tkInteger:
      switch (ASize) {
        case 1: return &TBaseComparer::ComparerByte;
        case 2: return &TBaseComparer::ComparerWord;
        case 4: return &TBaseComparer::ComparerInteger;
        default: return nullptr;
      }
    // Characters by their width: a one-byte character must not be read as two.
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
      switch (ASize) {
        case 1: return &TBaseComparer::ComparerAnsiChar;
        case 2: return &TBaseComparer::ComparerChar;
        default: return nullptr;
      }
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
      return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    // ComparerReal reads 8 bytes: only doubles may use it.
    case TTypeKind::tkFloat:
      return ATypeInfo->FloatType == TFloatType::ftDouble && ASize == 8
                 ? &TBaseComparer::ComparerReal
                 : nullptr;
    case TTypeKind::tkString:
      return &TBaseComparer::ComparerShortTexte;
    case TTypeKind::tkClass:
      return &TBaseComparer::ComparerTObject;
    case TTypeKind::tkUString:
      return &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}

namespace BaseComparer {

TComparateur_ GetComparateurType(PTypeInfo ATypeInfo, Integer ASize) {
  return TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize);
}

void Initialiser() {
  using R = TInfosGlobalesComparateurs;
  R::CreerRegistre();
  R::DefinirInfo(TypeInfoOf<Cardinal>(), &TBaseComparer::ComparerCardinal);
  R::DefinirInfo(TypeInfoOf<TDateTime>(), &TBaseComparer::ComparerDate);
  // Stored Booleans are ByteBool: the same one-byte comparer as Boolean.
  R::DefinirInfo(TypeInfoOf<bool>(), &TBaseComparer::ComparerBoolean);
  R::DefinirInfo(TypeInfoOf<ByteBool>(), &TBaseComparer::ComparerBoolean);
  R::DefinirInfo(TypeInfoOf<Integer>(), &TBaseComparer::ComparerInteger);
  R::DefinirInfo(TypeInfoOf<Double>(), &TBaseComparer::ComparerReal);
  R::DefinirInfo(TypeInfoOf<Word>(), &TBaseComparer::ComparerWord);
  R::DefinirInfo(TypeInfoOf<Char>(), &TBaseComparer::ComparerChar);
  R::DefinirInfo(TypeInfoOf<char>(), &TBaseComparer::ComparerAnsiChar);
  R::DefinirInfo(TypeInfoOf<Int64>(), &TBaseComparer::ComparerInt64);
  R::DefinirInfo(TypeInfoOf<TGUID>(), &TBaseComparer::ComparerTGUID);
}

void Finaliser() { TInfosGlobalesComparateurs::LibererRegistre(); }

}  // namespace BaseComparer

}  // namespace ql
