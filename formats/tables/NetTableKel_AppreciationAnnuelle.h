// File formats of the yearly appreciations: the current layout, the same layout of product bases
// from 11 and the raw one before 11, with the records of pupils moved to the history left out.
#pragma once

#include "engine/base/Type_ChaineCourte255.h"
#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetAppreciationAnnuelle {
  Cardinal Ident = 0;
  Cardinal IdentEleve = 0;
  Cardinal IdentMetaMatiere = 0;
  Cardinal IdentNiveau = 0;
  Cardinal IdentService = 0;
  ByteBool Prioritaire;
  String Libelle;
};
QL_RECORD(TypeNetAppreciationAnnuelle, Ident, IdentEleve, IdentMetaMatiere, IdentNiveau, IdentService, Prioritaire, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetAppreciationAnnuelle, 25,
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, IdentEleve, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, IdentMetaMatiere, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, IdentNiveau, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, IdentService, 16, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, Prioritaire, 20, 1),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelle, Libelle, 21, 4))

struct TypeNetAppreciationAnnuelleVERAvantKelvra {
  Cardinal Ident = 0;
  Cardinal IdentEleve = 0;
  Cardinal IdentMetaMatiere = 0;
  Cardinal IdentNiveau = 0;
  Cardinal IdentService = 0;
  ByteBool Prioritaire;
  String Libelle;
};
QL_RECORD(TypeNetAppreciationAnnuelleVERAvantKelvra, Ident, IdentEleve, IdentMetaMatiere, IdentNiveau, IdentService,
          Prioritaire, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetAppreciationAnnuelleVERAvantKelvra, 25,
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, IdentEleve, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, IdentMetaMatiere, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, IdentNiveau, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, IdentService, 16, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, Prioritaire, 20, 1),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvantKelvra, Libelle, 21, 4))

struct TypeNetAppreciationAnnuelleVERAvant11_0_0 {
  Cardinal Ident = 0;
  ByteBool SuppressionClient;
  Cardinal IdentEleve = 0;
  Cardinal IdentMetaMatiere = 0;
  Cardinal IdentNiveau = 0;
  Cardinal IdentService = 0;
  ByteBool Prioritaire;
  TypeChaineCourte255Ansi Libelle;
};
QL_RECORD(TypeNetAppreciationAnnuelleVERAvant11_0_0, Ident, SuppressionClient, IdentEleve, IdentMetaMatiere, IdentNiveau,
          IdentService, Prioritaire, Libelle)
QL_FORMAT_ALIGNE(TypeNetAppreciationAnnuelleVERAvant11_0_0, 284,
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, SuppressionClient, 4, 1),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, IdentEleve, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, IdentMetaMatiere, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, IdentNiveau, 16, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, IdentService, 20, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, Prioritaire, 24, 1),
    QL_CHAMP_FORMAT(TypeNetAppreciationAnnuelleVERAvant11_0_0, Libelle, 25, 256))

namespace NetTableKel_AppreciationAnnuelle {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AppreciationAnnuelle

struct TInstanciateurAppreciationAnnuelle {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
