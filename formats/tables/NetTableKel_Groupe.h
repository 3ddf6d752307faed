// File formats of the pupil groups: the current layout and those of family bases before 21,
// timetabling bases, product bases before the family format and older teacher grade files, and
// the reserved group with an empty name.
#pragma once

#include "engine/base/Type_ChaineCourte16.h"
#include "engine/base/Type_ChaineCourte8.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte16Ansi.h"
#include "tables/types/Type_GenreNotation.h"
#include "tables/types/Type_OrigineCreationGroupe.h"

namespace ql {

struct TypeNetGroupe {
  Cardinal Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation{};
  String NomTYM;
  String NomVERDANE;
  ByteBool CreeDansTYM;
  Cardinal Effectif = 0;
  ByteBool CreeParRepartition;
  Cardinal IdentNiveau = 0;
  Cardinal IdentContrat = 0;
  TypeGenreNotation GenreNotation{};
  Cardinal IdentGroupeGEP = 0;
  String NomGroupeGEP;
  ByteBool MAJAutoDepuisTYM;
};
QL_RECORD(TypeNetGroupe, Ident, OrigineCreation, NomTYM, NomVERDANE, CreeDansTYM, Effectif, CreeParRepartition,
          IdentNiveau, IdentContrat, GenreNotation, IdentGroupeGEP, NomGroupeGEP, MAJAutoDepuisTYM)
QL_FORMAT_EMPAQUETE(TypeNetGroupe, 37,
    QL_CHAMP_FORMAT(TypeNetGroupe, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetGroupe, NomTYM, 5, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, NomVERDANE, 9, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, CreeDansTYM, 13, 1),
    QL_CHAMP_FORMAT(TypeNetGroupe, Effectif, 14, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, CreeParRepartition, 18, 1),
    QL_CHAMP_FORMAT(TypeNetGroupe, IdentNiveau, 19, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, IdentContrat, 23, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, GenreNotation, 27, 1),
    QL_CHAMP_FORMAT(TypeNetGroupe, IdentGroupeGEP, 28, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, NomGroupeGEP, 32, 4),
    QL_CHAMP_FORMAT(TypeNetGroupe, MAJAutoDepuisTYM, 36, 1))

struct TypeNetGroupeAvant21 {
  Cardinal Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation{};
  String NomTYM;
  String NomVERDANE;
  ByteBool CreeDansTYM;
  Cardinal Effectif = 0;
  ByteBool CreeParRepartition;
  Cardinal IdentNiveau = 0;
  Cardinal IdentContrat = 0;
  TypeGenreNotation GenreNotation{};
  Cardinal IdentGroupeGEP = 0;
  String NomGroupeGEP;
};
QL_RECORD(TypeNetGroupeAvant21, Ident, OrigineCreation, NomTYM, NomVERDANE, CreeDansTYM, Effectif, CreeParRepartition,
          IdentNiveau, IdentContrat, GenreNotation, IdentGroupeGEP, NomGroupeGEP)
QL_FORMAT_EMPAQUETE(TypeNetGroupeAvant21, 36,
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, OrigineCreation, 4, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, NomTYM, 5, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, NomVERDANE, 9, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, CreeDansTYM, 13, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, Effectif, 14, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, CreeParRepartition, 18, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, IdentNiveau, 19, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, IdentContrat, 23, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, GenreNotation, 27, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, IdentGroupeGEP, 28, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeAvant21, NomGroupeGEP, 32, 4))

#pragma pack(push, 1)
struct TypeNetGroupeTYMAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  Cardinal Effectif = 0;
  ByteBool CreeParRepartition;
  Cardinal IdentNiveau = 0;
  Cardinal IdentGroupeGEP = 0;
  TypeChaineCourte16 NomGroupeGEP;
  Cardinal IdentContrat = 0;
  TypeChaineCourte16 NomVERDANE;
};
struct TypeNetGroupeVERAvantKelvra {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  TypeChaineCourte8 NomSCONET;
  TypeGenreNotation GenreNotation{};
};
struct TypeNetGroupeVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  TypeGenreNotation GenreNotation{};
};
#pragma pack(pop)
QL_RECORD(TypeNetGroupeTYMAvantKelvra, Ident, Nom, Effectif, CreeParRepartition, IdentNiveau, IdentGroupeGEP,
          NomGroupeGEP, IdentContrat, NomVERDANE)
QL_FORMAT_EMPAQUETE(TypeNetGroupeTYMAvantKelvra, 123,
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, Effectif, 38, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, CreeParRepartition, 42, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, IdentNiveau, 43, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, IdentGroupeGEP, 47, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, NomGroupeGEP, 51, 34),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, IdentContrat, 85, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeTYMAvantKelvra, NomVERDANE, 89, 34))
QL_RECORD(TypeNetGroupeVERAvantKelvra, Ident, Nom, NomSCONET, GenreNotation)
QL_FORMAT_EMPAQUETE(TypeNetGroupeVERAvantKelvra, 57,
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvantKelvra, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvantKelvra, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvantKelvra, NomSCONET, 38, 18),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvantKelvra, GenreNotation, 56, 1))
QL_RECORD(TypeNetGroupeVERAvant12_0_0, Ident, Nom, GenreNotation)
QL_FORMAT_EMPAQUETE(TypeNetGroupeVERAvant12_0_0, 39,
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvant12_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvant12_0_0, Nom, 4, 34),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvant12_0_0, GenreNotation, 38, 1))

struct TypeNetGroupeVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte16Ansi Nom;
  TypeGenreNotation GenreNotation{};
};
QL_RECORD(TypeNetGroupeVERAvant11_0_0, Ident, Nom, GenreNotation)
QL_FORMAT_ALIGNE(TypeNetGroupeVERAvant11_0_0, 24,
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvant11_0_0, Nom, 4, 17),
    QL_CHAMP_FORMAT(TypeNetGroupeVERAvant11_0_0, GenreNotation, 21, 1))

struct TypeNetGroupeQuillaryVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte16Ansi Nom;
  ByteBool EstExtrait;
  ByteBool Visible;
  TypeGenreNotation GenreNotation{};
};
QL_RECORD(TypeNetGroupeQuillaryVERAvant11_0_0, Ident, Nom, EstExtrait, Visible, GenreNotation)
QL_FORMAT_ALIGNE(TypeNetGroupeQuillaryVERAvant11_0_0, 24,
    QL_CHAMP_FORMAT(TypeNetGroupeQuillaryVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetGroupeQuillaryVERAvant11_0_0, Nom, 4, 17),
    QL_CHAMP_FORMAT(TypeNetGroupeQuillaryVERAvant11_0_0, EstExtrait, 21, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeQuillaryVERAvant11_0_0, Visible, 22, 1),
    QL_CHAMP_FORMAT(TypeNetGroupeQuillaryVERAvant11_0_0, GenreNotation, 23, 1))

namespace NetTableKel_Groupe {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Groupe

struct TInstanciateurGroupe {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The reserved group with an empty name: found by origin, else by an empty name (then made the
// reserved group), else created through the group service; its number kept by the group table.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxGroupe, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesReserves(bool ASansCreation) override;
};

}  // namespace ql
