// File formats of the establishment and academy codes: the current layout and the short-string one of bases before 20.
#pragma once

#include "engine/base/Type_ChaineCourte10.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte4.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "tables/types/Type_GenreAHE.h"

namespace ql {

struct TypeNetAHE {
  Cardinal Ident = 0;
  String Code;
  String Libelle;
  String LibelleLong;
  TypeGenreAHE Genre{};
  ByteBool DepuisGEP;
};
QL_RECORD(TypeNetAHE, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)
QL_FORMAT_EMPAQUETE(TypeNetAHE, 18,
    QL_CHAMP_FORMAT(TypeNetAHE, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAHE, Code, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAHE, Libelle, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAHE, LibelleLong, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAHE, Genre, 16, 1),
    QL_CHAMP_FORMAT(TypeNetAHE, DepuisGEP, 17, 1))

struct TypeNetAHEKELAvant20_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte4 Code;
  TypeChaineCourte10 Libelle;
  TypeChaineCourte40 LibelleLong;
  TypeGenreAHE Genre{};
  ByteBool DepuisGEP;
};
QL_RECORD(TypeNetAHEKELAvant20_0_0, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)
QL_FORMAT_EMPAQUETE(TypeNetAHEKELAvant20_0_0, 120,
    QL_CHAMP_FORMAT(TypeNetAHEKELAvant20_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAHEKELAvant20_0_0, Code, 4, 10),
    QL_CHAMP_FORMAT(TypeNetAHEKELAvant20_0_0, Libelle, 14, 22),
    QL_CHAMP_FORMAT(TypeNetAHEKELAvant20_0_0, LibelleLong, 36, 82),
    QL_CHAMP_FORMAT(TypeNetAHEKELAvant20_0_0, Genre, 118, 1),
    QL_CHAMP_FORMAT(TypeNetAHEKELAvant20_0_0, DepuisGEP, 119, 1))

namespace NetTableKel_AHE {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AHE

struct TInstanciateurAHE {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
