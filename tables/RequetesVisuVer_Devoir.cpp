#include "tables/RequetesVisuVer_Devoir.h"

#include "tables/TableKel_Devoir.h"

namespace ql {

String TRequetesVisuDevoir::CommentaireDevoir(Cardinal ADevoir) const {
  return Trim(OutilsTables::Champ(*FDevoirs, ADevoir, &TypeDevoir::Commentaire));
}

}  // namespace ql
