#include "tables/tables/TableKel_CommentaireOrientation.h"

namespace ql {

TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

}  // namespace ql
