#include "tables/types/Type_GenreFiliere.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere AGenre) {
  using namespace Type_GenreFiliere;
  static constexpr StringView libelles[] = {RS_College, RS_Lycee, RS_Professionnel};
  return String(OutilsTables::LibelleEnum(libelles, Integer(AGenre)));
}

}  // namespace ql
