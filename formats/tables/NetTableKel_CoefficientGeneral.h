// File formats of the general coefficients (a subject's weight in a class's general average for a period).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"

namespace ql {

#pragma pack(push, 1)
struct TypeNetCoefficientGeneral {
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  Cardinal IdentSimulation = 0;
  Cardinal IdentJeuCoefficient = 0;
  Cardinal IdentClasse = 0;
  Cardinal IdentPeriode = 0;
  Word Coefficient = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetCoefficientGeneral, Ident, IdentMatiere, IdentSimulation, IdentJeuCoefficient, IdentClasse, IdentPeriode, Coefficient)
QL_FORMAT_EMPAQUETE(TypeNetCoefficientGeneral, 26,
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, IdentMatiere, 4, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, IdentSimulation, 8, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, IdentJeuCoefficient, 12, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, IdentClasse, 16, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, IdentPeriode, 20, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneral, Coefficient, 24, 2))

struct TypeNetCoefficientGeneralVERAvant11_0_0 {
  Cardinal Ident = 0;
  Cardinal IdentMatiere = 0;
  Cardinal IdentSimulation = 0;
  Cardinal IdentJeuCoefficient = 0;
  Cardinal IdentClasse = 0;
  Cardinal IdentPeriode = 0;
  Word Coefficient = 0;
};
QL_RECORD(TypeNetCoefficientGeneralVERAvant11_0_0, Ident, IdentMatiere, IdentSimulation, IdentJeuCoefficient, IdentClasse, IdentPeriode, Coefficient)
QL_FORMAT_ALIGNE(TypeNetCoefficientGeneralVERAvant11_0_0, 28,
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, IdentMatiere, 4, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, IdentSimulation, 8, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, IdentJeuCoefficient, 12, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, IdentClasse, 16, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, IdentPeriode, 20, 4),
    QL_CHAMP_FORMAT(TypeNetCoefficientGeneralVERAvant11_0_0, Coefficient, 24, 2))

namespace NetTableKel_CoefficientGeneral {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_CoefficientGeneral

struct TInstanciateurCoefficientGeneral {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
