#include "formats/tables/NetTableKel_Pays.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Pays.h"

namespace ql {

namespace NetTableKel_Pays {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetPays::Ident, &TypePays::Ident>,
    Formats::Copie<&TypeNetPays::Code, &TypePays::Code>,
    Formats::Copie<&TypeNetPays::Nom, &TypePays::Nom>,
    Formats::Copie<&TypeNetPays::Nationalite, &TypePays::Nationalite>>;
using ParentCourant = TNetXiDeclare<TypePays, TypeNetPays, ConversionCourante, TNetXiKel>;

using ConversionKelAvant2000 = Formats::TConversion<
    Formats::Copie<&TypeNetPaysKelAvant2000::Ident, &TypePays::Ident>,
    Formats::Copie<&TypeNetPaysKelAvant2000::Code, &TypePays::Code>,
    Formats::Copie<&TypeNetPaysKelAvant2000::Nom, &TypePays::Nom>,
    Formats::Copie<&TypeNetPaysKelAvant2000::Nationalite, &TypePays::Nationalite>>;
using ParentKelAvant2000 = TNetXiDeclareAncien<TypePays, TypeNetPaysKelAvant2000, ConversionKelAvant2000, TNetXiKel>;

using ConversionVERAvant11_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetPaysVERAvant11_0_0::Ident, &TypePays::Ident>,
    Formats::Copie<&TypeNetPaysVERAvant11_0_0::Code, &TypePays::Code>,
    Formats::Copie<&TypeNetPaysVERAvant11_0_0::Nom, &TypePays::Nom>,
    Formats::Copie<&TypeNetPaysVERAvant11_0_0::Nationalite, &TypePays::Nationalite>>;
using ParentVERAvant11_0_0 = TNetXiDeclareAncien<TypePays, TypeNetPaysVERAvant11_0_0, ConversionVERAvant11_0_0, TNetXiKel>;

}  // namespace NetTableKel_Pays

QL_NET_TABLE(TNetPays, NetTableKel_Pays::ParentCourant)
QL_NET_TABLE(TNetPaysKelAvant2000, NetTableKel_Pays::ParentKelAvant2000)
QL_NET_TABLE(TNetPaysVERAvant11_0_0, NetTableKel_Pays::ParentVERAvant11_0_0)

namespace NetTableKel_Pays {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetPaysVERAvant11_0_0>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetPaysKelAvant2000>},
};
const Formats::TypeDeclarationFormat Declaration{u"PAYS", u".PAY", &TXiPays::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetPays>, nullptr};

}  // namespace NetTableKel_Pays

TNetXi* TInstanciateurPays::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Pays::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurPays::Declaration() { return NetTableKel_Pays::Declaration; }

void NetTableKel_Pays::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurPays::Instancier);
}
void NetTableKel_Pays::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
