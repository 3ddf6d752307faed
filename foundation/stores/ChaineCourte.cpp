#include "foundation/stores/ChaineCourte.h"

#include <algorithm>
#include <cstring>

#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace ChaineCourte {

namespace {

// The byte images are read and written with memcpy: the callers hand raw record memory.
Word LongueurLarge(const void* AValeur) {
  Word r;
  std::memcpy(&r, AValeur, sizeof r);
  return r;
}

Byte LongueurAnsi(const void* AValeur) { return *static_cast<const Byte*>(AValeur); }

String LireLarge(const void* AValeur, Integer ALongueur) {
  String r(static_cast<std::size_t>(ALongueur), u'\0');
  if (ALongueur > 0)
    std::memcpy(r.data(), static_cast<const Byte*>(AValeur) + sizeof(Word),
                static_cast<std::size_t>(ALongueur) * sizeof(Char));
  return r;
}

String LireAnsi(const void* AValeur, Integer ALongueur) {
  const std::string_view octets(reinterpret_cast<const char*>(AValeur) + 1,
                                static_cast<std::size_t>(ALongueur));
  return CodePageToString(octets, CodePage::Windows1252);
}

}  // namespace

String ChaineCourteEnChaine(const void* AValeur, Integer N) {
  const Integer longueur = LongueurLarge(AValeur);
  if (longueur > N)
    throw Exception(Format(
        u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d",
        {longueur, N}));
  return LireLarge(AValeur, longueur);
}

String ChaineCourteAnsiEnChaine(const void* AValeur, Integer N) {
  const Integer longueur = LongueurAnsi(AValeur);
  if (longueur > N)
    throw Exception(
        Format(u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant "
               u"que TypeChaineCourte%1:dAnsi",
               {longueur, N}));
  return LireAnsi(AValeur, longueur);
}

String TexteChaineCourte(const void* AValeur, Integer N) {
  return LireLarge(AValeur, std::min<Integer>(LongueurLarge(AValeur), N));
}

String TexteChaineCourteAnsi(const void* AValeur, Integer N) {
  return LireAnsi(AValeur, std::min<Integer>(LongueurAnsi(AValeur), N));
}

void ChaineEnChaineCourte(void* AValeur, StringView ATexte, Integer N) {
  const Word longueur =
      static_cast<Word>(std::min<std::size_t>(ATexte.size(), static_cast<std::size_t>(N)));
  auto* octets = static_cast<Byte*>(AValeur);
  std::memcpy(octets, &longueur, sizeof longueur);
  Byte* caracteres = octets + sizeof(Word);
  std::memcpy(caracteres, ATexte.data(), longueur * sizeof(Char));
  std::memset(caracteres + longueur * sizeof(Char), 0,
              (static_cast<std::size_t>(N) - longueur) * sizeof(Char));
}

void ChaineEnChaineCourteAnsi(void* AValeur, StringView ATexte, Integer N) {
  const std::string ansi = StringToCodePage(ATexte, CodePage::Windows1252);
  const Byte longueur =
      static_cast<Byte>(std::min<std::size_t>(ansi.size(), static_cast<std::size_t>(N)));
  auto* octets = static_cast<Byte*>(AValeur);
  octets[0] = longueur;
  std::memcpy(octets + 1, ansi.data(), longueur);
  std::memset(octets + 1 + longueur, 0, static_cast<std::size_t>(N) - longueur);
}

}  // namespace ChaineCourte

// ---------------------------------------------------------------------------------------------

namespace {
Integer SigneChaineCourte(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }
}  // namespace

TClassComparerDecl TComparerChaineCourte::ClassInfo() {
  // GetComparateur belongs to the size-bound declarations.
  static const TComparerDeclInfo info{
      {"TComparerChaineCourte", TComparerDecl::ClassInfo(), nullptr}, nullptr};
  return &info;
}

Integer TComparerChaineCourte::ComparerChaineCourte(const void* A, const void* B, Integer N) {
  return SigneChaineCourte(AnsiCompareText(ChaineCourte::TexteChaineCourte(A, N),
                               ChaineCourte::TexteChaineCourte(B, N)));
}

TClassComparerDecl TComparerChaineCourteAnsi::ClassInfo() {
  static const TComparerDeclInfo info{
      {"TComparerChaineCourteAnsi", TComparerDecl::ClassInfo(), nullptr}, nullptr};
  return &info;
}

Integer TComparerChaineCourteAnsi::ComparerChaineCourteAnsi(const void* A, const void* B,
                                                            Integer N) {
  return SigneChaineCourte(AnsiCompareText(ChaineCourte::TexteChaineCourteAnsi(A, N),
                               ChaineCourte::TexteChaineCourteAnsi(B, N)));
}

TClassSerializerDecl TAuxSerializerChaineCourte::ClassInfo() {
  static const TSerializerDeclInfo info{
      {"TAuxSerializerChaineCourte", TSerializerDecl::ClassInfo(), nullptr}, nullptr};
  return &info;
}

Integer TAuxSerializerChaineCourte::SerialiserChaineCourte(Integer N, Boolean AMode, void* AContenu,
                                                           IFormatterTypesSimples& AFormatter) {
  if (!AMode) return AFormatter.EcrireString(ChaineCourte::TexteChaineCourte(AContenu, N));
  String s;
  const Integer r = AFormatter.LireString(s);
  // A failed read leaves the value as it was.
  if (r >= 0) ChaineCourte::ChaineEnChaineCourte(AContenu, s, N);
  return r;
}

Integer TAuxSerializerChaineCourte::SerialiserChaineCourteAnsi(Integer N, Boolean AMode,
                                                               void* AContenu,
                                                               IFormatterTypesSimples& AFormatter) {
  if (!AMode) return AFormatter.EcrireString(ChaineCourte::TexteChaineCourteAnsi(AContenu, N));
  String s;
  const Integer r = AFormatter.LireString(s);
  if (r >= 0) ChaineCourte::ChaineEnChaineCourteAnsi(AContenu, s, N);
  return r;
}

TClassStringReprDecl TAuxStringReprChaineCourte::ClassInfo() {
  static const TStringReprDeclInfo info{
      {"TAuxStringReprChaineCourte", TStringReprDecl::ClassInfo(), nullptr},
      nullptr,
      &TStringReprDecl::FromStrinRepr};
  return &info;
}

String TAuxStringReprChaineCourte::ToStringRepr(const void* AContenu, Integer N) {
  return ChaineCourte::TexteChaineCourte(AContenu, N);
}

Boolean TAuxStringReprChaineCourte::FromStrinRepr(void* AContenu, const String& ARepr, Integer N) {
  ChaineCourte::ChaineEnChaineCourte(AContenu, ARepr, N);
  return true;
}

TClassStringReprDecl TAuxStringReprChaineCourteAnsi::ClassInfo() {
  static const TStringReprDeclInfo info{
      {"TAuxStringReprChaineCourteAnsi", TStringReprDecl::ClassInfo(), nullptr},
      nullptr,
      &TStringReprDecl::FromStrinRepr};
  return &info;
}

String TAuxStringReprChaineCourteAnsi::ToStringRepr(const void* AContenu, Integer N) {
  return ChaineCourte::TexteChaineCourteAnsi(AContenu, N);
}

Boolean TAuxStringReprChaineCourteAnsi::FromStrinRepr(void* AContenu, const String& ARepr,
                                                      Integer N) {
  ChaineCourte::ChaineEnChaineCourteAnsi(AContenu, ARepr, N);
  return true;
}

}  // namespace ql
