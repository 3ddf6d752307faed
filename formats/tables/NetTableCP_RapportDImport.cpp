#include "formats/tables/NetTableCP_RapportDImport.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"

namespace ql {

namespace NetTableCP_RapportDImport {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetRapportDImport::Ident, &TypeRapportDImport::Ident>,
    Formats::Copie<&TypeNetRapportDImport::Libelle, &TypeRapportDImport::Libelle>,
    Formats::Copie<&TypeNetRapportDImport::Date, &TypeRapportDImport::Date>,
    Formats::Copie<&TypeNetRapportDImport::Createur, &TypeRapportDImport::Createur>,
    Formats::Reference<&TypeNetRapportDImport::IdentFichierExterne, &TypeRapportDImport::NumeroFichierExterne, TXiFichierExterne, Formats::TypeReference::Obligatoire>,
    Formats::Copie<&TypeNetRapportDImport::ProduitsUtilisateurs, &TypeRapportDImport::ProduitsUtilisateurs>>;
using ParentCourant = TNetXiDeclare<TypeRapportDImport, TypeNetRapportDImport, ConversionCourante, TNetXiCommunProduits>;

}  // namespace NetTableCP_RapportDImport

QL_NET_TABLE(TNetRapportDImport, NetTableCP_RapportDImport::ParentCourant)

namespace NetTableCP_RapportDImport {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}, {3, 20}, {4, 10}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"RAPPORTDIMPORT", u".RAI", &TXiRapportDImport::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetRapportDImport>, nullptr};

}  // namespace NetTableCP_RapportDImport

TNetXi* TInstanciateurRapportDImport::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableCP_RapportDImport::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurRapportDImport::Declaration() { return NetTableCP_RapportDImport::Declaration; }

void NetTableCP_RapportDImport::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurRapportDImport::Instancier);
}
void NetTableCP_RapportDImport::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
