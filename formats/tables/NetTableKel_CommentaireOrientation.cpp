#include "formats/tables/NetTableKel_CommentaireOrientation.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_CommentaireOrientation.h"

namespace ql {

namespace NetTableKel_CommentaireOrientation {

using N = TypeNetCommentaireOrientation;
using M = TypeCommentaireOrientation;
using Parent = TNetXiDeclare<M, N, Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Libelle, &M::Libelle>>>;

}  // namespace NetTableKel_CommentaireOrientation

QL_NET_TABLE(TNetCommentaireOrientation, NetTableKel_CommentaireOrientation::Parent)

namespace NetTableKel_CommentaireOrientation {

constexpr Formats::TypeVersionMinimale Minimums[] = {{Formats::TousGenres, 21}};
const Formats::TypeDeclarationFormat Declaration{u"COMMENTAIREORIENTATION", u"", &TXiCommentaireOrientation::ClassInfo,
                                                 Minimums, {}, &TNetXi::Instancier<TNetCommentaireOrientation>};

}  // namespace NetTableKel_CommentaireOrientation

TNetXi* TInstanciateurCommentaireOrientation::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_CommentaireOrientation::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurCommentaireOrientation::Declaration() { return NetTableKel_CommentaireOrientation::Declaration; }

void NetTableKel_CommentaireOrientation::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurCommentaireOrientation::Instancier);
}
void NetTableKel_CommentaireOrientation::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
