// File format of the subjects of the forecast timetable's alignments.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetAlignementMatierePrevisionnel {
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  Cardinal IdentAlignementPrevisionnel = 0;
};
QL_RECORD(TypeNetAlignementMatierePrevisionnel, Ident, IdentMatiere, IdentAlignementPrevisionnel)
QL_FORMAT_EMPAQUETE(TypeNetAlignementMatierePrevisionnel, 12,
    QL_CHAMP_FORMAT(TypeNetAlignementMatierePrevisionnel, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAlignementMatierePrevisionnel, IdentMatiere, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAlignementMatierePrevisionnel, IdentAlignementPrevisionnel, 8, 4))

namespace NetTableKel_AlignementMatierePrevisionnel {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AlignementMatierePrevisionnel

struct TInstanciateurAlignementMatierePrevisionnel {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
