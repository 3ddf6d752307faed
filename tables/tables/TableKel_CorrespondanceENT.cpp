#include "tables/tables/TableKel_CorrespondanceENT.h"

namespace ql {

TXiCorrespondanceENT_Base::TXiCorrespondanceENT_Base() {
  IndexGenreLoginIdent = DeclarerIndex(true, {u"GenreRessource", u"IdentVERDANE", u"IdentENT"});
}

}  // namespace ql
