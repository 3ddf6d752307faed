#include "formats/tables/NetTableKel_SalleGEP.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_SalleGEP.h"

namespace ql {

namespace NetTableKel_SalleGEP {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetSalleGEP::Ident, &TypeSalleGEP::Ident>,
    Formats::Copie<&TypeNetSalleGEP::Nom, &TypeSalleGEP::Nom>,
    Formats::Copie<&TypeNetSalleGEP::Traite, &TypeSalleGEP::Traite>>;
using ParentCourant = TNetXiDeclare<TypeSalleGEP, TypeNetSalleGEP, ConversionCourante, TNetXiKel>;

using ConversionKelAvant20_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetSalleGEPKelAvant20_0_0::Ident, &TypeSalleGEP::Ident>,
    Formats::Copie<&TypeNetSalleGEPKelAvant20_0_0::Nom, &TypeSalleGEP::Nom>,
    Formats::Copie<&TypeNetSalleGEPKelAvant20_0_0::Traite, &TypeSalleGEP::Traite>>;
using ParentKelAvant20_0_0 = TNetXiDeclareAncien<TypeSalleGEP, TypeNetSalleGEPKelAvant20_0_0, ConversionKelAvant20_0_0, TNetXiKel>;

}  // namespace NetTableKel_SalleGEP

QL_NET_TABLE(TNetSalleGEP, NetTableKel_SalleGEP::ParentCourant)
QL_NET_TABLE(TNetSalleGEPKelAvant20_0_0, NetTableKel_SalleGEP::ParentKelAvant20_0_0)

namespace NetTableKel_SalleGEP {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetSalleGEPKelAvant20_0_0>},
};
const Formats::TypeDeclarationFormat Declaration{u"SALLEGEP", u"", &TXiSalleGEP::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetSalleGEP>, nullptr};

}  // namespace NetTableKel_SalleGEP

TNetXi* TInstanciateurSalleGEP::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_SalleGEP::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurSalleGEP::Declaration() { return NetTableKel_SalleGEP::Declaration; }

void NetTableKel_SalleGEP::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurSalleGEP::Instancier);
}
void NetTableKel_SalleGEP::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
