#include "tables/display/RequetesVisuVer_Devoir.h"

#include "tables/tables/TableKel_Devoir.h"

namespace ql {

String TRequetesVisuDevoir::CommentaireDevoir(Cardinal ADevoir) const {
  return Trim(OutilsTables::Champ(*FDevoirs, ADevoir, &TypeDevoir::Commentaire));
}

}  // namespace ql
