// File formats of the national programmes as imported: the current layout, the short-string one
// of bases before 20 and that of timetabling bases before 16, which name their statistical
// grouping by its code (in the base's main file).
#pragma once

#include "engine/base/Type_ChaineCourte11.h"
#include "engine/base/Type_ChaineCourte5.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte4.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "formats/toolkit/Type_ChaineCourte6.h"

namespace ql {

struct TypeNetMEFGEP {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
  Cardinal Effectif = 0;
  Cardinal IdentMEFStat4 = 0;
};
QL_RECORD(TypeNetMEFGEP, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4)
QL_FORMAT_EMPAQUETE(TypeNetMEFGEP, 32,
    QL_CHAMP_FORMAT(TypeNetMEFGEP, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, Matricule, 4, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, Code, 8, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, Code2, 12, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, Libelle, 16, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, LibelleLong, 20, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, Effectif, 24, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEP, IdentMEFStat4, 28, 4))

#pragma pack(push, 1)
struct TypeNetMEFGEPKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  Cardinal Effectif = 0;
  Cardinal IdentMEFStat4 = 0;
};
struct TypeNetMEFGEPAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  Cardinal Effectif = 0;
  TypeChaineCourte4 CodeMEFStat4;
};
#pragma pack(pop)
QL_RECORD(TypeNetMEFGEPKelAvant2000, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, IdentMEFStat4)
QL_FORMAT_EMPAQUETE(TypeNetMEFGEPKelAvant2000, 158,
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, Matricule, 4, 24),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, Code, 28, 14),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, Code2, 42, 12),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, Libelle, 54, 14),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, LibelleLong, 68, 82),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, Effectif, 150, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEPKelAvant2000, IdentMEFStat4, 154, 4))
QL_RECORD(TypeNetMEFGEPAvant1600, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, CodeMEFStat4)
QL_FORMAT_EMPAQUETE(TypeNetMEFGEPAvant1600, 164,
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, Matricule, 4, 24),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, Code, 28, 14),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, Code2, 42, 12),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, Libelle, 54, 14),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, LibelleLong, 68, 82),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, Effectif, 150, 4),
    QL_CHAMP_FORMAT(TypeNetMEFGEPAvant1600, CodeMEFStat4, 154, 10))

namespace NetTableKel_MEFGEP {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_MEFGEP

struct TInstanciateurMEFGEP {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
