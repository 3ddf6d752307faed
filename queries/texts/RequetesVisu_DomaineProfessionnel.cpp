#include "queries/texts/RequetesVisu_DomaineProfessionnel.h"

#include "tables/tables/TableKel_DomaineProfessionnel.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuDomaineProfessionnel::StrDomaineProfessionnel(Cardinal ADomaine) const {
  return OutilsTables::Champ(*FDomaines, ADomaine, &TypeDomaineProfessionnel::Libelle);
}

}  // namespace ql
