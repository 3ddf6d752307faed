#include "formats/tables/NetTableKel_Profession.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Profession.h"

namespace ql {

namespace NetTableKel_Profession {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetProfession::Ident, &TypeProfession::Ident>,
    Formats::Copie<&TypeNetProfession::LibelleLong, &TypeProfession::LibelleLong>,
    Formats::Copie<&TypeNetProfession::LibelleCourt, &TypeProfession::LibelleCourt>,
    Formats::Copie<&TypeNetProfession::CodeSconet, &TypeProfession::CodeSconet>>;
using ParentCourant = TNetXiDeclare<TypeProfession, TypeNetProfession, ConversionCourante, TNetXiKel>;

using ConversionKelAvant2000 = Formats::TConversion<
    Formats::Copie<&TypeNetProfessionKelAvant2000::Ident, &TypeProfession::Ident>,
    Formats::Copie<&TypeNetProfessionKelAvant2000::LibelleLong, &TypeProfession::LibelleLong>,
    Formats::Copie<&TypeNetProfessionKelAvant2000::LibelleCourt, &TypeProfession::LibelleCourt>,
    Formats::Copie<&TypeNetProfessionKelAvant2000::CodeSconet, &TypeProfession::CodeSconet>>;
using ParentKelAvant2000 = TNetXiDeclareAncien<TypeProfession, TypeNetProfessionKelAvant2000, ConversionKelAvant2000, TNetXiKel>;

using ConversionTYMAvant1600 = Formats::TConversion<
    Formats::Copie<&TypeNetProfessionTYMAvant1600::Ident, &TypeProfession::Ident>,
    Formats::Copie<&TypeNetProfessionTYMAvant1600::LibelleLong, &TypeProfession::LibelleLong>,
    Formats::Copie<&TypeNetProfessionTYMAvant1600::LibelleCourt, &TypeProfession::LibelleCourt>,
    Formats::Copie<&TypeNetProfessionTYMAvant1600::CodeGEP, &TypeProfession::CodeSconet>>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeProfession, TypeNetProfessionTYMAvant1600, ConversionTYMAvant1600, TNetXiKel>;

using ConversionVERAvant11_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetProfessionVERAvant11_0_0::Ident, &TypeProfession::Ident>,
    Formats::Copie<&TypeNetProfessionVERAvant11_0_0::LibelleLong, &TypeProfession::LibelleLong>,
    Formats::Copie<&TypeNetProfessionVERAvant11_0_0::LibelleCourt, &TypeProfession::LibelleCourt>,
    Formats::Copie<&TypeNetProfessionVERAvant11_0_0::CodeSconet, &TypeProfession::CodeSconet>>;
using ParentVERAvant11_0_0 = TNetXiDeclareAncien<TypeProfession, TypeNetProfessionVERAvant11_0_0, ConversionVERAvant11_0_0, TNetXiKel>;

}  // namespace NetTableKel_Profession

QL_NET_TABLE(TNetProfession, NetTableKel_Profession::ParentCourant)
QL_NET_TABLE(TNetProfessionKelAvant2000, NetTableKel_Profession::ParentKelAvant2000)
QL_NET_TABLE(TNetProfessionTYMAvant1600, NetTableKel_Profession::ParentTYMAvant1600)
QL_NET_TABLE(TNetProfessionVERAvant11_0_0, NetTableKel_Profession::ParentVERAvant11_0_0)

namespace NetTableKel_Profession {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 10}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetProfessionVERAvant11_0_0>},
    {2, 16, &TNetXi::Instancier<TNetProfessionTYMAvant1600>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetProfessionKelAvant2000>},
};
const Formats::TypeDeclarationFormat Declaration{u"PROFESSION", u".PON", &TXiProfession::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetProfession>, nullptr};

}  // namespace NetTableKel_Profession

TNetXi* TInstanciateurProfession::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Profession::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurProfession::Declaration() { return NetTableKel_Profession::Declaration; }

void NetTableKel_Profession::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurProfession::Instancier);
}
void NetTableKel_Profession::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
