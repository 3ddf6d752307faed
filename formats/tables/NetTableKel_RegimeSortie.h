// File formats of the exit regimes, and the default exit regime (the one with an empty code).
#pragma once

#include "engine/base/Type_ChaineCourte255.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte3.h"

namespace ql {

struct TypeNetRegimeSortie {
  Cardinal Ident = 0;
  String Code;
  String Description;
};
QL_RECORD(TypeNetRegimeSortie, Ident, Code, Description)
QL_FORMAT_EMPAQUETE(TypeNetRegimeSortie, 12,
    QL_CHAMP_FORMAT(TypeNetRegimeSortie, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeSortie, Code, 4, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeSortie, Description, 8, 4))

struct TypeNetRegimeSortieKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte3 Code;
  TypeChaineCourte255 Description;
};
QL_RECORD(TypeNetRegimeSortieKelAvant2000, Ident, Code, Description)
QL_FORMAT_EMPAQUETE(TypeNetRegimeSortieKelAvant2000, 524,
    QL_CHAMP_FORMAT(TypeNetRegimeSortieKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeSortieKelAvant2000, Code, 4, 8),
    QL_CHAMP_FORMAT(TypeNetRegimeSortieKelAvant2000, Description, 12, 512))

namespace NetTableKel_RegimeSortie {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_RegimeSortie

struct TInstanciateurRegimeSortie {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The default exit regime: the one with an empty code, found or created through the service.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxRegimeSortie, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
};

}  // namespace ql
