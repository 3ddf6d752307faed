// File format of the subject alignments of the forecast timetable.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "platform/rtl/Graphics.h"

namespace ql {

struct TypeNetAlignementPrevisionnel {
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  TColor Couleur = 0;  // 0x00BBGGRR
};
QL_RECORD(TypeNetAlignementPrevisionnel, Ident, IdentMatiere, Couleur)
QL_FORMAT_EMPAQUETE(TypeNetAlignementPrevisionnel, 12,
    QL_CHAMP_FORMAT(TypeNetAlignementPrevisionnel, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAlignementPrevisionnel, IdentMatiere, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAlignementPrevisionnel, Couleur, 8, 4))

namespace NetTableKel_AlignementPrevisionnel {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AlignementPrevisionnel

struct TInstanciateurAlignementPrevisionnel {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
