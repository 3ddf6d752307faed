// Why the timetable could not place a course.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeRaisonEchec : Byte {
  Indetermine,
  DomaineCloture,
  PasDePlace,
  PlageTropPetite,
  TropCoursMM,
  TropDureeCoursMM,
  PlageAvecInterclasse,
  PasDePlaceAvecPlagesLibres,
  PlageAvecDP,
  AucuneSolution,
  QuinzaineCoursFilsIncompatibleDomaine,
  PasEnEchec
};
QL_ENUM(TypeRaisonEchec, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite, TropCoursMM, TropDureeCoursMM,
        PlageAvecInterclasse, PasDePlaceAvecPlagesLibres, PlageAvecDP, AucuneSolution,
        QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)

}  // namespace ql
