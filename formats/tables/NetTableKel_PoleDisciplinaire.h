// File formats of the subject departments, the empty department every base holds and the three a new base holds.
#pragma once

#include "engine/base/Type_ChaineCourte30.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "tables/tables/TableKel_PoleDisciplinaire.h"

namespace ql {

struct TypeNetPoleDisciplinaire {
  Cardinal Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation{};
  String Libelle;
  Cardinal IdentCoordinateur = 0;
};
QL_RECORD(TypeNetPoleDisciplinaire, Ident, OrigineCreation, Libelle, IdentCoordinateur)
QL_FORMAT_EMPAQUETE(TypeNetPoleDisciplinaire, 13,
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaire, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaire, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaire, Libelle, 5, 4),
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaire, IdentCoordinateur, 9, 4))

#pragma pack(push, 1)
struct TypeNetPoleDisciplinaireTYMAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte30 Libelle;
  Cardinal IdentCoordinateur = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetPoleDisciplinaireTYMAvantKelvra, Ident, Libelle, IdentCoordinateur)
QL_FORMAT_EMPAQUETE(TypeNetPoleDisciplinaireTYMAvantKelvra, 70,
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaireTYMAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaireTYMAvantKelvra, Libelle, 4, 62),
    QL_CHAMP_FORMAT(TypeNetPoleDisciplinaireTYMAvantKelvra, IdentCoordinateur, 66, 4))

namespace NetTableKel_PoleDisciplinaire {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_PoleDisciplinaire

struct TInstanciateurPoleDisciplinaire {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The empty department (the table's default record) and, in a table that was empty, the three
// predefined ones: found by origin, else by label (then given the origin), else created.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
  void CreerArticlesParDefaut(Integer ANombreArticlesAvant) override;

 private:
  Cardinal Pole(bool ASansCreation, TypeOrigineCreationPoleDisciplinaire AOrigine, const String& ALibelle);
};

}  // namespace ql
