// The rights a precision narrows, the kinds of holder and the kinds of object it names.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenrePrecisionDroit : Byte { GPD_ReservationSalleHebdo, GPD_SuppressionCours };
QL_ENUM(TypeGenrePrecisionDroit, GPD_ReservationSalleHebdo, GPD_SuppressionCours)

enum class TypeGenrePrecisionDroitPour : Byte {
  GPDP_GroupeUtilisateur,
  GPDP_Utilisateur,
  GPDP_ProfilProfesseur,
  GPDP_Professeur
};
QL_ENUM(TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, GPDP_Utilisateur, GPDP_ProfilProfesseur, GPDP_Professeur)

enum class TypeGenrePrecisionDroitSur : Byte { GPDS_Cours, GPDS_Salle };
QL_ENUM(TypeGenrePrecisionDroitSur, GPDS_Cours, GPDS_Salle)

}  // namespace ql
