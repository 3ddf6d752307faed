// The places of product bases before 20 (a town with its department and country): read with their
// old layouts into a legacy memory table while such a base is read, so that the pupils'
// conversions turn them into towns (ConvertirEnVille). Never written.
#pragma once

#include "engine/base/Type_ChaineCourte30.h"
#include "engine/base/Type_ChaineCourte5.h"
#include "engine/tables/Xi.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte8Ansi.h"
#include "foundation/containers/MappingCardinalCardinal.h"

namespace ql {

class TXiDepartement;
class TXiPays;

struct TypeLieu {
  Cardinal Ident = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  String CodeCommuneInsee;
  String Libelle;
};
QL_RECORD(TypeLieu, Ident, NumeroDepartement, NumeroPays, CodeCommuneInsee, Libelle)

class TXiLieu : public TXiClientServeur<TypeLieu> {
  QL_CLASS(TXiLieu, TXiClientServeur<TypeLieu>)

 public:
  TXiLieu(TXiDepartement* ADepartements, TXiPays* APays);
  void DeclarerReferences() override;

  // The country and the town of a place: the town of the place's label in its department, created
  // through the town service when there is none (0 when that fails). An unknown place gives town
  // 0 and leaves the country as it was.
  void ConvertirEnVille(Cardinal AIdentLieu, TBaseXi* ATables, Cardinal& ANumeroPays, Cardinal& ANumeroVille);

 private:
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TIndexComparaison<TypeLieu>* IndexLibelle;  // U (Libelle)
  MappingCardinalCardinal::_TEMPLATE_MAPPING FVilles;  // place number -> town number
};

// Data versions below 11.
struct TypeNetLieuVERAvant11_0_0 {
  Cardinal Ident = 0;
  Cardinal IdentDepartement = 0;
  Cardinal IdentPays = 0;
  TypeChaineCourte30Ansi Libelle;
  TypeChaineCourte8Ansi CodeCommuneInsee;
};
QL_RECORD(TypeNetLieuVERAvant11_0_0, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)
QL_FORMAT_ALIGNE(TypeNetLieuVERAvant11_0_0, 52, QL_CHAMP_FORMAT(TypeNetLieuVERAvant11_0_0, Ident, 0, 4),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant11_0_0, IdentDepartement, 4, 4),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant11_0_0, IdentPays, 8, 4),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant11_0_0, Libelle, 12, 31),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant11_0_0, CodeCommuneInsee, 43, 9))

// Data versions 11 to below 12.
struct TypeNetLieuVERAvant12_0_0 {
  Cardinal Ident = 0;
  Cardinal IdentDepartement = 0;
  Cardinal IdentPays = 0;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte5 CodeCommuneInsee;
};
QL_RECORD(TypeNetLieuVERAvant12_0_0, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)
QL_FORMAT_ALIGNE(TypeNetLieuVERAvant12_0_0, 88, QL_CHAMP_FORMAT(TypeNetLieuVERAvant12_0_0, Ident, 0, 4),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant12_0_0, IdentDepartement, 4, 4),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant12_0_0, IdentPays, 8, 4),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant12_0_0, Libelle, 12, 62),
                 QL_CHAMP_FORMAT(TypeNetLieuVERAvant12_0_0, CodeCommuneInsee, 74, 12))

// Data versions 12 to below 20: serialised field by field.
struct TypeNetLieuVerAvantKelvra {
  Cardinal Ident = 0;
  Cardinal IdentDepartement = 0;
  Cardinal IdentPays = 0;
  String Libelle;
  String CodeCommuneInsee;
};
QL_RECORD(TypeNetLieuVerAvantKelvra, Ident, IdentDepartement, IdentPays, Libelle, CodeCommuneInsee)
QL_FORMAT_EMPAQUETE(TypeNetLieuVerAvantKelvra, 20, QL_CHAMP_FORMAT(TypeNetLieuVerAvantKelvra, Ident, 0, 4),
                    QL_CHAMP_FORMAT(TypeNetLieuVerAvantKelvra, IdentDepartement, 4, 4),
                    QL_CHAMP_FORMAT(TypeNetLieuVerAvantKelvra, IdentPays, 8, 4),
                    QL_CHAMP_FORMAT(TypeNetLieuVerAvantKelvra, Libelle, 12, 4),
                    QL_CHAMP_FORMAT(TypeNetLieuVerAvantKelvra, CodeCommuneInsee, 16, 4))

namespace NetTableVer_LieuAvantKelvra {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableVer_LieuAvantKelvra

struct TInstanciateurLieuVerAvantKelvra {
  // Product bases (kind 3) before 20 only: the legacy table is added to the tables (once), then
  // the table file declared; nil for any other base.
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
