// File formats of the pupils' period appreciations: the current layout, the same layout of product
// bases from 11 and the raw one before 11 (its text or its evolution by rank), with the records of
// pupils moved to the history left out.
#pragma once

#include "engine/base/Type_ChaineCourte255.h"
#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

struct TypeNetAppreciation {
  Cardinal Ident = 0;
  Cardinal IdentEleve = 0;
  Cardinal IdentClasse = 0;
  Cardinal IdentService = 0;
  Cardinal IdentPeriode = 0;
  Cardinal Rang = 0;
  String Intitule;
  Word Evolution = 0;  // the enumeration in its low byte
};
QL_RECORD(TypeNetAppreciation, Ident, IdentEleve, IdentClasse, IdentService, IdentPeriode, Rang, Intitule, Evolution)
QL_FORMAT_EMPAQUETE(TypeNetAppreciation, 30,
    QL_CHAMP_FORMAT(TypeNetAppreciation, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, IdentEleve, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, IdentClasse, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, IdentService, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, IdentPeriode, 16, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, Rang, 20, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, Intitule, 24, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciation, Evolution, 28, 2))

struct TypeNetAppreciationVERAvantKelvra {
  Cardinal Ident = 0;
  Cardinal IdentEleve = 0;
  Cardinal IdentClasse = 0;
  Cardinal IdentService = 0;
  Cardinal IdentPeriode = 0;
  Cardinal Rang = 0;
  String Intitule;
  Word Evolution = 0;
};
QL_RECORD(TypeNetAppreciationVERAvantKelvra, Ident, IdentEleve, IdentClasse, IdentService, IdentPeriode, Rang, Intitule,
          Evolution)
QL_FORMAT_EMPAQUETE(TypeNetAppreciationVERAvantKelvra, 30,
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, IdentEleve, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, IdentClasse, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, IdentService, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, IdentPeriode, 16, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, Rang, 20, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, Intitule, 24, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvantKelvra, Evolution, 28, 2))

struct TypeNetAppreciationVERAvant11_0_0 {
  Cardinal Ident = 0;
  ByteBool SuppressionClient;
  Cardinal IdentEleve = 0;
  Cardinal IdentClasse = 0;
  Cardinal IdentService = 0;
  Cardinal IdentPeriode = 0;
  Cardinal Rang = 0;
  // By rank: the text (0 to 7 and 9), or the evolution in its first byte (8).
  TypeChaineCourte255Ansi Intitule;
};
QL_RECORD(TypeNetAppreciationVERAvant11_0_0, Ident, SuppressionClient, IdentEleve, IdentClasse, IdentService,
          IdentPeriode, Rang, Intitule)
QL_FORMAT_ALIGNE(TypeNetAppreciationVERAvant11_0_0, 284,
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, SuppressionClient, 4, 1),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, IdentEleve, 8, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, IdentClasse, 12, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, IdentService, 16, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, IdentPeriode, 20, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, Rang, 24, 4),
    QL_CHAMP_FORMAT(TypeNetAppreciationVERAvant11_0_0, Intitule, 28, 256))

namespace NetTableKel_Appreciation {
// The translator of the pupils of older product bases, which tags those moved to the history.
inline constexpr StringView NomConvertisseurEleveHistorique = u"SeparationEleveHistoriqueVER";
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Appreciation

struct TInstanciateurAppreciation {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

namespace Formats {
// An older product base's record without pupil: the errors of its conversion dropped, and the
// record itself dropped without a word when its pupil was moved to the history.
void RegleEleveHistorique(Cardinal AIdentEleve, Cardinal ANumeroEleve, TContexteConversion& AContexte);
}  // namespace Formats

}  // namespace ql
