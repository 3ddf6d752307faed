#include "database/parameters/Type_RessourceEx.h"

namespace ql::Type_RessourceEx {

TypeGenreArticleDispo GenreRessourceExVersGenreArticleDispo(TypeGenreRessourceEx AGenre) {
  switch (AGenre) {
    case TypeGenreRessourceEx::ClasseEx:
      return TypeGenreArticleDispo::GA_Classe;
    case TypeGenreRessourceEx::SalleEx:
      return TypeGenreArticleDispo::GA_Salle;
    default:
      return TypeGenreArticleDispo::GA_Professeur;
  }
}

}  // namespace ql::Type_RessourceEx
