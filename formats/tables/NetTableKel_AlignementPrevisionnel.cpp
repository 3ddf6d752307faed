#include "formats/tables/NetTableKel_AlignementPrevisionnel.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {

namespace NetTableKel_AlignementPrevisionnel {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetAlignementPrevisionnel::Ident, &TypeAlignementPrevisionnel::Ident>,
    Formats::Reference<&TypeNetAlignementPrevisionnel::IdentMatiere, &TypeAlignementPrevisionnel::NumeroMatiere, TXiMatiere, Formats::TypeReference::Obligatoire>,
    Formats::Copie<&TypeNetAlignementPrevisionnel::Couleur, &TypeAlignementPrevisionnel::Couleur>>;
using ParentCourant = TNetXiDeclare<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel, ConversionCourante, TNetXiKel>;

}  // namespace NetTableKel_AlignementPrevisionnel

QL_NET_TABLE(TNetAlignementPrevisionnel, NetTableKel_AlignementPrevisionnel::ParentCourant)

namespace NetTableKel_AlignementPrevisionnel {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 20}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"ALIGNEMENTPREVISIONNEL", u"", &TXiAlignementPrevisionnel::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetAlignementPrevisionnel>, nullptr};

}  // namespace NetTableKel_AlignementPrevisionnel

TNetXi* TInstanciateurAlignementPrevisionnel::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AlignementPrevisionnel::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAlignementPrevisionnel::Declaration() { return NetTableKel_AlignementPrevisionnel::Declaration; }

void NetTableKel_AlignementPrevisionnel::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAlignementPrevisionnel::Instancier);
}
void NetTableKel_AlignementPrevisionnel::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
