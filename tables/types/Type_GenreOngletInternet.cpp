#include "tables/types/Type_GenreOngletInternet.h"

#include <algorithm>
#include <initializer_list>

namespace ql {
namespace Type_GenreOngletInternet {

bool Parmi(TypeGenreOngletInternet AOnglet, std::initializer_list<int> AValeurs) {
  return std::find(AValeurs.begin(), AValeurs.end(), int(AOnglet)) != AValeurs.end();
}

}  // namespace Type_GenreOngletInternet

bool TTypeGenresOngletInternet::EstUnOngletGeneral(TypeGenreOngletInternet AOnglet) {
  return Type_GenreOngletInternet::Parmi(AOnglet, {2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61});
}

bool TTypeGenresOngletInternet::EstUnOngletVS(TypeGenreOngletInternet AOnglet) {
  return Type_GenreOngletInternet::Parmi(AOnglet, {5, 16, 17, 18, 19, 20, 28, 29, 35, 36, 43, 59, 60, 61, 62, 71, 75});
}

bool TTypeGenresOngletInternet::EstUnOngletDeParametrage(TypeGenreOngletInternet AOnglet) {
  return Type_GenreOngletInternet::Parmi(AOnglet, {32, 33, 54});
}

}  // namespace ql
