// File formats of the head teacher's opinions (one layout, in the base's main file), and the five
// opinions every base holds.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "tables/types/Type_OrigineCreationAvisChefDEtablissement.h"

namespace ql {

struct TypeNetAvisChefDEtablissement {
  Cardinal Ident = 0;
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation{};
  String Libelle;
  Integer Ordre = 0;
  ByteBool Actif;
};
QL_RECORD(TypeNetAvisChefDEtablissement, Ident, OrigineCreation, Libelle, Ordre, Actif)
QL_FORMAT_EMPAQUETE(TypeNetAvisChefDEtablissement, 14,
    QL_CHAMP_FORMAT(TypeNetAvisChefDEtablissement, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAvisChefDEtablissement, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetAvisChefDEtablissement, Libelle, 5, 4),
    QL_CHAMP_FORMAT(TypeNetAvisChefDEtablissement, Ordre, 9, 4),
    QL_CHAMP_FORMAT(TypeNetAvisChefDEtablissement, Actif, 13, 1))

namespace NetTableKel_AvisChefDEtablissement {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AvisChefDEtablissement

struct TInstanciateurAvisChefDEtablissement {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The five head teacher's opinions: found by origin, else by label, else created in order after
// the others; each remembered as an initial opinion.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxAvisChefDEtablissement, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesPredefinis(bool ASansCreation) override;
};

}  // namespace ql
