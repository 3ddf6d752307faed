// The vocabulary in which the course services report why a timetable operation was refused and
// in which their callers pass options, with the helpers that convert and accumulate refusals.
#pragma once

#include <vector>

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeCodeRefus : Byte {
  CODE_REFUS_OK,
  CODE_REFUS_COURS_INEXISTANT,
  CODE_REFUS_COURS_CLOTURE,
  CODE_REFUS_COURS_VERROUILLE,
  CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
  CODE_REFUS_COURS_FILS,
  CODE_REFUS_COURS_NON_PERE,
  CODE_REFUS_COURS_NON_PLACE,
  CODE_REFUS_COURS_PLACE,
  CODE_REFUS_REFERENCE_INVALIDE,
  CODE_REFUS_COURS_NON_SIMPLE,
  CODE_REFUS_CORRECTION_REFERENCEMENT,
  CODE_REFUS_SUPERPOSITION,
  CODE_REFUS_CONDITIONS_SPECIFIQUES,
  CODE_REFUS_PLACEMENT_INVALIDE,
  CODE_REFUS_COENSEIGNEMENT,
  CODE_REFUS_MULTIPLICITE,
  CODE_REFUS_DOMAINE_INVALIDE,
  CODE_REFUS_CALENDRIER_INCOMPATIBLE,
  CODE_REFUS_SUPERPOSITION_MEME_COURS,
  CODE_REFUS_GROUPE_INVALIDE,
  CODE_REFUS_TRANSACTION,
  CODE_REFUS_CORRECTION_FILS,
  CODE_REFUS_GROUPE_INDIVISIBLE,
  CODE_REFUS_PARTIEL,
  CODE_REFUS_OPERATION_COMPOSANTE,
  CODE_REFUS_STATUS_COURS,
  CODE_REFUS_FRACTIONNEMENT,
  CODE_REFUS_TROP_AGENCEMENTS,
  CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
  CODE_REFUS_GAEV_INCOMPATIBLE,
  CODE_REFUS_ANORMAL,
  CODE_REFUS_EXCEPTION,
  CODE_REFUS_NON_IMPLEMENTE
};
QL_ENUM(TypeCodeRefus, CODE_REFUS_OK, CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE, CODE_REFUS_COURS_VERROUILLE,
        CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, CODE_REFUS_COURS_FILS, CODE_REFUS_COURS_NON_PERE,
        CODE_REFUS_COURS_NON_PLACE, CODE_REFUS_COURS_PLACE, CODE_REFUS_REFERENCE_INVALIDE, CODE_REFUS_COURS_NON_SIMPLE,
        CODE_REFUS_CORRECTION_REFERENCEMENT, CODE_REFUS_SUPERPOSITION, CODE_REFUS_CONDITIONS_SPECIFIQUES,
        CODE_REFUS_PLACEMENT_INVALIDE, CODE_REFUS_COENSEIGNEMENT, CODE_REFUS_MULTIPLICITE, CODE_REFUS_DOMAINE_INVALIDE,
        CODE_REFUS_CALENDRIER_INCOMPATIBLE, CODE_REFUS_SUPERPOSITION_MEME_COURS, CODE_REFUS_GROUPE_INVALIDE,
        CODE_REFUS_TRANSACTION, CODE_REFUS_CORRECTION_FILS, CODE_REFUS_GROUPE_INDIVISIBLE, CODE_REFUS_PARTIEL,
        CODE_REFUS_OPERATION_COMPOSANTE, CODE_REFUS_STATUS_COURS, CODE_REFUS_FRACTIONNEMENT, CODE_REFUS_TROP_AGENCEMENTS,
        CODE_REFUS_FAIRE_PLACE_SUBSTITUT, CODE_REFUS_GAEV_INCOMPATIBLE, CODE_REFUS_ANORMAL, CODE_REFUS_EXCEPTION,
        CODE_REFUS_NON_IMPLEMENTE)

using TypeRefus = SetOf<TypeCodeRefus, 0, 33>;

struct TypeElementRefusMultiple {
  TypeCodeRefus CodeRefus{};
  Integer NombreRefus = 0;
  bool operator==(const TypeElementRefusMultiple&) const = default;
};
QL_RECORD(TypeElementRefusMultiple, CodeRefus, NombreRefus)
// At most one entry per code, in the order the codes first came.
using TypeRefusMultiple = std::vector<TypeElementRefusMultiple>;

enum class TypeOptionSuppressionCours : Byte {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cRaiseSiErreur
};
QL_ENUM(TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture, cRaiseSiErreur)
using TypeOptionsSuppressionCours = SetOf<TypeOptionSuppressionCours, 0, 2>;

namespace Types_TraitementEmploiDuTemps {
// The codes present (an entry counts even with a count of 0).
TypeRefus RefusMultipleEnRefus(const TypeRefusMultiple& ARefus);
void AjouterCodeRefus(TypeRefusMultiple& ARefus, TypeCodeRefus ACode);
// Each code of the set in ascending order; true when the set was not empty.
bool AjouterRefus(TypeRefusMultiple& ARefus, const TypeRefus& ACodes);
void CumulerRefusMultiple(TypeRefusMultiple& ADestination, const TypeRefusMultiple& ASource);
}  // namespace Types_TraitementEmploiDuTemps

}  // namespace ql
