// A domain: the set of the school weeks (1 to 52) in which something holds.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "platform/rtl/SetOf.h"

namespace ql {

// Weeks 1..52, stored in 7 bytes: bit n of the bytes stands for week n (bits 0 and 53 to 55
// carry nothing).
using TypeIntervalleDomaineHebdomadaire = Byte;
using TypeDomaineHebdomadaire = SetOf<TypeIntervalleDomaineHebdomadaire, 1, 52>;
static_assert(sizeof(TypeDomaineHebdomadaire) == 7);

// Month ranks 1..13 of the school year (rank 1 holds its first date).
using TypeIntervalleDomaineMensuel = Byte;
using TypeDomaineMensuel = SetOf<TypeIntervalleDomaineMensuel, 1, 13>;

using TypeIntervalleDomaineJours = Byte;
using TypeDomaineJours = SetOf<TypeIntervalleDomaineJours, 1, 31>;

// The weeks 1 to 52 as two 32-bit words: 0xFFFFFFFE low, 0x1FFFFF high.
inline constexpr UInt64 MasqueSemainesDomaine = 0x001FFFFFFFFFFFFEull;

struct TypeDomaine {
  TypeDomaineHebdomadaire FSemaines;
  Byte FEmpty = 0;  // always 0 in the domains built here

  TypeDomaine() = default;
  TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}

  // The 8 bytes as one little-endian integer (FEmpty as the top byte), and back.
  UInt64 Bits() const;
  static TypeDomaine DepuisBits(UInt64 ABits);
  // Weeks 1 to 52 only.
  UInt64 BitsMasques() const { return Bits() & MasqueSemainesDomaine; }
  static TypeDomaine Vide() { return TypeDomaine(); }
  static TypeDomaine Plein() { return DepuisBits(MasqueSemainesDomaine); }

  // Equality on weeks 1 to 52.
  bool operator==(const TypeDomaine& o) const { return BitsMasques() == o.BitsMasques(); }
  bool operator==(const TypeDomaineHebdomadaire& o) const { return *this == TypeDomaine(o); }

  // Combinations keep weeks 1 to 52 only.
  TypeDomaine operator+(const TypeDomaine& o) const;  // union
  TypeDomaine operator-(const TypeDomaine& o) const;  // difference
  TypeDomaine operator^(const TypeDomaine& o) const;  // symmetric difference
  TypeDomaine& operator+=(const TypeDomaine& o) { return *this = *this + o; }
  TypeDomaine& operator-=(const TypeDomaine& o) { return *this = *this - o; }

  bool Contient(Integer ASemaine) const;
  bool EstVide() const { return BitsMasques() == 0; }
  // Weeks above 55 (and below 0) are ignored.
  void Inclure(Integer ASemaine);
  // Weeks A to B; nothing when B is below A.
  void InclureIntervalle(Integer A, Integer B);

  // Runs of weeks: weeks 1, 2, 3, 7, 9, 10 give "[1..3,7,9..10]"; "[]" when empty.
  String ToString() const;
  // Reads the ToString form (numbers 1 to 52). False at the first bad item, keeping the weeks
  // read before it.
  bool DepuisChaine(StringView AChaine);

  Integer NombreSemaines() const;
  Integer PremiereSemaine() const;  // 0 when empty
  Integer DerniereSemaine() const;  // 0 when empty
  // The ARang-th week present (from 1), 0 when there are fewer.
  Integer SemaineDeRang(Integer ARang) const;
  // The first run of weeks; true when it is the whole domain (0, 0, false when empty).
  bool PremiereSerie(Integer& ADebut, Integer& AFin) const;
  // The months 1 to 13 all of whose school weeks are in the domain.
  TypeDomaineMensuel MoisCompletsDuDomaine(TDateTime APremiereDate) const;
};
static_assert(sizeof(TypeDomaine) == 8);
QL_RECORD(TypeDomaine, FSemaines, FEmpty)

using TypeDatesParSemaine = std::array<TDateTime, 52>;
using TDomaineDynArray = std::vector<TypeDomaine>;

// The registered comparer of domains.
class TComparerDomaine : public TComparerDecl {
  QL_COMPARER_DECL(TComparerDomaine, TComparerDecl)

 public:
  // As the unsigned 64-bit numbers of the weeks 1 to 52.
  static Integer ComparerDomaines(const void* A, const void* B);
  // By the lowest week present in only one of them: -1 when it is in A.
  static Integer ComparerDomainesCompat(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerDomaines; }
};

// Domains travel as one Int64 of their 8 bytes.
class TSerializerDomaine : public TSerializerDecl {
  QL_SERIALIZER_DECL(TSerializerDomaine, TSerializerDecl)

 public:
  static Integer SerialiserDomaine(Boolean AMode, void* AContenu,
                                   IFormatterTypesSimples& AFormatter);
  static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};

// The text of a set value: "[1,2,3,7]".
class TStringReprDomaine : public TStringReprDecl {
  QL_STRINGREPR_DECL(TStringReprDomaine, TStringReprDecl)

 public:
  static String ToStringRepr(const void* AContenu);
};

namespace Domaine {
Integer NombreSemainesDuDomaine(const TypeDomaine& ADomaine);
Integer PremiereSemaineDuDomaine(const TypeDomaine& ADomaine);
Integer DerniereSemaineDuDomaine(const TypeDomaine& ADomaine);
// Union of the weeks of every month present.
TypeDomaine DomaineDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate);
Integer PremierMois(const TypeDomaineMensuel& AMois);  // 0 when empty
Integer DernierMois(const TypeDomaineMensuel& AMois);  // 0 when empty
// Start-up: binds the comparer, serialiser and text form of TypeDomaine to its type.
void Initialiser();
}  // namespace Domaine

}  // namespace ql

template <>
struct std::hash<ql::TypeDomaine> {
  std::size_t operator()(const ql::TypeDomaine& d) const noexcept {
    return std::hash<ql::UInt64>()(d.BitsMasques());
  }
};
