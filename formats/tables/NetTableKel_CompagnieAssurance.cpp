#include "formats/tables/NetTableKel_CompagnieAssurance.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"

namespace ql {

namespace NetTableKel_CompagnieAssurance {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetCompagnieAssurance::Ident, &TypeCompagnieAssurance::Ident>,
    Formats::Copie<&TypeNetCompagnieAssurance::Nom, &TypeCompagnieAssurance::Nom>>;
using ParentCourant = TNetXiDeclare<TypeCompagnieAssurance, TypeNetCompagnieAssurance, ConversionCourante, TNetXiKel>;

}  // namespace NetTableKel_CompagnieAssurance

QL_NET_TABLE(TNetCompagnieAssurance, NetTableKel_CompagnieAssurance::ParentCourant)

namespace NetTableKel_CompagnieAssurance {

constexpr Formats::TypeVersionMinimale Minimums[] = {{Formats::TousGenres, 20}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"COMPAGNIEASSURANCE", u"", &TXiCompagnieAssurance::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetCompagnieAssurance>, nullptr};

}  // namespace NetTableKel_CompagnieAssurance

TNetXi* TInstanciateurCompagnieAssurance::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_CompagnieAssurance::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurCompagnieAssurance::Declaration() { return NetTableKel_CompagnieAssurance::Declaration; }

void NetTableKel_CompagnieAssurance::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurCompagnieAssurance::Instancier);
}
void NetTableKel_CompagnieAssurance::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
