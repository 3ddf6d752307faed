// File formats of the forecast classes of next year's structure, kept in the base's main file,
// and the empty forecast class every base holds.
#pragma once

#include "engine/base/Type_ChaineCourte16.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"

namespace ql {

struct TypeNetClassePrev {
  Cardinal Ident = 0;
  String Nom;
  Cardinal IdentNiveau = 0;
};
QL_RECORD(TypeNetClassePrev, Ident, Nom, IdentNiveau)
QL_FORMAT_EMPAQUETE(TypeNetClassePrev, 12,
    QL_CHAMP_FORMAT(TypeNetClassePrev, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetClassePrev, Nom, 4, 4),
    QL_CHAMP_FORMAT(TypeNetClassePrev, IdentNiveau, 8, 4))

#pragma pack(push, 1)
struct TypeNetClassePrevTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  Cardinal IdentNiveau = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetClassePrevTYMAvant1600, Ident, Nom, IdentNiveau)
QL_FORMAT_EMPAQUETE(TypeNetClassePrevTYMAvant1600, 42,
    QL_CHAMP_FORMAT(TypeNetClassePrevTYMAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetClassePrevTYMAvant1600, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetClassePrevTYMAvant1600, IdentNiveau, 38, 4))

namespace NetTableKel_ClassePrev {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_ClassePrev

struct TInstanciateurClassePrev {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The empty forecast class (the one of empty name), found or created through the forecast-class
// service, registered as the table's default record.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
};

}  // namespace ql
