#include "formats/tables/NetTableKel_Option.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Option.h"

namespace ql {

namespace NetTableKel_Option {

// Every layout holds the same four fields under the same names.
template <typename N>
using Conversion = Formats::TConversion<
    Formats::Copie<&N::Ident, &TypeOption::Ident>, Formats::Copie<&N::Option1, &TypeOption::Option1>,
    Formats::Copie<&N::Option2, &TypeOption::Option2>, Formats::Copie<&N::Option3, &TypeOption::Option3>>;

using ParentCourant = TNetXiDeclare<TypeOption, TypeNetOption, Conversion<TypeNetOption>>;
using ParentKelAvant2000 =
    TNetXiDeclareAncien<TypeOption, TypeNetOptionKelAvant2000, Conversion<TypeNetOptionKelAvant2000>>;
using ParentVERAvant11 =
    TNetXiDeclareAncien<TypeOption, TypeNetOptionVERAvant11_0_0, Conversion<TypeNetOptionVERAvant11_0_0>>;

}  // namespace NetTableKel_Option

QL_NET_TABLE(TNetOption, NetTableKel_Option::ParentCourant)
QL_NET_TABLE(TNetOptionKelAvant2000, NetTableKel_Option::ParentKelAvant2000)
QL_NET_TABLE(TNetOptionVERAvant11_0_0, NetTableKel_Option::ParentVERAvant11)

namespace NetTableKel_Option {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetOptionVERAvant11_0_0>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetOptionKelAvant2000>},
};

const Formats::TypeDeclarationFormat Declaration{u"OPTION", u".OPT", &TXiOption::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetOption>};

}  // namespace NetTableKel_Option

TNetXi* TInstanciateurOption::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Option::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurOption::Declaration() { return NetTableKel_Option::Declaration; }

void NetTableKel_Option::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurOption::Instancier);
}
void NetTableKel_Option::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
