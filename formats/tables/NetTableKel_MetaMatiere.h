// File formats of the subject groupings: the current layout, those of older family bases from the
// timetabling product and of product bases before the family format (older teacher grade files
// keep their order and display flag), and the 29 predefined groupings.
#pragma once

#include "engine/base/Type_ChaineCourte30.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "foundation/stores/Type_ChaineCourte50.h"
#include "tables/types/Type_OrigineCreationMetaMatiere.h"

namespace ql {

struct TypeNetMetaMatiere {
  Cardinal Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation{};
  String Libelle;
  String LibelleLong;
  Integer CouleurMeta = 0;
  Cardinal IdentPilierDeCompetence = 0;
};
QL_RECORD(TypeNetMetaMatiere, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, IdentPilierDeCompetence)
QL_FORMAT_EMPAQUETE(TypeNetMetaMatiere, 21,
    QL_CHAMP_FORMAT(TypeNetMetaMatiere, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiere, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetMetaMatiere, Libelle, 5, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiere, LibelleLong, 9, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiere, CouleurMeta, 13, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiere, IdentPilierDeCompetence, 17, 4))

#pragma pack(push, 1)
struct TypeNetMetaMatiereVerAvant2000 {
  Cardinal Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation{};
  TypeChaineCourte30 Libelle;
  TypeChaineCourte50 LibelleLong;
  Integer CouleurMeta = 0;
  Cardinal IdentPilierDeCompetence = 0;
};
struct TypeNetMetaMatiereTYMAvant20_0_0 {
  Cardinal Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation{};
  TypeChaineCourte30 Libelle;
  TypeChaineCourte50 LibelleLong;
  Integer CouleurMeta = 0;
};
struct TypeNetMetaMatiereVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte50 LibelleLong;
  ByteBool Supprimable;
  Integer CouleurMeta = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetMetaMatiereVerAvant2000, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta, IdentPilierDeCompetence)
QL_FORMAT_EMPAQUETE(TypeNetMetaMatiereVerAvant2000, 177,
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVerAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVerAvant2000, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVerAvant2000, Libelle, 5, 62),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVerAvant2000, LibelleLong, 67, 102),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVerAvant2000, CouleurMeta, 169, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVerAvant2000, IdentPilierDeCompetence, 173, 4))
QL_RECORD(TypeNetMetaMatiereTYMAvant20_0_0, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta)
QL_FORMAT_EMPAQUETE(TypeNetMetaMatiereTYMAvant20_0_0, 173,
    QL_CHAMP_FORMAT(TypeNetMetaMatiereTYMAvant20_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereTYMAvant20_0_0, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereTYMAvant20_0_0, Libelle, 5, 62),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereTYMAvant20_0_0, LibelleLong, 67, 102),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereTYMAvant20_0_0, CouleurMeta, 169, 4))
QL_RECORD(TypeNetMetaMatiereVERAvant12_0_0, Ident, Libelle, LibelleLong, Supprimable, CouleurMeta)
QL_FORMAT_EMPAQUETE(TypeNetMetaMatiereVERAvant12_0_0, 173,
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant12_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant12_0_0, Libelle, 4, 62),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant12_0_0, LibelleLong, 66, 102),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant12_0_0, Supprimable, 168, 1),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant12_0_0, CouleurMeta, 169, 4))

struct TypeNetMetaMatiereVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte30Ansi Libelle;
  TypeChaineCourte50Ansi LibelleLong;
  ByteBool Supprimable;
  Integer CouleurMeta = 0;
};
QL_RECORD(TypeNetMetaMatiereVERAvant11_0_0, Ident, Libelle, LibelleLong, Supprimable, CouleurMeta)
QL_FORMAT_ALIGNE(TypeNetMetaMatiereVERAvant11_0_0, 92,
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant11_0_0, Libelle, 4, 31),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant11_0_0, LibelleLong, 35, 51),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant11_0_0, Supprimable, 86, 1),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereVERAvant11_0_0, CouleurMeta, 88, 4))

struct TypeNetMetaMatiereQuillaryVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte30Ansi Libelle;
  TypeChaineCourte50Ansi LibelleLong;
  ByteBool Supprimable;
  Integer CouleurMeta = 0;
  Cardinal Ordre = 0;
  ByteBool EstAffichee;
};
QL_RECORD(TypeNetMetaMatiereQuillaryVERAvant11_0_0, Ident, Libelle, LibelleLong, Supprimable, CouleurMeta, Ordre,
          EstAffichee)
QL_FORMAT_ALIGNE(TypeNetMetaMatiereQuillaryVERAvant11_0_0, 100,
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, Libelle, 4, 31),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, LibelleLong, 35, 51),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, Supprimable, 86, 1),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, CouleurMeta, 88, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, Ordre, 92, 4),
    QL_CHAMP_FORMAT(TypeNetMetaMatiereQuillaryVERAvant11_0_0, EstAffichee, 96, 1))

namespace NetTableKel_MetaMatiere {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
// The origin an older base's grouping gets: a predefined one only when it could be deleted and
// its label (case ignored) is a predefined grouping's.
TypeOrigineCreationMetaMatiere OrigineDepuisLibelle(const String& ALibelle, bool ASupprimable);
}  // namespace NetTableKel_MetaMatiere

struct TInstanciateurMetaMatiere {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The 29 predefined groupings: found by origin, else by label (then given the origin), else
// created through the grouping service under their competence pillar.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesPredefinis(bool ASansCreation) override;
};

}  // namespace ql
