// File formats of the national nomenclature's subjects of an establishment: the current layout
// (read and written) and the 172-byte layout of the bases before 20.
#pragma once

#include "engine/base/Type_ChaineCourte25.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "formats/toolkit/Type_ChaineCourte6.h"

namespace ql {

struct TypeNetMatiereGEP {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Libelle;
  String LibelleLong;
  ByteBool ETP;
  ByteBool Traite;
  Cardinal IdentEtablissement = 0;
};
QL_RECORD(TypeNetMatiereGEP, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, IdentEtablissement)
QL_FORMAT_EMPAQUETE(TypeNetMatiereGEP, 26, QL_CHAMP_FORMAT(TypeNetMatiereGEP, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEP, Matricule, 4, 4), QL_CHAMP_FORMAT(TypeNetMatiereGEP, Code, 8, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEP, Libelle, 12, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEP, LibelleLong, 16, 4), QL_CHAMP_FORMAT(TypeNetMatiereGEP, ETP, 20, 1),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEP, Traite, 21, 1),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEP, IdentEtablissement, 22, 4))

#pragma pack(push, 1)
// Bases before 20 (and the timetabling bases before 16, the same bytes).
struct TypeNetMatiereGEPKelAvant20_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte6 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte25 Libelle;
  TypeChaineCourte40 LibelleLong;
  ByteBool ETP;
  ByteBool Traite;
  Cardinal IdentEtablissement = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetMatiereGEPKelAvant20_0_0, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, IdentEtablissement)
QL_FORMAT_EMPAQUETE(TypeNetMatiereGEPKelAvant20_0_0, 172, QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, Matricule, 4, 14),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, Code, 18, 14),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, Libelle, 32, 52),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, LibelleLong, 84, 82),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, ETP, 166, 1),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, Traite, 167, 1),
                    QL_CHAMP_FORMAT(TypeNetMatiereGEPKelAvant20_0_0, IdentEtablissement, 168, 4))
using TypeNetMatiereGEPTYMAvant1600 = TypeNetMatiereGEPKelAvant20_0_0;

namespace NetTableKel_MatiereGEP {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_MatiereGEP

struct TInstanciateurMatiereGEP {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
