#include "formats/tables/NetTableKel_AHE.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_AHE.h"

namespace ql {

namespace NetTableKel_AHE {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetAHE::Ident, &TypeAHE::Ident>,
    Formats::Copie<&TypeNetAHE::Code, &TypeAHE::Code>,
    Formats::Copie<&TypeNetAHE::Libelle, &TypeAHE::Libelle>,
    Formats::Copie<&TypeNetAHE::LibelleLong, &TypeAHE::LibelleLong>,
    Formats::Copie<&TypeNetAHE::Genre, &TypeAHE::Genre>,
    Formats::Copie<&TypeNetAHE::DepuisGEP, &TypeAHE::DepuisGEP>>;
using ParentCourant = TNetXiDeclare<TypeAHE, TypeNetAHE, ConversionCourante, TNetXiKel>;

using ConversionKELAvant20_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetAHEKELAvant20_0_0::Ident, &TypeAHE::Ident>,
    Formats::Copie<&TypeNetAHEKELAvant20_0_0::Code, &TypeAHE::Code>,
    Formats::Copie<&TypeNetAHEKELAvant20_0_0::Libelle, &TypeAHE::Libelle>,
    Formats::Copie<&TypeNetAHEKELAvant20_0_0::LibelleLong, &TypeAHE::LibelleLong>,
    Formats::Copie<&TypeNetAHEKELAvant20_0_0::Genre, &TypeAHE::Genre>,
    Formats::Copie<&TypeNetAHEKELAvant20_0_0::DepuisGEP, &TypeAHE::DepuisGEP>>;
using ParentKELAvant20_0_0 = TNetXiDeclareAncien<TypeAHE, TypeNetAHEKELAvant20_0_0, ConversionKELAvant20_0_0, TNetXiKel>;

}  // namespace NetTableKel_AHE

QL_NET_TABLE(TNetAHE, NetTableKel_AHE::ParentCourant)
QL_NET_TABLE(TNetAHEKELAvant20_0_0, NetTableKel_AHE::ParentKELAvant20_0_0)

namespace NetTableKel_AHE {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetAHEKELAvant20_0_0>},
};
const Formats::TypeDeclarationFormat Declaration{u"AHE", u"", &TXiAHE::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetAHE>, nullptr};

}  // namespace NetTableKel_AHE

TNetXi* TInstanciateurAHE::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AHE::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAHE::Declaration() { return NetTableKel_AHE::Declaration; }

void NetTableKel_AHE::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAHE::Instancier);
}
void NetTableKel_AHE::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
