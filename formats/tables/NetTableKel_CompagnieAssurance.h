// File format of the insurance companies.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetCompagnieAssurance {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypeNetCompagnieAssurance, Ident, Nom)
QL_FORMAT_EMPAQUETE(TypeNetCompagnieAssurance, 8,
    QL_CHAMP_FORMAT(TypeNetCompagnieAssurance, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetCompagnieAssurance, Nom, 4, 4))

namespace NetTableKel_CompagnieAssurance {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_CompagnieAssurance

struct TInstanciateurCompagnieAssurance {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
