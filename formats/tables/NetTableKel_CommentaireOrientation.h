// File formats of the reusable orientation comments (one layout, in the base's main file).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetCommentaireOrientation {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeNetCommentaireOrientation, Ident, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetCommentaireOrientation, 8,
    QL_CHAMP_FORMAT(TypeNetCommentaireOrientation, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetCommentaireOrientation, Libelle, 4, 4))

namespace NetTableKel_CommentaireOrientation {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_CommentaireOrientation

struct TInstanciateurCommentaireOrientation {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
