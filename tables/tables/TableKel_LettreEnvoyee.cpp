#include "tables/tables/TableKel_LettreEnvoyee.h"

namespace ql {

void TXiLettreEnvoyee::DeclarerReferences() {
  TXiLettreEnvoyeeCP::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividuMessage>(), false, true, u"_GenreDestinataire",
                            u"NumeroDestinataire");
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividuMessage>(), false, true, u"_GenreCible", u"NumeroCible");
}

}  // namespace ql
