#include "formats/tables/NetTableKel_AlignementMatierePrevisionnel.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {

namespace NetTableKel_AlignementMatierePrevisionnel {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetAlignementMatierePrevisionnel::Ident, &TypeAlignementMatierePrevisionnel::Ident>,
    Formats::Reference<&TypeNetAlignementMatierePrevisionnel::IdentMatiere, &TypeAlignementMatierePrevisionnel::NumeroMatiere, TXiMatiere, Formats::TypeReference::Obligatoire>,
    Formats::Reference<&TypeNetAlignementMatierePrevisionnel::IdentAlignementPrevisionnel, &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev, TXiAlignementPrevisionnel, Formats::TypeReference::Obligatoire>>;
using ParentCourant = TNetXiDeclare<TypeAlignementMatierePrevisionnel, TypeNetAlignementMatierePrevisionnel, ConversionCourante, TNetXiKel>;

}  // namespace NetTableKel_AlignementMatierePrevisionnel

QL_NET_TABLE(TNetAlignementMatierePrevisionnel, NetTableKel_AlignementMatierePrevisionnel::ParentCourant)

namespace NetTableKel_AlignementMatierePrevisionnel {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 20}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"ALIGNEMENTMATIEREPREVISIONNEL", u"", &TXiAlignementMatierePrevisionnel::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetAlignementMatierePrevisionnel>, nullptr};

}  // namespace NetTableKel_AlignementMatierePrevisionnel

TNetXi* TInstanciateurAlignementMatierePrevisionnel::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AlignementMatierePrevisionnel::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAlignementMatierePrevisionnel::Declaration() { return NetTableKel_AlignementMatierePrevisionnel::Declaration; }

void NetTableKel_AlignementMatierePrevisionnel::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAlignementMatierePrevisionnel::Instancier);
}
void NetTableKel_AlignementMatierePrevisionnel::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
