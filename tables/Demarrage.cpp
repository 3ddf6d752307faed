#include "tables/Demarrage.h"

#include "engine/Demarrage.h"
#include "engine/base/Type_GestionFichiersExternes.h"
#include "platform/rtl/Units.h"
#include "tables/parameters/VerOptionsApplication.h"
#include "tables/types/Type_IdentiteViolation.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tables/types/Type_PeriodeDeNotation.h"

namespace ql::tables {
void DeclarerUnites() {
  engine::DeclarerUnites();
  // Protected logins and passwords order their indexes by their clear texts.
  DeclarerUnite({"Type_MotDePasseCrypte", &Type_MotDePasseCrypte::Initialiser, nullptr});
  DeclarerUnite({"Type_LoginCrypte", &Type_LoginCrypte::Initialiser, nullptr});
  // Indexes on a grading rhythm compare its three bytes in order.
  DeclarerUnite({"Type_PeriodeDeNotation", &Type_PeriodeDeNotation::Initialiser, nullptr});
  // External-file results cross service boundaries.
  DeclarerUnite({"Type_GestionFichiersExternes", &Type_GestionFichiersExternes::Initialiser, nullptr});
  DeclarerUnite({"VerOptionsApplication", &VerOptionsApplication::Initialiser, nullptr});
  // The violations index their whole identity through its own comparer.
  DeclarerUnite({"Type_IdentiteViolation", &Type_IdentiteViolation::Initialiser, nullptr});
}
}  // namespace ql::tables
