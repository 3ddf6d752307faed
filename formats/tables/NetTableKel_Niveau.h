// File formats of the school levels: the current layout and those of older product, timetabling
// and family bases, and the seven predefined levels every base holds.
#pragma once

#include "engine/base/Type_ChaineCourte10.h"
#include "engine/base/Type_ChaineCourte255.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte10Ansi.h"
#include "tables/types/Type_OptionsDecisionOrientation.h"
#include "tables/types/Type_OptionsDemandeFamille.h"
#include "tables/types/Type_OrigineCreationNiveau.h"

namespace ql {

struct TypeNetNiveau {
  Cardinal Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation{};
  String Libelle;
  String TexteInformatif;
  ByteBool PublierTexteInformatif;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  Integer NombreMaxDemandeFamille = 0;
};
QL_RECORD(TypeNetNiveau, Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif,
          OptionsDemandeFamille, OptionsDecisionOrientation, NombreMaxDemandeFamille)
QL_FORMAT_EMPAQUETE(TypeNetNiveau, 20,
    QL_CHAMP_FORMAT(TypeNetNiveau, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNiveau, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetNiveau, Libelle, 5, 4),
    QL_CHAMP_FORMAT(TypeNetNiveau, TexteInformatif, 9, 4),
    QL_CHAMP_FORMAT(TypeNetNiveau, PublierTexteInformatif, 13, 1),
    QL_CHAMP_FORMAT(TypeNetNiveau, OptionsDemandeFamille, 14, 1),
    QL_CHAMP_FORMAT(TypeNetNiveau, OptionsDecisionOrientation, 15, 1),
    QL_CHAMP_FORMAT(TypeNetNiveau, NombreMaxDemandeFamille, 16, 4))

struct TypeNetNiveauKelvraAvant21_0_0 {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal OrigineCreation = 0;  // the enumeration as a 32-bit value
  String TexteInformatif;
  ByteBool PublierTexteInformatif;
};
QL_RECORD(TypeNetNiveauKelvraAvant21_0_0, Ident, Libelle, OrigineCreation, TexteInformatif, PublierTexteInformatif)
QL_FORMAT_EMPAQUETE(TypeNetNiveauKelvraAvant21_0_0, 17,
    QL_CHAMP_FORMAT(TypeNetNiveauKelvraAvant21_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauKelvraAvant21_0_0, Libelle, 4, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauKelvraAvant21_0_0, OrigineCreation, 8, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauKelvraAvant21_0_0, TexteInformatif, 12, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauKelvraAvant21_0_0, PublierTexteInformatif, 16, 1))

#pragma pack(push, 1)
struct TypeNetNiveauVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte10 Libelle;
  ByteBool Modifiable;
  TypeChaineCourte255 TexteInformatif;
  ByteBool PublierTexteInformatif;
};
#pragma pack(pop)
QL_RECORD(TypeNetNiveauVERAvant12_0_0, Ident, Libelle, Modifiable, TexteInformatif, PublierTexteInformatif)
QL_FORMAT_EMPAQUETE(TypeNetNiveauVERAvant12_0_0, 540,
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant12_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant12_0_0, Libelle, 4, 22),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant12_0_0, Modifiable, 26, 1),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant12_0_0, TexteInformatif, 27, 512),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant12_0_0, PublierTexteInformatif, 539, 1))

struct TypeNetNiveauVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte10Ansi Libelle;
  ByteBool Modifiable;
  TypeChaineCourte255Ansi TexteInformatif;
  ByteBool PublierTexteInformatif;
};
QL_RECORD(TypeNetNiveauVERAvant11_0_0, Ident, Libelle, Modifiable, TexteInformatif, PublierTexteInformatif)
QL_FORMAT_ALIGNE(TypeNetNiveauVERAvant11_0_0, 276,
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant11_0_0, Libelle, 4, 11),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant11_0_0, Modifiable, 15, 1),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant11_0_0, TexteInformatif, 16, 256),
    QL_CHAMP_FORMAT(TypeNetNiveauVERAvant11_0_0, PublierTexteInformatif, 272, 1))

#pragma pack(push, 1)
struct TypeNetNiveauTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte10 Libelle;
};
#pragma pack(pop)
QL_RECORD(TypeNetNiveauTYMAvant1600, Ident, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetNiveauTYMAvant1600, 26,
    QL_CHAMP_FORMAT(TypeNetNiveauTYMAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetNiveauTYMAvant1600, Libelle, 4, 22))

namespace NetTableKel_Niveau {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
// The origin an older base's level gets from its label ("2ND", not "2NDE"; case ignored).
TypeOrigineCreationNiveau OrigineDepuisLibelle(const String& ALibelle);
}  // namespace NetTableKel_Niveau

struct TInstanciateurNiveau {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The seven predefined levels, found by origin, else by label (then given the origin), else
// created through the level service; their numbers registered with the level table.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesPredefinis(bool ASansCreation) override;
};

}  // namespace ql
