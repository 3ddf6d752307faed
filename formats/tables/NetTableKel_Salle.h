// File formats of the rooms, and the reserved room (the room with an empty name) every base holds.
#pragma once

#include "engine/base/Type_ChaineCourte60.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte15.h"
#include "formats/toolkit/Type_ChaineCourte40.h"

namespace ql {

struct TypeNetSalle {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal IdentSite = 0;
  Cardinal IdentSalleGEP = 0;
  String Infos;
  String EmailResponsable;
};
QL_RECORD(TypeNetSalle, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP, Infos, EmailResponsable)
QL_FORMAT_EMPAQUETE(TypeNetSalle, 32,
    QL_CHAMP_FORMAT(TypeNetSalle, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, Nom, 4, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, NombreDOccurences, 8, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, Capacite, 12, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, IdentSite, 16, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, IdentSalleGEP, 20, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, Infos, 24, 4),
    QL_CHAMP_FORMAT(TypeNetSalle, EmailResponsable, 28, 4))

struct TypeNetSalleTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte15 Nom;
  Cardinal NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal IdentSite = 0;
  Cardinal IdentSalleGEP = 0;
  TypeChaineCourte40 Infos;
  TypeChaineCourte60 EmailResponsable;
};
QL_RECORD(TypeNetSalleTYMAvant1600, Ident, Nom, NombreDOccurences, Capacite, IdentSite, IdentSalleGEP, Infos, EmailResponsable)
QL_FORMAT_EMPAQUETE(TypeNetSalleTYMAvant1600, 256,
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, Nom, 4, 32),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, NombreDOccurences, 36, 4),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, Capacite, 40, 4),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, IdentSite, 44, 4),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, IdentSalleGEP, 48, 4),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, Infos, 52, 82),
    QL_CHAMP_FORMAT(TypeNetSalleTYMAvant1600, EmailResponsable, 134, 122))

namespace NetTableKel_Salle {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Salle

struct TInstanciateurSalle {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The reserved room: the room with an empty name, found or created through the room service;
// its number (0 when neither) becomes the rooms table's reserved room.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
};

}  // namespace ql
