// What makes a timetable violation distinct (its identity, ordered by a 20-byte image), how much
// it weighs (a variant record read according to its diagnostic) and what one course contributes.
#pragma once

#include <array>

#include "foundation/serialization/BaseComparer.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/toolkit/LongSet.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

using TypeJourViole = Byte;  // 0 to 6
constexpr Integer NombreJoursViole = 7;

enum class TypePlageViolation : Byte { pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire };
QL_ENUM(TypePlageViolation, pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire)

struct TypeIdentiteViolation {
  TypeGenreRessource FGenreRessource{};
  Cardinal FNumeroRessource = 0;
  TypeJourViole FPremierJour = 0;
  TypeJourViole FDernierJour = 0;
  TypePlageViolation FPlage{};
  TypeDiagnostic FDiagnostic{};
  Cardinal FNumeroContrainteMatiere = 0;  // 0: none
};
QL_RECORD(TypeIdentiteViolation, FGenreRessource, FNumeroRessource, FPremierJour, FDernierJour, FPlage, FDiagnostic,
          FNumeroContrainteMatiere)

struct TypeNbCoursParJourItem {
  ShortInt TotalMatin = 0;
  ShortInt TotalMidi = 0;
  ShortInt TotalSoir = 0;
};
QL_RECORD(TypeNbCoursParJourItem, TotalMatin, TotalMidi, TotalSoir)
using TypeNbCoursParJour = std::array<TypeNbCoursParJourItem, NombreJoursViole>;

struct TypeNbCoursParJourParLimiteAuPlusItem {
  ShortInt TotalAuPlusTot = 0;
  ShortInt TotalAuPlusTard = 0;
};
QL_RECORD(TypeNbCoursParJourParLimiteAuPlusItem, TotalAuPlusTot, TotalAuPlusTard)
using TypeNbCoursParJourParlimiteAuPlus = std::array<TypeNbCoursParJourParLimiteAuPlusItem, NombreJoursViole>;

// The five alternatives share one storage; the diagnostic says which one is meant. The record is
// described by its widest alternative, which covers every byte the others use.
struct TypeQuantiteViolation {
  TypeQuantiteViolation() : DemiJours{} {}
  union {
    ShortInt Places;
    ShortInt Couples;
    TypeNbCoursParJour DemiJours;
    BitSet ServicesOqp;
    TypeNbCoursParJourParlimiteAuPlus LimitesAuPlus;
  };
};
static_assert(sizeof(TypeNbCoursParJour) == 21 && sizeof(TypeNbCoursParJourParlimiteAuPlus) == 14);
QL_RECORD(TypeQuantiteViolation, DemiJours)

struct TypeContributionViolation {
  Cardinal FNumeroCompliceEsclave = 0;        // 0: none
  Cardinal FNumeroPereDeCompliceEsclave = 0;  // 0: none
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
QL_RECORD(TypeContributionViolation, FNumeroCompliceEsclave, FNumeroPereDeCompliceEsclave, FDomaineContribue,
          FQuantiteContribuee)

// The default comparer of identities: their 20-byte images byte by byte, unsigned.
class TComparerIdentiteViolation : public TComparerDecl {
  QL_COMPARER_DECL(TComparerIdentiteViolation, TComparerDecl)

 public:
  static constexpr Integer TailleImage = 20;
  using TypeImage = std::array<Byte, TailleImage>;
  // The kind and 3 zero bytes, the resource number (least significant first), the two days, the
  // range and a zero byte, the diagnostic and 3 zero bytes, the constraint number.
  static TypeImage ImageIdentite(const TypeIdentiteViolation& AIdentite);
  static Integer ComparerIdentitesViolations(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerIdentitesViolations; }
};

namespace Type_IdentiteViolation {
// Start-up: binds the comparer to the identity type.
void Initialiser();
}  // namespace Type_IdentiteViolation

}  // namespace ql
