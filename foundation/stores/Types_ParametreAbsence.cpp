#include "foundation/stores/Types_ParametreAbsence.h"

namespace ql::Types_ParametreAbsence {

TypeCritereAbsence CritereAbsence;
TypeCritereAbsence CritereRetard;
TableauEnum<TypeChoixRessourceAbsence, String> LibellesChoixRessourceAbsence;

void Finaliser() {
  CritereAbsence = {};
  CritereRetard = {};
  LibellesChoixRessourceAbsence = TableauEnum<TypeChoixRessourceAbsence, String>();
}

}  // namespace ql::Types_ParametreAbsence
