// File formats of the countries.
#pragma once

#include "engine/base/Type_ChaineCourte30.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte3.h"
#include "formats/toolkit/Type_ChaineCourte32Ansi.h"

namespace ql {

struct TypeNetPays {
  Cardinal Ident = 0;
  String Code;
  String Nom;
  String Nationalite;
};
QL_RECORD(TypeNetPays, Ident, Code, Nom, Nationalite)
QL_FORMAT_EMPAQUETE(TypeNetPays, 16,
    QL_CHAMP_FORMAT(TypeNetPays, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetPays, Code, 4, 4),
    QL_CHAMP_FORMAT(TypeNetPays, Nom, 8, 4),
    QL_CHAMP_FORMAT(TypeNetPays, Nationalite, 12, 4))

struct TypeNetPaysKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Nationalite;
};
QL_RECORD(TypeNetPaysKelAvant2000, Ident, Code, Nom, Nationalite)
QL_FORMAT_EMPAQUETE(TypeNetPaysKelAvant2000, 136,
    QL_CHAMP_FORMAT(TypeNetPaysKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetPaysKelAvant2000, Code, 4, 8),
    QL_CHAMP_FORMAT(TypeNetPaysKelAvant2000, Nom, 12, 62),
    QL_CHAMP_FORMAT(TypeNetPaysKelAvant2000, Nationalite, 74, 62))

struct TypeNetPaysVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourteAnsi<3> Code;  // String[3]
  TypeChaineCourteAnsi<30> Nom;  // String[30]
  TypeChaineCourteAnsi<32> Nationalite;  // String[32]
};
QL_RECORD(TypeNetPaysVERAvant11_0_0, Ident, Code, Nom, Nationalite)
QL_FORMAT_ALIGNE(TypeNetPaysVERAvant11_0_0, 72,
    QL_CHAMP_FORMAT(TypeNetPaysVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetPaysVERAvant11_0_0, Code, 4, 4),
    QL_CHAMP_FORMAT(TypeNetPaysVERAvant11_0_0, Nom, 8, 31),
    QL_CHAMP_FORMAT(TypeNetPaysVERAvant11_0_0, Nationalite, 39, 33))

namespace NetTableKel_Pays {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Pays

struct TInstanciateurPays {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
