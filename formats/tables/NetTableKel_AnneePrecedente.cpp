#include "formats/tables/NetTableKel_AnneePrecedente.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_AnneePrecedente.h"

namespace ql {

namespace NetTableKel_AnneePrecedente {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetAnneePrecedente::Ident, &TypeAnneePrecedente::Ident>,
    Formats::Copie<&TypeNetAnneePrecedente::Libelle, &TypeAnneePrecedente::Libelle>,
    Formats::Copie<&TypeNetAnneePrecedente::PremiereDate, &TypeAnneePrecedente::PremiereDate>,
    Formats::Copie<&TypeNetAnneePrecedente::DerniereDate, &TypeAnneePrecedente::DerniereDate>>;
using ParentCourant = TNetXiDeclare<TypeAnneePrecedente, TypeNetAnneePrecedente, ConversionCourante, TNetXiKel>;

}  // namespace NetTableKel_AnneePrecedente

QL_NET_TABLE(TNetAnneePrecedente, NetTableKel_AnneePrecedente::ParentCourant)

namespace NetTableKel_AnneePrecedente {

constexpr Formats::TypeVersionMinimale Minimums[] = {{Formats::TousGenres, 20}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"ANNEEPRECEDENTE", u"", &TXiAnneePrecedente::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetAnneePrecedente>, nullptr};

}  // namespace NetTableKel_AnneePrecedente

TNetXi* TInstanciateurAnneePrecedente::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AnneePrecedente::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAnneePrecedente::Declaration() { return NetTableKel_AnneePrecedente::Declaration; }

void NetTableKel_AnneePrecedente::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAnneePrecedente::Instancier);
}
void NetTableKel_AnneePrecedente::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
