// File formats of the orientation opinions a class council gives (one layout, in the base's main
// file), and the six opinions every base holds.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"

namespace ql {

struct TypeNetAvisOrientation {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeNetAvisOrientation, Ident, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetAvisOrientation, 8,
    QL_CHAMP_FORMAT(TypeNetAvisOrientation, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAvisOrientation, Libelle, 4, 4))

namespace NetTableKel_AvisOrientation {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AvisOrientation

struct TInstanciateurAvisOrientation {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The six orientation opinions, each found by label or created through the service, whenever
// creation is allowed.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxAvisOrientation, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesParDefaut(Integer ANombreArticles) override;
};

}  // namespace ql
