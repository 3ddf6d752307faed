// Conversions between the kinds of resource.
#pragma once

#include "tables/tables/TableKel_Disponibilite.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql::Type_RessourceEx {
// Classes and rooms keep their kind; every other resource counts as a teacher.
TypeGenreArticleDispo GenreRessourceExVersGenreArticleDispo(TypeGenreRessourceEx AGenre);
}  // namespace ql::Type_RessourceEx
