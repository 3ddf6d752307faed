// File formats of the pupils' schools of origin.
#pragma once

#include "engine/base/Type_ChaineCourte10.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte1.h"
#include "formats/toolkit/Type_ChaineCourte10Ansi.h"
#include "formats/toolkit/Type_ChaineCourte3.h"
#include "formats/toolkit/Type_ChaineCourte40.h"

namespace ql {

struct TypeNetProvenance {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeNetProvenance, Ident, LibelleLong, LibelleCourt, CodeSconet)
QL_FORMAT_EMPAQUETE(TypeNetProvenance, 16,
    QL_CHAMP_FORMAT(TypeNetProvenance, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProvenance, LibelleLong, 4, 4),
    QL_CHAMP_FORMAT(TypeNetProvenance, LibelleCourt, 8, 4),
    QL_CHAMP_FORMAT(TypeNetProvenance, CodeSconet, 12, 4))

struct TypeNetProvenanceKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte1 CodeSconet;
};
QL_RECORD(TypeNetProvenanceKelAvant2000, Ident, LibelleLong, LibelleCourt, CodeSconet)
QL_FORMAT_EMPAQUETE(TypeNetProvenanceKelAvant2000, 112,
    QL_CHAMP_FORMAT(TypeNetProvenanceKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProvenanceKelAvant2000, LibelleLong, 4, 82),
    QL_CHAMP_FORMAT(TypeNetProvenanceKelAvant2000, LibelleCourt, 86, 22),
    QL_CHAMP_FORMAT(TypeNetProvenanceKelAvant2000, CodeSconet, 108, 4))

struct TypeNetProvenanceAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourteAnsi<40> LibelleLong;  // String[40]
  TypeChaineCourteAnsi<10> LibelleCourt;  // String[10]
  TypeChaineCourteAnsi<3> CodeGEP;  // String[3]
};
QL_RECORD(TypeNetProvenanceAvantKelvra, Ident, LibelleLong, LibelleCourt, CodeGEP)
QL_FORMAT_ALIGNE(TypeNetProvenanceAvantKelvra, 60,
    QL_CHAMP_FORMAT(TypeNetProvenanceAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetProvenanceAvantKelvra, LibelleLong, 4, 41),
    QL_CHAMP_FORMAT(TypeNetProvenanceAvantKelvra, LibelleCourt, 45, 11),
    QL_CHAMP_FORMAT(TypeNetProvenanceAvantKelvra, CodeGEP, 56, 4))

namespace NetTableKel_Provenance {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Provenance

struct TInstanciateurProvenance {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
