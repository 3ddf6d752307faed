// File formats of the natures of an orientation decision: the current layout and those of
// product bases before the family format (the origin rebuilt from the label; older teacher grade
// files keep their order), the five natures every base holds, and new natures ordered last.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte23.h"
#include "foundation/stores/Type_ChaineCourte20.h"
#include "tables/types/Type_OrigineCreationNature.h"

namespace ql {

struct TypeNetNature {
  Cardinal Ident = 0;
  TypeOrigineCreationNature OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeNetNature, Ident, OrigineCreation, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetNature, 9,
    QL_CHAMP_FORMAT(TypeNetNature, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNature, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetNature, Libelle, 5, 4))

#pragma pack(push, 1)
struct TypeNetNatureVERAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte20 Libelle;
};
#pragma pack(pop)
QL_RECORD(TypeNetNatureVERAvantKelvra, Ident, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetNatureVERAvantKelvra, 46,
    QL_CHAMP_FORMAT(TypeNetNatureVERAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNatureVERAvantKelvra, Libelle, 4, 42))

struct TypeNetNatureVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte23Ansi Libelle;
};
QL_RECORD(TypeNetNatureVERAvant11_0_0, Ident, Libelle)
QL_FORMAT_ALIGNE(TypeNetNatureVERAvant11_0_0, 28,
    QL_CHAMP_FORMAT(TypeNetNatureVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNatureVERAvant11_0_0, Libelle, 4, 24))

struct TypeNetNatureQuillaryVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte23Ansi Libelle;
  Cardinal Ordre = 0;
};
QL_RECORD(TypeNetNatureQuillaryVERAvant11_0_0, Ident, Libelle, Ordre)
QL_FORMAT_ALIGNE(TypeNetNatureQuillaryVERAvant11_0_0, 32,
    QL_CHAMP_FORMAT(TypeNetNatureQuillaryVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNatureQuillaryVERAvant11_0_0, Libelle, 4, 24),
    QL_CHAMP_FORMAT(TypeNetNatureQuillaryVERAvant11_0_0, Ordre, 28, 4))

namespace NetTableKel_Nature {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Nature

struct TInstanciateurNature {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The five predefined natures: found by origin, else by label (then given the origin), else
// created through the nature service.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxNature, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesPredefinis(bool ASansCreation) override;
};

}  // namespace ql
