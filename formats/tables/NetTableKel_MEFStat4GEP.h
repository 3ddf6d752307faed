// File formats of the national statistical groupings of programmes: the current layout and the
// short-string one of bases before 20 (in the base's main file).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte4.h"

namespace ql {

struct TypeNetMEFStat4GEP {
  Cardinal Ident = 0;
  String Code;
  ByteBool IndemnitePP;
};
QL_RECORD(TypeNetMEFStat4GEP, Ident, Code, IndemnitePP)
QL_FORMAT_EMPAQUETE(TypeNetMEFStat4GEP, 9,
    QL_CHAMP_FORMAT(TypeNetMEFStat4GEP, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFStat4GEP, Code, 4, 4),
    QL_CHAMP_FORMAT(TypeNetMEFStat4GEP, IndemnitePP, 8, 1))

#pragma pack(push, 1)
struct TypeNetMEFStat4GEPKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte4 Code;
  ByteBool IndemnitePP;
};
#pragma pack(pop)
QL_RECORD(TypeNetMEFStat4GEPKelAvant2000, Ident, Code, IndemnitePP)
QL_FORMAT_EMPAQUETE(TypeNetMEFStat4GEPKelAvant2000, 15,
    QL_CHAMP_FORMAT(TypeNetMEFStat4GEPKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFStat4GEPKelAvant2000, Code, 4, 10),
    QL_CHAMP_FORMAT(TypeNetMEFStat4GEPKelAvant2000, IndemnitePP, 14, 1))

namespace NetTableKel_MEFStat4GEP {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_MEFStat4GEP

struct TInstanciateurMEFStat4GEP {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
