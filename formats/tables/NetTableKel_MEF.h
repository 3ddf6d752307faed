// File formats of the programmes of study a base uses: the current layout, that of product bases
// from 12 to 20 (no expected numbers), of timetabling bases before 20, and the three of product
// bases before 12, whose programmes sharing a pair of codes are merged into the first one.
#pragma once

#include "engine/base/Type_ChaineCourte11.h"
#include "engine/base/Type_ChaineCourte5.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "formats/toolkit/Type_ChaineCourte41Ansi.h"
#include "formats/toolkit/Type_ChaineCourte6.h"
#include "foundation/stores/Type_ChaineCourte12.h"

namespace ql {

struct TypeNetMEF {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
  Cardinal IdentNiveau = 0;
  Cardinal IdentMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  ByteBool CreationManuelle;
};
QL_RECORD(TypeNetMEF, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau, IdentMEFGEP, EffectifParClasse,
          EffectifMEF, CreationManuelle)
QL_FORMAT_EMPAQUETE(TypeNetMEF, 41,
    QL_CHAMP_FORMAT(TypeNetMEF, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, Matricule, 4, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, Code, 8, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, Code2, 12, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, Libelle, 16, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, LibelleLong, 20, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, IdentNiveau, 24, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, IdentMEFGEP, 28, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, EffectifParClasse, 32, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, EffectifMEF, 36, 4),
    QL_CHAMP_FORMAT(TypeNetMEF, CreationManuelle, 40, 1))

#pragma pack(push, 1)
struct TypeNetMEFTYMAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  Cardinal IdentNiveau = 0;
  Cardinal IdentMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  ByteBool CreationManuelle;
};
struct TypeNetMEFVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte6 Code;
  TypeChaineCourte6 Code2;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte11 Matricule;
};
#pragma pack(pop)
QL_RECORD(TypeNetMEFTYMAvant2000, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau, IdentMEFGEP,
          EffectifParClasse, EffectifMEF, CreationManuelle)
QL_FORMAT_EMPAQUETE(TypeNetMEFTYMAvant2000, 167,
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, Matricule, 4, 24),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, Code, 28, 14),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, Code2, 42, 12),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, Libelle, 54, 14),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, LibelleLong, 68, 82),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, IdentNiveau, 150, 4),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, IdentMEFGEP, 154, 4),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, EffectifParClasse, 158, 4),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, EffectifMEF, 162, 4),
    QL_CHAMP_FORMAT(TypeNetMEFTYMAvant2000, CreationManuelle, 166, 1))
QL_RECORD(TypeNetMEFVERAvant12_0_0, Ident, Code, Code2, LibelleLong, Matricule)
QL_FORMAT_EMPAQUETE(TypeNetMEFVERAvant12_0_0, 138,
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant12_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant12_0_0, Code, 4, 14),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant12_0_0, Code2, 18, 14),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant12_0_0, LibelleLong, 32, 82),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant12_0_0, Matricule, 114, 24))

struct TypeNetMEFVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte6Ansi Code;
  TypeChaineCourte6Ansi Code2;
  TypeChaineCourte40Ansi Libelle;
  TypeChaineCourte12Ansi Matricule;
};
QL_RECORD(TypeNetMEFVERAvant11_0_0, Ident, Code, Code2, Libelle, Matricule)
QL_FORMAT_ALIGNE(TypeNetMEFVERAvant11_0_0, 72,
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant11_0_0, Code, 4, 7),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant11_0_0, Code2, 11, 7),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant11_0_0, Libelle, 18, 41),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant11_0_0, Matricule, 59, 13))

struct TypeNetMEFVERAvant10_0_1 {
  Cardinal Ident = 0;
  TypeChaineCourte6Ansi Code;
  TypeChaineCourte6Ansi Code2;
  TypeChaineCourte41Ansi Libelle;
};
QL_RECORD(TypeNetMEFVERAvant10_0_1, Ident, Code, Code2, Libelle)
QL_FORMAT_ALIGNE(TypeNetMEFVERAvant10_0_1, 60,
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant10_0_1, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant10_0_1, Code, 4, 7),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant10_0_1, Code2, 11, 7),
    QL_CHAMP_FORMAT(TypeNetMEFVERAvant10_0_1, Libelle, 18, 42))

namespace NetTableKel_MEF {
// The translator of the programmes of product bases before 12: every old identifier to that of the
// programme kept for its pair of codes.
inline constexpr StringView NomConvertisseurClePrimaire = u"MEFVerAvant12_GestionClePrimaire";
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_MEF

struct TInstanciateurMEF {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
