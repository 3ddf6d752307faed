// File formats of the teachers' ready-made appreciation texts: the current layout (product bases
// from 11 on too) and the raw one of product bases before 11.
#pragma once

#include "engine/base/Type_ChaineCourte255.h"
#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetAppreciationGenerique {
  Cardinal Ident = 0;
  Cardinal IdentFamilleGenerique = 0;
  String Libelle;
  Cardinal IdentProfesseur = 0;
};
QL_RECORD(TypeNetAppreciationGenerique, Ident, IdentFamilleGenerique, Libelle, IdentProfesseur)
QL_FORMAT_EMPAQUETE(TypeNetAppreciationGenerique, 16,
    QL_CHAMP_FORMAT(TypeNetAppreciationGenerique, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationGenerique, IdentFamilleGenerique, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationGenerique, Libelle, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationGenerique, IdentProfesseur, 12, 4))

struct TypeNetAppreciationGeneriqueVERAvant11_0_0 {
  Cardinal Ident = 0;
  ByteBool SuppressionClient;
  Cardinal IdentFamilleGenerique = 0;
  TypeChaineCourte255Ansi Libelle;
  Cardinal IdentProfesseur = 0;
};
QL_RECORD(TypeNetAppreciationGeneriqueVERAvant11_0_0, Ident, SuppressionClient, IdentFamilleGenerique, Libelle,
          IdentProfesseur)
QL_FORMAT_ALIGNE(TypeNetAppreciationGeneriqueVERAvant11_0_0, 272,
    QL_CHAMP_FORMAT(TypeNetAppreciationGeneriqueVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationGeneriqueVERAvant11_0_0, SuppressionClient, 4, 1),
    QL_CHAMP_FORMAT(TypeNetAppreciationGeneriqueVERAvant11_0_0, IdentFamilleGenerique, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationGeneriqueVERAvant11_0_0, Libelle, 12, 256),
    QL_CHAMP_FORMAT(TypeNetAppreciationGeneriqueVERAvant11_0_0, IdentProfesseur, 268, 4))

namespace NetTableKel_AppreciationGenerique {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AppreciationGenerique

struct TInstanciateurAppreciationGenerique {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
