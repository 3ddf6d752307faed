#include "tables/types/Type_StatutMotif.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

StringView LibelleStatutMotif(TypeStatutMotif AStatut) {
  static const StringView Libelles[] = {Type_StatutMotif_RS_Aucun, Type_StatutMotif_RS_Administratif,
                                        Type_StatutMotif_RS_Personnel, Type_StatutMotif_RS_Accompagnateur,
                                        Type_StatutMotif_RS_AbsEleve};
  return OutilsTables::LibelleEnum(Libelles, Integer(AStatut));
}

}  // namespace ql
