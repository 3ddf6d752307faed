// File formats of the classes: the current layout and that of timetabling bases from 16 to
// before 20, and the empty class every base holds.
#pragma once

#include "engine/base/Type_ChaineCourte16.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "platform/rtl/DateTime.h"
#include "tables/tables/TableKel_Classe.h"

namespace ql {

struct TypeNetClasse {
  Cardinal Ident = 0;
  TypeOrigineCreationClasse OrigineCreation{};
  String Nom;
  Cardinal IdentCalendrier = 0;
  TypeGenreNotation GenreNotation{};
  Cardinal IdentNiveau = 0;
  Cardinal IdentProfPrincipal = 0;
  Cardinal IdentProfPrincipal2 = 0;
  ByteBool BulletinPersonnalise;
  ByteBool RelevePersonnalise;
  Cardinal IdentExamenScolaire = 0;
  Cardinal IdentFiliere = 0;
  String Infos;
  Cardinal Effectif = 0;
  Cardinal IdentDivisionGEP = 0;
  String NomDivisionGEP;
  Cardinal IdentEtablissementBase = 0;
  Integer Couleur = 0;
  Cardinal IdentContraintes = 0;
  TableauEnum<TypeDateSaisieOrientation, TDateTime> DatesSaisieOrientations;
  TableauEnum<TypePublierSaisieOrientation, ByteBool> PublierSaisieOrientations;
  ByteBool PublierBrevet;
  TDateTime DatePublierBrevet;
  ByteBool PublierCompetence;
  TDateTime DatePublierCompetence;
  Cardinal IdentMaquetteReleve = 0;
  String SuffixePourGroupe;
};
QL_RECORD(TypeNetClasse, Ident, OrigineCreation, Nom, IdentCalendrier, GenreNotation, IdentNiveau, IdentProfPrincipal,
          IdentProfPrincipal2, BulletinPersonnalise, RelevePersonnalise, IdentExamenScolaire, IdentFiliere, Infos,
          Effectif, IdentDivisionGEP, NomDivisionGEP, IdentEtablissementBase, Couleur, IdentContraintes,
          DatesSaisieOrientations, PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
          DatePublierCompetence, IdentMaquetteReleve, SuffixePourGroupe)
QL_FORMAT_EMPAQUETE(TypeNetClasse, 141,
    QL_CHAMP_FORMAT(TypeNetClasse, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetClasse, Nom, 5, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentCalendrier, 9, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, GenreNotation, 13, 1),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentNiveau, 14, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentProfPrincipal, 18, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentProfPrincipal2, 22, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, BulletinPersonnalise, 26, 1),
    QL_CHAMP_FORMAT(TypeNetClasse, RelevePersonnalise, 27, 1),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentExamenScolaire, 28, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentFiliere, 32, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, Infos, 36, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, Effectif, 40, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentDivisionGEP, 44, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, NomDivisionGEP, 48, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentEtablissementBase, 52, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, Couleur, 56, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentContraintes, 60, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, DatesSaisieOrientations, 64, 48),
    QL_CHAMP_FORMAT(TypeNetClasse, PublierSaisieOrientations, 112, 3),
    QL_CHAMP_FORMAT(TypeNetClasse, PublierBrevet, 115, 1),
    QL_CHAMP_FORMAT(TypeNetClasse, DatePublierBrevet, 116, 8),
    QL_CHAMP_FORMAT(TypeNetClasse, PublierCompetence, 124, 1),
    QL_CHAMP_FORMAT(TypeNetClasse, DatePublierCompetence, 125, 8),
    QL_CHAMP_FORMAT(TypeNetClasse, IdentMaquetteReleve, 133, 4),
    QL_CHAMP_FORMAT(TypeNetClasse, SuffixePourGroupe, 137, 4))

#pragma pack(push, 1)
struct TypeNetClasseTYMAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  TypeChaineCourte40 Infos;
  Cardinal Effectif = 0;
  Cardinal IdentCalendrier = 0;
  Cardinal IdentNiveau = 0;
  Cardinal IdentProfPrincipal = 0;
  Cardinal IdentProfPrincipal2 = 0;
  Cardinal IdentDivisionGEP = 0;
  TypeChaineCourte16 NomDivisionGEP;
  Cardinal IdentEtablissement = 0;
  Byte JoursConcernesDemiPension = 0;  // not read
  Integer Couleur = 0;
  Cardinal IdentContraintes = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetClasseTYMAvantKelvra, Ident, Nom, Infos, Effectif, IdentCalendrier, IdentNiveau, IdentProfPrincipal,
          IdentProfPrincipal2, IdentDivisionGEP, NomDivisionGEP, IdentEtablissement, JoursConcernesDemiPension, Couleur,
          IdentContraintes)
QL_FORMAT_EMPAQUETE(TypeNetClasseTYMAvantKelvra, 191,
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, Infos, 38, 82),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, Effectif, 120, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentCalendrier, 124, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentNiveau, 128, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentProfPrincipal, 132, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentProfPrincipal2, 136, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentDivisionGEP, 140, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, NomDivisionGEP, 144, 34),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentEtablissement, 178, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, JoursConcernesDemiPension, 182, 1),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, Couleur, 183, 4),
    QL_CHAMP_FORMAT(TypeNetClasseTYMAvantKelvra, IdentContraintes, 187, 4))

namespace NetTableKel_Classe {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Classe

struct TInstanciateurClasse {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The empty class: found by its origin, else by its empty name (then given the origin), else
// created through the class service; its number registered with the class table.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
};

}  // namespace ql
