// File formats of the orientation statistics' models: the current layout and those of product
// bases before the family format (the origin rebuilt from the label), and the three predefined
// models.
#pragma once

#include "engine/base/Type_ChaineCourte10.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte10Ansi.h"
#include "tables/tables/TableKel_ModeleOrientation.h"

namespace ql {

struct TypeNetModeleOrientation {
  Cardinal Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation{};
  String Libelle;
  TypeTableauRangColonnesOrientation TabRangCol{};
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
QL_RECORD(TypeNetModeleOrientation, Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)
QL_FORMAT_EMPAQUETE(TypeNetModeleOrientation, 684,
    QL_CHAMP_FORMAT(TypeNetModeleOrientation, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetModeleOrientation, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetModeleOrientation, Libelle, 5, 4),
    QL_CHAMP_FORMAT(TypeNetModeleOrientation, TabRangCol, 9, 60),
    QL_CHAMP_FORMAT(TypeNetModeleOrientation, TabVisibleCol, 69, 15),
    QL_CHAMP_FORMAT(TypeNetModeleOrientation, TabLargeurCol, 84, 600))

#pragma pack(push, 1)
struct TypeNetModeleOrientationVERAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte10 Libelle;
  TypeTableauRangColonnesOrientation TabRangCol{};
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
#pragma pack(pop)
QL_RECORD(TypeNetModeleOrientationVERAvantKelvra, Ident, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)
QL_FORMAT_EMPAQUETE(TypeNetModeleOrientationVERAvantKelvra, 701,
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvantKelvra, Libelle, 4, 22),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvantKelvra, TabRangCol, 26, 60),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvantKelvra, TabVisibleCol, 86, 15),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvantKelvra, TabLargeurCol, 101, 600))

struct TypeNetModeleOrientationVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte10Ansi Libelle;
  TypeTableauRangColonnesOrientation TabRangCol{};
  TypeTableauVisibliteColonnesOrientation TabVisibleCol{};
  TypeTableauLargeurColonnesOrientation TabLargeurCol{};
};
QL_RECORD(TypeNetModeleOrientationVERAvant11_0_0, Ident, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol)
QL_FORMAT_ALIGNE(TypeNetModeleOrientationVERAvant11_0_0, 692,
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvant11_0_0, Libelle, 4, 11),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvant11_0_0, TabRangCol, 16, 60),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvant11_0_0, TabVisibleCol, 76, 15),
    QL_CHAMP_FORMAT(TypeNetModeleOrientationVERAvant11_0_0, TabLargeurCol, 92, 600))

namespace NetTableKel_ModeleOrientation {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_ModeleOrientation

struct TInstanciateurModeleOrientation {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The "Standard", "CSP" and "Secteur" models: found by origin, else by label (then given the
// origin), else created through the orientation-model service ("CSP" and "Secteur" with their own
// column order).
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxModeleOrientation, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesPredefinis(bool ASansCreation) override;
};

}  // namespace ql
