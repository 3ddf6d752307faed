// File formats of the rooms received from the national import.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte15.h"

namespace ql {

struct TypeNetSalleGEP {
  Cardinal Ident = 0;
  String Nom;
  ByteBool Traite;
};
QL_RECORD(TypeNetSalleGEP, Ident, Nom, Traite)
QL_FORMAT_EMPAQUETE(TypeNetSalleGEP, 9,
    QL_CHAMP_FORMAT(TypeNetSalleGEP, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetSalleGEP, Nom, 4, 4),
    QL_CHAMP_FORMAT(TypeNetSalleGEP, Traite, 8, 1))

#pragma pack(push, 1)
struct TypeNetSalleGEPKelAvant20_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte15 Nom;
  ByteBool Traite;
};
#pragma pack(pop)
QL_RECORD(TypeNetSalleGEPKelAvant20_0_0, Ident, Nom, Traite)
QL_FORMAT_EMPAQUETE(TypeNetSalleGEPKelAvant20_0_0, 37,
    QL_CHAMP_FORMAT(TypeNetSalleGEPKelAvant20_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetSalleGEPKelAvant20_0_0, Nom, 4, 32),
    QL_CHAMP_FORMAT(TypeNetSalleGEPKelAvant20_0_0, Traite, 36, 1))

namespace NetTableKel_SalleGEP {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_SalleGEP

struct TInstanciateurSalleGEP {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
