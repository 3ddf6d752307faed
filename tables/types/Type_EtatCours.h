// The placing state of a course, its lock, and its place in the week grid.
#pragma once

#include "foundation/values/Domaine.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_GenrePeriode.h"

namespace ql {

enum class TypeEtatCours : Byte { EnEchec, Impose, Pose, APoser };
QL_ENUM(TypeEtatCours, EnEchec, Impose, Pose, APoser)
enum class TypeVerrou : Byte { NonVerrouille, VerrouilleMemePlace };
QL_ENUM(TypeVerrou, NonVerrouille, VerrouilleMemePlace)

// Where a course sits in the week grid: start slot, length in slots, weeks.
struct TypePlaceEtDuree {
  Cardinal Place = 0;
  Cardinal Duree = 0;
  TypeGenrePeriode Periode{};
  TypeDomaine Domaine{};
};
QL_RECORD(TypePlaceEtDuree, Place, Duree, Periode, Domaine)

// Place 0, length 0, weeks A and B, no week.
TypePlaceEtDuree InitialiserPlaceEtDuree();
TypePlaceEtDuree PlaceEtDuree(Cardinal APlace, Cardinal ADuree, TypeGenrePeriode APeriode, const TypeDomaine& ADomaine);

}  // namespace ql
