// Fixed-capacity short strings, the texts of the fixed-size fields of stored records.
//
// Two layouts per capacity N, both byte images of what the files hold:
// - the wide form TypeChaineCourte<N>: FLongueur (16-bit) then N UTF-16 code units (2 + 2N bytes);
// - the 8-bit form TypeChaineCourteAnsi<N>: FLongueur (8-bit) then N windows-1252 bytes (1 + N).
// The places after the first FLongueur ones are 0. A unit per size (Type_ChaineCourte30...)
// names the types of its size, describes them and binds their facets (comparer, serialiser, text
// form) with AttribuerFacettes<N> / AttribuerFacettesAnsi<N>.
//
// A stored length may exceed N in a damaged record: the type's own conversion (EnChaine) raises
// then, the facets read at most N places and never raise.
#pragma once

#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"

namespace ql {

namespace ChaineCourte {

// Operations on the byte image at AValeur of a short string of capacity N.
// The FLongueur first code units; raises Exception "Une chaîne courte de taille %0:d ne peut être
// traitée en tant que TypeChaineCourte%1:d" when FLongueur exceeds N.
String ChaineCourteEnChaine(const void* AValeur, Integer N);
// The FLongueur first bytes converted from windows-1252; raises Exception "Une chaîne courte ANSI
// de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi" beyond N.
String ChaineCourteAnsiEnChaine(const void* AValeur, Integer N);
// The same texts reading at most N places: never raises.
String TexteChaineCourte(const void* AValeur, Integer N);
String TexteChaineCourteAnsi(const void* AValeur, Integer N);
// Stores at most N code units of the text, zeroing the places after them.
void ChaineEnChaineCourte(void* AValeur, StringView ATexte, Integer N);
// Converts the text to windows-1252 (unmapped characters become '?'), then stores at most N bytes.
void ChaineEnChaineCourteAnsi(void* AValeur, StringView ATexte, Integer N);

}  // namespace ChaineCourte

template <int N>
struct TypeChaineCourteAnsi {
  static_assert(N >= 1 && N <= 255, "the length of the 8-bit form is one byte");
  static constexpr Integer Capacite = N;

  Byte FLongueur = 0;
  char FCaracteres[N] = {};

  // Raises beyond N (see ChaineCourteAnsiEnChaine).
  String EnChaine() const { return ChaineCourte::ChaineCourteAnsiEnChaine(this, N); }
  static TypeChaineCourteAnsi DepuisChaine(StringView ATexte) {
    TypeChaineCourteAnsi r;
    ChaineCourte::ChaineEnChaineCourteAnsi(&r, ATexte, N);
    return r;
  }
  // From a short string of M ANSI characters (length byte then the characters), through its text.
  template <int M>
  static TypeChaineCourteAnsi DepuisShortString(const TypeChaineCourteAnsi<M>& AShortString) {
    return DepuisChaine(ChaineCourte::TexteChaineCourteAnsi(&AShortString, M));
  }
  // Exact comparison of the text with ATexte.
  bool operator!=(StringView ATexte) const { return EnChaine() != ATexte; }
};

template <int N>
struct TypeChaineCourte {
  static_assert(N >= 1 && N <= 65535, "the length of the wide form is 16-bit");
  static constexpr Integer Capacite = N;

  Word FLongueur = 0;
  Char FCaracteres[N] = {};

  // Raises beyond N (see ChaineCourteEnChaine).
  String EnChaine() const { return ChaineCourte::ChaineCourteEnChaine(this, N); }
  static TypeChaineCourte DepuisChaine(StringView ATexte) {
    TypeChaineCourte r;
    ChaineCourte::ChaineEnChaineCourte(&r, ATexte, N);
    return r;
  }
  template <int M>
  static TypeChaineCourte DepuisShortString(const TypeChaineCourteAnsi<M>& AShortString) {
    return DepuisChaine(ChaineCourte::TexteChaineCourteAnsi(&AShortString, M));
  }
  // The 8-bit form of the same capacity, through its text (raises as its EnChaine).
  static TypeChaineCourte DepuisAnsi(const TypeChaineCourteAnsi<N>& AAnsi) {
    return DepuisChaine(AAnsi.EnChaine());
  }
  bool operator!=(StringView ATexte) const { return EnChaine() != ATexte; }
};

// ---------------------------------------------------------------------------------------------
// Facets shared by every size; the size-bound declarations below pass N to them.

// Compares the texts of two short strings with the French collator, without regard to case.
class TComparerChaineCourte : public TComparerDecl {
 public:
  static TClassComparerDecl ClassInfo();
  static Integer ComparerChaineCourte(const void* A, const void* B, Integer N);
};

class TComparerChaineCourteAnsi : public TComparerDecl {
 public:
  static TClassComparerDecl ClassInfo();
  static Integer ComparerChaineCourteAnsi(const void* A, const void* B, Integer N);
};

// A short string travels as an ordinary string: written from its text, read back cut to N.
class TAuxSerializerChaineCourte : public TSerializerDecl {
 public:
  static TClassSerializerDecl ClassInfo();
  static Integer SerialiserChaineCourte(Integer N, Boolean AMode, void* AContenu,
                                        IFormatterTypesSimples& AFormatter);
  static Integer SerialiserChaineCourteAnsi(Integer N, Boolean AMode, void* AContenu,
                                            IFormatterTypesSimples& AFormatter);
};

class TAuxStringReprChaineCourte : public TStringReprDecl {
 public:
  static TClassStringReprDecl ClassInfo();
  static String ToStringRepr(const void* AContenu, Integer N);
  // Stores the text cut to N; always true.
  static Boolean FromStrinRepr(void* AContenu, const String& ARepr, Integer N);
};

class TAuxStringReprChaineCourteAnsi : public TStringReprDecl {
 public:
  static TClassStringReprDecl ClassInfo();
  static String ToStringRepr(const void* AContenu, Integer N);
  static Boolean FromStrinRepr(void* AContenu, const String& ARepr, Integer N);
};

// Size-bound declarations, named by the attributes of TypeChaineCourte<N> and
// TypeChaineCourteAnsi<N>; each sized unit calls them by their class names.
template <int N>
class TComparerChaineCourteDe : public TComparerChaineCourte {
 public:
  static TClassComparerDecl ClassInfo() {
    static const TComparerDeclInfo info{
        {"TComparerChaineCourte", TComparerChaineCourte::ClassInfo(), nullptr}, &GetComparateur};
    return &info;
  }
  static Integer Comparer(const void* A, const void* B) { return ComparerChaineCourte(A, B, N); }
  static TComparateur_ GetComparateur() { return &Comparer; }
};

template <int N>
class TComparerChaineCourteAnsiDe : public TComparerChaineCourteAnsi {
 public:
  static TClassComparerDecl ClassInfo() {
    static const TComparerDeclInfo info{
        {"TComparerChaineCourteAnsi", TComparerChaineCourteAnsi::ClassInfo(), nullptr},
        &GetComparateur};
    return &info;
  }
  static Integer Comparer(const void* A, const void* B) {
    return ComparerChaineCourteAnsi(A, B, N);
  }
  static TComparateur_ GetComparateur() { return &Comparer; }
};

template <int N>
class TSerializerChaineCourteDe : public TAuxSerializerChaineCourte {
 public:
  static TClassSerializerDecl ClassInfo() {
    static const TSerializerDeclInfo info{
        {"TSerializerChaineCourte", TAuxSerializerChaineCourte::ClassInfo(), nullptr},
        &GetSerialiseur};
    return &info;
  }
  static Integer Serialiser(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
    return SerialiserChaineCourte(N, AMode, AContenu, AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};

template <int N>
class TSerializerChaineCourteAnsiDe : public TAuxSerializerChaineCourte {
 public:
  static TClassSerializerDecl ClassInfo() {
    static const TSerializerDeclInfo info{
        {"TSerializerChaineCourteAnsi", TAuxSerializerChaineCourte::ClassInfo(), nullptr},
        &GetSerialiseur};
    return &info;
  }
  static Integer Serialiser(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
    return SerialiserChaineCourteAnsi(N, AMode, AContenu, AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};

template <int N>
class TStringReprChaineCourteDe : public TAuxStringReprChaineCourte {
 public:
  static TClassStringReprDecl ClassInfo() {
    static const TStringReprDeclInfo info{
        {"TStringReprChaineCourte", TAuxStringReprChaineCourte::ClassInfo(), nullptr},
        &ToStringRepr,
        &FromStrinRepr};
    return &info;
  }
  static String ToStringRepr(const void* AContenu) {
    return TAuxStringReprChaineCourte::ToStringRepr(AContenu, N);
  }
  static Boolean FromStrinRepr(void* AContenu, const String& ARepr) {
    return TAuxStringReprChaineCourte::FromStrinRepr(AContenu, ARepr, N);
  }
};

template <int N>
class TStringReprChaineCourteAnsiDe : public TAuxStringReprChaineCourteAnsi {
 public:
  static TClassStringReprDecl ClassInfo() {
    static const TStringReprDeclInfo info{
        {"TStringReprChaineCourteAnsi", TAuxStringReprChaineCourteAnsi::ClassInfo(), nullptr},
        &ToStringRepr,
        &FromStrinRepr};
    return &info;
  }
  static String ToStringRepr(const void* AContenu) {
    return TAuxStringReprChaineCourteAnsi::ToStringRepr(AContenu, N);
  }
  static Boolean FromStrinRepr(void* AContenu, const String& ARepr) {
    return TAuxStringReprChaineCourteAnsi::FromStrinRepr(AContenu, ARepr, N);
  }
};

namespace ChaineCourte {

// Start-up of a sized unit: binds the comparer, serialiser and text form of size N to the
// described type (QL_RECORD of TypeChaineCourte<N> must be visible where this is called). The
// attributes stay attached for the life of the process, so they are bound once.
template <int N>
void AttribuerFacettes() {
  static const DefaultComparer comparer(TComparerChaineCourteDe<N>::ClassInfo());
  static const DefaultSerializer serializer(TSerializerChaineCourteDe<N>::ClassInfo());
  static const DefaultStringRepr repr(TStringReprChaineCourteDe<N>::ClassInfo());
  static const bool attaches = [] {
    const PTypeInfo t = TypeInfoOf<TypeChaineCourte<N>>();
    AttribuerType(t, &comparer);
    AttribuerType(t, &serializer);
    AttribuerType(t, &repr);
    return true;
  }();
  (void)attaches;
}

template <int N>
void AttribuerFacettesAnsi() {
  static const DefaultComparer comparer(TComparerChaineCourteAnsiDe<N>::ClassInfo());
  static const DefaultSerializer serializer(TSerializerChaineCourteAnsiDe<N>::ClassInfo());
  static const DefaultStringRepr repr(TStringReprChaineCourteAnsiDe<N>::ClassInfo());
  static const bool attaches = [] {
    const PTypeInfo t = TypeInfoOf<TypeChaineCourteAnsi<N>>();
    AttribuerType(t, &comparer);
    AttribuerType(t, &serializer);
    AttribuerType(t, &repr);
    return true;
  }();
  (void)attaches;
}

}  // namespace ChaineCourte

}  // namespace ql
