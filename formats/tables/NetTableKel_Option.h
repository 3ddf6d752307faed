// File formats of the option combinations: the current layout, the short-string one of bases
// before 20 and the raw one of product bases before 11.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "foundation/stores/Type_ChaineCourte12.h"

namespace ql {

struct TypeNetOption {
  Cardinal Ident = 0;
  String Option1;
  String Option2;
  String Option3;
};
QL_RECORD(TypeNetOption, Ident, Option1, Option2, Option3)
QL_FORMAT_EMPAQUETE(TypeNetOption, 16,
    QL_CHAMP_FORMAT(TypeNetOption, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetOption, Option1, 4, 4),
    QL_CHAMP_FORMAT(TypeNetOption, Option2, 8, 4),
    QL_CHAMP_FORMAT(TypeNetOption, Option3, 12, 4))

#pragma pack(push, 1)
struct TypeNetOptionKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte12 Option1;
  TypeChaineCourte12 Option2;
  TypeChaineCourte12 Option3;
};
#pragma pack(pop)
QL_RECORD(TypeNetOptionKelAvant2000, Ident, Option1, Option2, Option3)
QL_FORMAT_EMPAQUETE(TypeNetOptionKelAvant2000, 82,
    QL_CHAMP_FORMAT(TypeNetOptionKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetOptionKelAvant2000, Option1, 4, 26),
    QL_CHAMP_FORMAT(TypeNetOptionKelAvant2000, Option2, 30, 26),
    QL_CHAMP_FORMAT(TypeNetOptionKelAvant2000, Option3, 56, 26))

struct TypeNetOptionVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte12Ansi Option1;
  TypeChaineCourte12Ansi Option2;
  TypeChaineCourte12Ansi Option3;
};
QL_RECORD(TypeNetOptionVERAvant11_0_0, Ident, Option1, Option2, Option3)
QL_FORMAT_ALIGNE(TypeNetOptionVERAvant11_0_0, 44,
    QL_CHAMP_FORMAT(TypeNetOptionVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetOptionVERAvant11_0_0, Option1, 4, 13),
    QL_CHAMP_FORMAT(TypeNetOptionVERAvant11_0_0, Option2, 17, 13),
    QL_CHAMP_FORMAT(TypeNetOptionVERAvant11_0_0, Option3, 30, 13))

namespace NetTableKel_Option {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Option

struct TInstanciateurOption {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
