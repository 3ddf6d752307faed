#include "formats/tables/NetTableKel_MEFStat4GEP.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"

namespace ql {

namespace NetTableKel_MEFStat4GEP {

using M = TypeMEFStat4GEP;
template <typename N>
using Conversion = Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Code, &M::Code>,
                                        Formats::Copie<&N::IndemnitePP, &M::IndemnitePP>>;
using ParentCourant = TNetXiDeclare<M, TypeNetMEFStat4GEP, Conversion<TypeNetMEFStat4GEP>>;
using ParentKelAvant2000 =
    TNetXiDeclareAncien<M, TypeNetMEFStat4GEPKelAvant2000, Conversion<TypeNetMEFStat4GEPKelAvant2000>>;

}  // namespace NetTableKel_MEFStat4GEP

QL_NET_TABLE(TNetMEFStat4GEP, NetTableKel_MEFStat4GEP::ParentCourant)
QL_NET_TABLE(TNetMEFStat4GEPKelAvant2000, NetTableKel_MEFStat4GEP::ParentKelAvant2000)

namespace NetTableKel_MEFStat4GEP {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetMEFStat4GEPKelAvant2000>},
};

const Formats::TypeDeclarationFormat Declaration{u"MEFSTAT4GEP", u"", &TXiMEFStat4GEP::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMEFStat4GEP>};

}  // namespace NetTableKel_MEFStat4GEP

TNetXi* TInstanciateurMEFStat4GEP::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_MEFStat4GEP::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMEFStat4GEP::Declaration() {
  return NetTableKel_MEFStat4GEP::Declaration;
}

void NetTableKel_MEFStat4GEP::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMEFStat4GEP::Instancier);
}
void NetTableKel_MEFStat4GEP::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
