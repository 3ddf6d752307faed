// File formats of the boarding regimes, and the three regimes a new base holds.
#pragma once

#include "engine/base/Type_ChaineCourte10.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "formats/toolkit/Type_ChaineCourte2.h"
#include "formats/toolkit/Type_ChaineCourte40.h"
#include "foundation/stores/Type_ChaineCourte50.h"
#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

struct TypeNetRegimeEleve {
  Cardinal Ident = 0;
  String LibelleCourt;
  String LibelleLong;
  TypeRepasEleve GenreRegime;
  ByteBool Internat;
  String CodeSconet;
};
QL_RECORD(TypeNetRegimeEleve, Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet)
QL_FORMAT_EMPAQUETE(TypeNetRegimeEleve, 18,
    QL_CHAMP_FORMAT(TypeNetRegimeEleve, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeEleve, LibelleCourt, 4, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeEleve, LibelleLong, 8, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeEleve, GenreRegime, 12, 1),
    QL_CHAMP_FORMAT(TypeNetRegimeEleve, Internat, 13, 1),
    QL_CHAMP_FORMAT(TypeNetRegimeEleve, CodeSconet, 14, 4))

#pragma pack(push, 1)
struct TypeNetRegimeEleveVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte50 LibelleLong;
  TypeRepasEleve GenreRegime;
  ByteBool Internat;
  TypeChaineCourte2 CodeSconet;
};
#pragma pack(pop)
QL_RECORD(TypeNetRegimeEleveVERAvant12_0_0, Ident, LibelleLong, GenreRegime, Internat, CodeSconet)
QL_FORMAT_EMPAQUETE(TypeNetRegimeEleveVERAvant12_0_0, 114,
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant12_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant12_0_0, LibelleLong, 4, 102),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant12_0_0, GenreRegime, 106, 1),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant12_0_0, Internat, 107, 1),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant12_0_0, CodeSconet, 108, 6))

struct TypeNetRegimeEleveVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourteAnsi<50> LibelleLong;  // String[50]
  TypeRepasEleve GenreRegime;
  ByteBool Internat;
  TypeChaineCourteAnsi<2> CodeSconet;  // String[2]
};
QL_RECORD(TypeNetRegimeEleveVERAvant11_0_0, Ident, LibelleLong, GenreRegime, Internat, CodeSconet)
QL_FORMAT_ALIGNE(TypeNetRegimeEleveVERAvant11_0_0, 60,
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant11_0_0, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant11_0_0, LibelleLong, 4, 51),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant11_0_0, GenreRegime, 55, 1),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant11_0_0, Internat, 56, 1),
    QL_CHAMP_FORMAT(TypeNetRegimeEleveVERAvant11_0_0, CodeSconet, 57, 3))

#pragma pack(push, 1)
struct TypeNetRegimeTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte2 CodeGEP;
};
#pragma pack(pop)
QL_RECORD(TypeNetRegimeTYMAvant1600, Ident, LibelleLong, LibelleCourt, CodeGEP)
QL_FORMAT_EMPAQUETE(TypeNetRegimeTYMAvant1600, 114,
    QL_CHAMP_FORMAT(TypeNetRegimeTYMAvant1600, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRegimeTYMAvant1600, LibelleLong, 4, 82),
    QL_CHAMP_FORMAT(TypeNetRegimeTYMAvant1600, LibelleCourt, 86, 22),
    QL_CHAMP_FORMAT(TypeNetRegimeTYMAvant1600, CodeGEP, 108, 6))

namespace NetTableKel_RegimeEleve {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_RegimeEleve

struct TInstanciateurRegimeEleve {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The three regimes of a new table (half-boarder, day pupil, boarder), found by long label or
// created through the service when the table was empty.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxRegimeEleve, TGestionnaireArticlesInitiauxKelvra)

 public:
  using TGestionnaireArticlesInitiauxKelvra::TGestionnaireArticlesInitiauxKelvra;
  void CreerArticlesParDefaut(Integer ANombreArticlesAvant) override;
};

}  // namespace ql
