// File formats of the civilities: the current layout and those of older product and timetabling
// bases, and the four predefined civilities every base holds.
#pragma once

#include "engine/base/Type_ChaineCourte5.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"
#include "foundation/stores/Type_ChaineCourte20.h"
#include "formats/toolkit/Type_ChaineCourte23.h"

namespace ql {

struct TypeNetCivilite {
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;  // the enumeration as a 32-bit value
  String Nom;
};
QL_RECORD(TypeNetCivilite, Ident, OrigineCreation, Nom)
QL_FORMAT_EMPAQUETE(TypeNetCivilite, 12, QL_CHAMP_FORMAT(TypeNetCivilite, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetCivilite, OrigineCreation, 4, 4),
                    QL_CHAMP_FORMAT(TypeNetCivilite, Nom, 8, 4))

#pragma pack(push, 1)
struct TypeNetCiviliteVERAvant12_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte20 Nom;
};
#pragma pack(pop)
QL_RECORD(TypeNetCiviliteVERAvant12_0_0, Ident, Nom)
QL_FORMAT_EMPAQUETE(TypeNetCiviliteVERAvant12_0_0, 46, QL_CHAMP_FORMAT(TypeNetCiviliteVERAvant12_0_0, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetCiviliteVERAvant12_0_0, Nom, 4, 42))

struct TypeNetCiviliteVERAvant11_0_0 {
  Cardinal Ident = 0;
  TypeChaineCourte23Ansi Nom;
};
QL_RECORD(TypeNetCiviliteVERAvant11_0_0, Ident, Nom)
QL_FORMAT_ALIGNE(TypeNetCiviliteVERAvant11_0_0, 28, QL_CHAMP_FORMAT(TypeNetCiviliteVERAvant11_0_0, Ident, 0, 4),
                 QL_CHAMP_FORMAT(TypeNetCiviliteVERAvant11_0_0, Nom, 4, 24))

struct TypeNetCiviliteTYMAvant1600 {
  Cardinal Ident = 0;
  TypeChaineCourte5 Libelle;
};
QL_RECORD(TypeNetCiviliteTYMAvant1600, Ident, Libelle)
QL_FORMAT_EMPAQUETE(TypeNetCiviliteTYMAvant1600, 16, QL_CHAMP_FORMAT(TypeNetCiviliteTYMAvant1600, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetCiviliteTYMAvant1600, Libelle, 4, 12))

namespace NetTableKel_Civilite {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Civilite

struct TInstanciateurCivilite {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

// The four predefined civilities, found by origin, else by name (then given the origin), else
// created through the civility service. `ARenommer`: the found "M. et Mme" takes that name again
// (an old timetabling base wrote "M,Mme").
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxKelvra {
  QL_CLASS(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxKelvra)

 public:
  TGestionnaireArticlesInitiauxCivilite(TBaseXiKel* ABaseXi, bool ARenommer)
      : TGestionnaireArticlesInitiauxKelvra(ABaseXi), FRenommer(ARenommer) {}
  void CreerArticlesPredefinis(bool ASansCreation) override;

 private:
  bool FRenommer;
};

}  // namespace ql
