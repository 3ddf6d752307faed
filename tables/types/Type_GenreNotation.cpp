#include "tables/types/Type_GenreNotation.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql::Type_GenreNotation {

String LibelleGenreNotation(TypeGenreNotation AGenre) {
  static constexpr StringView libelles[] = {RS_Aucun, RS_Trimestrielle, RS_Semestrielle, RS_Annuelle, RS_Multiple};
  return String(OutilsTables::LibelleEnum(libelles, Byte(Byte(AGenre) & 0x7F)));
}

}  // namespace ql::Type_GenreNotation
