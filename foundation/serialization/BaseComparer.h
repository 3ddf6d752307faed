// The standard comparers and the registry that gives every type its comparer: entries put in at
// start-up, else the type's DefaultComparer attribute, else a rule by kind and size.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/serialization/SingletonInfos.h"

namespace ql {

// Each compares the values at A and B: -1 when A's is smaller, 1 when greater, 0 otherwise.
class TBaseComparer : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TBaseComparer, TClasseNonInstanciable)

 public:
  static Integer ComparerAnsiChar(const void* A, const void* B);
  static Integer ComparerBoolean(const void* A, const void* B);
  static Integer ComparerByte(const void* A, const void* B);
  static Integer ComparerChar(const void* A, const void* B);
  static Integer ComparerWord(const void* A, const void* B);
  static Integer ComparerInteger(const void* A, const void* B);
  static Integer ComparerLongInt(const void* A, const void* B);
  static Integer ComparerCardinal(const void* A, const void* B);
  static Integer ComparerInt64(const void* A, const void* B);
  static Integer ComparerDate(const void* A, const void* B);
  static Integer ComparerDouble(const void* A, const void* B);
  // 0 when the 8 bytes are identical, else the ordinary comparison of the reals.
  static Integer ComparerReal(const void* A, const void* B);
  // Year x 12 + month of the two dates.
  static Integer ComparerMois(const void* A, const void* B);
  // Short strings (length byte then ANSI characters), French collation, with and without case.
  static Integer ComparerShortString(const void* A, const void* B);
  static Integer ComparerShortTexte(const void* A, const void* B);
  // Strings, French collation, with and without case.
  static Integer ComparerString(const void* A, const void* B);
  static Integer ComparerTexte(const void* A, const void* B);
  // Object addresses, unsigned.
  static Integer ComparerTObject(const void* A, const void* B);
  // The 16 bytes in memory order, unsigned.
  static Integer ComparerTGUID(const void* A, const void* B);
};

// Base of the comparer declarations named by DefaultComparer. A descendant declares
// QL_COMPARER_DECL(Self, Parent) and a static GetComparateur().
class TComparerDecl : public TBaseComparer {
 public:
  static TClassComparerDecl ClassInfo();
};

#define QL_COMPARER_DECL(Self, Parent_)                                                    \
 public:                                                                                   \
  static ::ql::TClassComparerDecl ClassInfo() {                                            \
    static const ::ql::TComparerDeclInfo info{{#Self, Parent_::ClassInfo(), nullptr},      \
                                              &Self::GetComparateur};                      \
    return &info;                                                                          \
  }                                                                                        \
                                                                                           \
 private:

class TInfosGlobalesComparateurs
    : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs> {
 public:
  static TComparateur_ CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
};

namespace BaseComparer {
TComparateur_ GetComparateurType(PTypeInfo ATypeInfo, Integer ASize);
// Start-up: creates the registry with the comparers of the base types.
void Initialiser();
void Finaliser();
}  // namespace BaseComparer

}  // namespace ql
