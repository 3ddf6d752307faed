// File formats of the classes of earlier years, kept in the base's main file.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetClasseHistorique {
  Cardinal Ident = 0;
  String Nom;
  Cardinal IdentNiveau = 0;
};
QL_RECORD(TypeNetClasseHistorique, Ident, Nom, IdentNiveau)
QL_FORMAT_EMPAQUETE(TypeNetClasseHistorique, 12,
    QL_CHAMP_FORMAT(TypeNetClasseHistorique, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetClasseHistorique, Nom, 4, 4),
    QL_CHAMP_FORMAT(TypeNetClasseHistorique, IdentNiveau, 8, 4))

// Timetabling bases before 20: a layout whose records cannot be read.
struct TypeNetClasseHistoriqueTYMAvant20_0_0 {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypeNetClasseHistoriqueTYMAvant20_0_0, Ident, Nom)
QL_FORMAT_EMPAQUETE(TypeNetClasseHistoriqueTYMAvant20_0_0, 8,
    QL_CHAMP_FORMAT(TypeNetClasseHistoriqueTYMAvant20_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetClasseHistoriqueTYMAvant20_0_0, Nom, 4, 4))

namespace NetTableKel_ClasseHistorique {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_ClasseHistorique

struct TInstanciateurClasseHistorique {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
