#include "tables/tables/TableKel_SMSEnvoye.h"

namespace ql {

void TXiSMSEnvoye::DeclarerReferences() {
  TXiSMSEnvoyeCP::DeclarerReferences();
  // The kinds are stored as 32-bit ordinals; the engine reads the kind from their low byte.
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividuMessage>(), false, true, u"_GenreDestinataire",
                            u"NumeroDestinataire");
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividuMessage>(), false, true, u"_GenreCible", u"NumeroCible");
}

}  // namespace ql
