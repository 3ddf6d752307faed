// File formats of the subjects: the current layout (read and written) and the timetabling bases'
// layouts; the manager of the reserved subject (empty label and code).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "engine/base/Type_ChaineCourte30.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte6.h"

namespace ql {

// The fields both layouts share, in order.
#define QL_CHAMPS_NET_MATIERE        \
  Cardinal Ident = 0;                \
  String Code;                       \
  String Libelle;                    \
  String LibelleLong;                \
  Integer CouleurMatiere = 0;        \
  Cardinal EffectifParGroupe = 0;    \
  Cardinal IdentMetaMatiere = 0;     \
  Cardinal IdentDiscipline = 0;
#define QL_POSITIONS_NET_MATIERE(T)                                                                        \
  QL_CHAMP_FORMAT(T, Ident, 0, 4), QL_CHAMP_FORMAT(T, Code, 4, 4), QL_CHAMP_FORMAT(T, Libelle, 8, 4),        \
      QL_CHAMP_FORMAT(T, LibelleLong, 12, 4), QL_CHAMP_FORMAT(T, CouleurMatiere, 16, 4),                     \
      QL_CHAMP_FORMAT(T, EffectifParGroupe, 20, 4), QL_CHAMP_FORMAT(T, IdentMetaMatiere, 24, 4),             \
      QL_CHAMP_FORMAT(T, IdentDiscipline, 28, 4)

struct TypeNetMatiere {
  QL_CHAMPS_NET_MATIERE
  ByteBool EstSpecialite;
  ByteBool EstLVE;
};
QL_RECORD(TypeNetMatiere, Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe, IdentMetaMatiere,
          IdentDiscipline, EstSpecialite, EstLVE)
QL_FORMAT_EMPAQUETE(TypeNetMatiere, 34, QL_POSITIONS_NET_MATIERE(TypeNetMatiere),
                    QL_CHAMP_FORMAT(TypeNetMatiere, EstSpecialite, 32, 1), QL_CHAMP_FORMAT(TypeNetMatiere, EstLVE, 33, 1))

struct TypeNetMatiereTYMAvant2000 {
  QL_CHAMPS_NET_MATIERE
};
QL_RECORD(TypeNetMatiereTYMAvant2000, Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
          IdentMetaMatiere, IdentDiscipline)
QL_FORMAT_EMPAQUETE(TypeNetMatiereTYMAvant2000, 32, QL_POSITIONS_NET_MATIERE(TypeNetMatiereTYMAvant2000))

#pragma pack(push, 1)
struct TypeNetMatiereTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte6 Code;
  TypeChaineCourte30 Libelle;
  Integer CouleurMatiere = 0;
  Cardinal MaxHeures = 0;
  Cardinal IdentDiscipline = 0;
  Cardinal EffectifParGroupe = 0;
  ByteBool EstPonderee;
};
#pragma pack(pop)
QL_RECORD(TypeNetMatiereTYMAvant1600, Ident, Code, Libelle, CouleurMatiere, MaxHeures, IdentDiscipline,
          EffectifParGroupe, EstPonderee)
QL_FORMAT_EMPAQUETE(TypeNetMatiereTYMAvant1600, 97, QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, Code, 4, 14),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, Libelle, 18, 62),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, CouleurMatiere, 80, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, MaxHeures, 84, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, IdentDiscipline, 88, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, EffectifParGroupe, 92, 4),
                    QL_CHAMP_FORMAT(TypeNetMatiereTYMAvant1600, EstPonderee, 96, 1))

#undef QL_CHAMPS_NET_MATIERE
#undef QL_POSITIONS_NET_MATIERE

namespace NetTableKel_Matiere {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Matiere

struct TInstanciateurMatiere {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The reserved subject (empty label and code): found by its label and code, else created through
// the subject service, light grey; its number (0 when neither) kept by the subject table.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
};

}  // namespace ql
