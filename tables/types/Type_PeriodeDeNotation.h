// The kinds of grading period, and the grading rhythm a period stands for with its comparer.
#pragma once

#include "foundation/serialization/BaseComparer.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_GenreNotation.h"

namespace ql {

// Kinds 0 to 5 index the six predefined periods.
enum class TypeGenrePeriodeNotation : Byte {
  pnTrimestre1,
  pnTrimestre2,
  pnTrimestre3,
  pnSemestre1,
  pnSemestre2,
  pnAnnuelle,
  pnUtilisateur
};
QL_ENUM(TypeGenrePeriodeNotation, pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2, pnAnnuelle,
        pnUtilisateur)
enum class TypeNotationTrimestrielle : Byte { Trimestre1, Trimestre2, Trimestre3 };
QL_ENUM(TypeNotationTrimestrielle, Trimestre1, Trimestre2, Trimestre3)
enum class TypeNotationSemestrielle : Byte { Semestre1, Semestre2 };
QL_ENUM(TypeNotationSemestrielle, Semestre1, Semestre2)

struct TypePeriodeDeNotation {
  TypeGenreNotation GenreNotation{};
  TypeNotationTrimestrielle NotationTrimestrielle{};
  TypeNotationSemestrielle NotationSemestrielle{};
};
static_assert(sizeof(TypePeriodeDeNotation) == 3);
QL_RECORD(TypePeriodeDeNotation, GenreNotation, NotationTrimestrielle, NotationSemestrielle)

// Stored forms: the same three bytes, and before version 11 two bytes (the trimester and the
// semester share the second).
#pragma pack(push, 1)
struct TypeNetPeriodeDeNotation {
  Byte GenreNotation = 0;
  Byte NotationTrimestrielle = 0;
  Byte NotationSemestrielle = 0;
};
struct TypeNetPeriodeNotationVERAvant11 {
  Byte GenreNotation = 0;
  Byte Notation = 0;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPeriodeDeNotation) == 3);
static_assert(sizeof(TypeNetPeriodeNotationVERAvant11) == 2);
QL_RECORD(TypeNetPeriodeDeNotation, GenreNotation, NotationTrimestrielle, NotationSemestrielle)
QL_RECORD(TypeNetPeriodeNotationVERAvant11, GenreNotation, Notation)

// The default comparer of the rhythm: byte by byte in field order, unsigned.
class TComparerPeriodeDeNotation : public TComparerDecl {
  QL_COMPARER_DECL(TComparerPeriodeDeNotation, TComparerDecl)

 public:
  static Integer ComparerPeriodesDeNotation(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerPeriodesDeNotation; }
};

namespace Type_PeriodeDeNotation {
// Start-up: indexes on the type order by ComparerPeriodesDeNotation.
void Initialiser();
}  // namespace Type_PeriodeDeNotation

}  // namespace ql
