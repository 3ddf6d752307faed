// File format of the membership of rooms in room groups.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetRelationSalles {
  Cardinal Ident = 0;
  Cardinal IdentGroupe = 0;
  Cardinal IdentSalle = 0;
  Cardinal PrioriteSalle = 0;
};
QL_RECORD(TypeNetRelationSalles, Ident, IdentGroupe, IdentSalle, PrioriteSalle)
QL_FORMAT_EMPAQUETE(TypeNetRelationSalles, 16,
    QL_CHAMP_FORMAT(TypeNetRelationSalles, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRelationSalles, IdentGroupe, 4, 4),
    QL_CHAMP_FORMAT(TypeNetRelationSalles, IdentSalle, 8, 4),
    QL_CHAMP_FORMAT(TypeNetRelationSalles, PrioriteSalle, 12, 4))

namespace NetTableKel_RelationSalles {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_RelationSalles

struct TInstanciateurRelationSalles {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
