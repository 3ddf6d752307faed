// File format of the import reports (a table shared with the maker's other products).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

struct TypeNetRapportDImport {
  Cardinal Ident = 0;
  String Libelle;
  TDateTime Date;
  Cardinal Createur = 0;
  Cardinal IdentFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
QL_RECORD(TypeNetRapportDImport, Ident, Libelle, Date, Createur, IdentFichierExterne, ProduitsUtilisateurs)
QL_FORMAT_EMPAQUETE(TypeNetRapportDImport, 25,
    QL_CHAMP_FORMAT(TypeNetRapportDImport, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetRapportDImport, Libelle, 4, 4),
    QL_CHAMP_FORMAT(TypeNetRapportDImport, Date, 8, 8),
    QL_CHAMP_FORMAT(TypeNetRapportDImport, Createur, 16, 4),
    QL_CHAMP_FORMAT(TypeNetRapportDImport, IdentFichierExterne, 20, 4),
    QL_CHAMP_FORMAT(TypeNetRapportDImport, ProduitsUtilisateurs, 24, 1))

namespace NetTableCP_RapportDImport {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableCP_RapportDImport

struct TInstanciateurRapportDImport {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
