// File formats of the groups of the national import: the current layout, the short-string one of
// bases before 20 and that of timetabling bases before 16, whose establishment is translated.
#pragma once

#include "engine/base/Type_ChaineCourte16.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte4.h"

namespace ql {

struct TypeNetGroupeGEP {
  Cardinal Ident = 0;
  String Nom;
  Cardinal Effectif = 0;
  ByteBool Traite;
  String ANFF;
  Cardinal IdentEtablissementBase = 0;
  Cardinal IdentContrat = 0;
};
QL_RECORD(TypeNetGroupeGEP, Ident, Nom, Effectif, Traite, ANFF, IdentEtablissementBase, IdentContrat)
QL_FORMAT_EMPAQUETE(TypeNetGroupeGEP, 25,
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, Nom, 4, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, Effectif, 8, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, Traite, 12, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, ANFF, 13, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, IdentEtablissementBase, 17, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEP, IdentContrat, 21, 4))

#pragma pack(push, 1)
struct TypeNetGroupeGEPKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  Cardinal Effectif = 0;
  ByteBool Traite;
  TypeChaineCourte4 ANFF;
  Cardinal IdentEtablissementBase = 0;
  Cardinal IdentContrat = 0;
};
struct TypeNetGroupeGEPTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  Cardinal Effectif = 0;
  ByteBool Traite;
  TypeChaineCourte4 ANFF;
  Cardinal IdentEtablissement = 0;
  Cardinal IdentContrat = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetGroupeGEPKelAvant2000, Ident, Nom, Effectif, Traite, ANFF, IdentEtablissementBase, IdentContrat)
QL_FORMAT_EMPAQUETE(TypeNetGroupeGEPKelAvant2000, 61,
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, Effectif, 38, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, Traite, 42, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, ANFF, 43, 10),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, IdentEtablissementBase, 53, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPKelAvant2000, IdentContrat, 57, 4))
QL_RECORD(TypeNetGroupeGEPTYMAvant1600, Ident, Nom, Effectif, Traite, ANFF, IdentEtablissement, IdentContrat)
QL_FORMAT_EMPAQUETE(TypeNetGroupeGEPTYMAvant1600, 61,
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, Effectif, 38, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, Traite, 42, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, ANFF, 43, 10),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, IdentEtablissement, 53, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeGEPTYMAvant1600, IdentContrat, 57, 4))

namespace NetTableKel_GroupeGEP {
// The translator of the timetabling bases' establishments (old identifier to new one).
inline constexpr StringView NomConvertisseurEtablissement = u"SuppressionEtablissementTYMAvantKelvra";
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_GroupeGEP

struct TInstanciateurGroupeGEP {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
