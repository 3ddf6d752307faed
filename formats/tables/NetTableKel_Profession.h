// File formats of the parents' professions.
#pragma once

#include "engine/base/Type_ChaineCourte10.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte10Ansi.h"
#include "formats/toolkit/Type_ChaineCourte2.h"
#include "formats/toolkit/Type_ChaineCourte3.h"
#include "formats/toolkit/Type_ChaineCourte40.h"

namespace ql {

struct TypeNetProfession {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeNetProfession, Ident, LibelleLong, LibelleCourt, CodeSconet)
QL_FORMAT_EMPAQUETE(TypeNetProfession, 16,
    QL_CHAMP_FORMAT(TypeNetProfession, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProfession, LibelleLong, 4, 4),
    QL_CHAMP_FORMAT(TypeNetProfession, LibelleCourt, 8, 4),
    QL_CHAMP_FORMAT(TypeNetProfession, CodeSconet, 12, 4))

#pragma pack(push, 1)
struct TypeNetProfessionKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeSconet;
};
#pragma pack(pop)
QL_RECORD(TypeNetProfessionKelAvant2000, Ident, LibelleLong, LibelleCourt, CodeSconet)
QL_FORMAT_EMPAQUETE(TypeNetProfessionKelAvant2000, 114,
    QL_CHAMP_FORMAT(TypeNetProfessionKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProfessionKelAvant2000, LibelleLong, 4, 82),
    QL_CHAMP_FORMAT(TypeNetProfessionKelAvant2000, LibelleCourt, 86, 22),
    QL_CHAMP_FORMAT(TypeNetProfessionKelAvant2000, CodeSconet, 108, 6))

#pragma pack(push, 1)
struct TypeNetProfessionTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeGEP;
};
#pragma pack(pop)
QL_RECORD(TypeNetProfessionTYMAvant1600, Ident, LibelleLong, LibelleCourt, CodeGEP)
QL_FORMAT_EMPAQUETE(TypeNetProfessionTYMAvant1600, 114,
    QL_CHAMP_FORMAT(TypeNetProfessionTYMAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProfessionTYMAvant1600, LibelleLong, 4, 82),
    QL_CHAMP_FORMAT(TypeNetProfessionTYMAvant1600, LibelleCourt, 86, 22),
    QL_CHAMP_FORMAT(TypeNetProfessionTYMAvant1600, CodeGEP, 108, 6))

struct TypeNetProfessionVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourteAnsi<40> LibelleLong;  // String[40]
  TypeChaineCourteAnsi<10> LibelleCourt;  // String[10]
  TypeChaineCourteAnsi<3> CodeSconet;  // String[3]
};
QL_RECORD(TypeNetProfessionVERAvant11_0_0, Ident, LibelleLong, LibelleCourt, CodeSconet)
QL_FORMAT_ALIGNE(TypeNetProfessionVERAvant11_0_0, 60,
    QL_CHAMP_FORMAT(TypeNetProfessionVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProfessionVERAvant11_0_0, LibelleLong, 4, 41),
    QL_CHAMP_FORMAT(TypeNetProfessionVERAvant11_0_0, LibelleCourt, 45, 11),
    QL_CHAMP_FORMAT(TypeNetProfessionVERAvant11_0_0, CodeSconet, 56, 4))

namespace NetTableKel_Profession {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Profession

struct TInstanciateurProfession {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
