#include "formats/tables/NetTableKel_Provenance.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Provenance.h"

namespace ql {

namespace NetTableKel_Provenance {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetProvenance::Ident, &TypeProvenance::Ident>,
    Formats::Copie<&TypeNetProvenance::LibelleLong, &TypeProvenance::LibelleLong>,
    Formats::Copie<&TypeNetProvenance::LibelleCourt, &TypeProvenance::LibelleCourt>,
    Formats::Copie<&TypeNetProvenance::CodeSconet, &TypeProvenance::CodeSconet>>;
using ParentCourant = TNetXiDeclare<TypeProvenance, TypeNetProvenance, ConversionCourante, TNetXiKel>;

using ConversionKelAvant2000 = Formats::TConversion<
    Formats::Copie<&TypeNetProvenanceKelAvant2000::Ident, &TypeProvenance::Ident>,
    Formats::Copie<&TypeNetProvenanceKelAvant2000::LibelleLong, &TypeProvenance::LibelleLong>,
    Formats::Copie<&TypeNetProvenanceKelAvant2000::LibelleCourt, &TypeProvenance::LibelleCourt>,
    Formats::Copie<&TypeNetProvenanceKelAvant2000::CodeSconet, &TypeProvenance::CodeSconet>>;
using ParentKelAvant2000 = TNetXiDeclareAncien<TypeProvenance, TypeNetProvenanceKelAvant2000, ConversionKelAvant2000, TNetXiKel>;

using ConversionAvantKelvra = Formats::TConversion<
    Formats::Copie<&TypeNetProvenanceAvantKelvra::Ident, &TypeProvenance::Ident>,
    Formats::Copie<&TypeNetProvenanceAvantKelvra::LibelleLong, &TypeProvenance::LibelleLong>,
    Formats::Copie<&TypeNetProvenanceAvantKelvra::LibelleCourt, &TypeProvenance::LibelleCourt>,
    Formats::Copie<&TypeNetProvenanceAvantKelvra::CodeGEP, &TypeProvenance::CodeSconet>>;
using ParentAvantKelvra = TNetXiDeclareAncien<TypeProvenance, TypeNetProvenanceAvantKelvra, ConversionAvantKelvra, TNetXiKel>;

}  // namespace NetTableKel_Provenance

QL_NET_TABLE(TNetProvenance, NetTableKel_Provenance::ParentCourant)
QL_NET_TABLE(TNetProvenanceKelAvant2000, NetTableKel_Provenance::ParentKelAvant2000)
QL_NET_TABLE(TNetProvenanceAvantKelvra, NetTableKel_Provenance::ParentAvantKelvra)

namespace NetTableKel_Provenance {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 10}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetProvenanceAvantKelvra>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetProvenanceKelAvant2000>},
};
const Formats::TypeDeclarationFormat Declaration{u"PROVENANCE", u".PRV", &TXiProvenance::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetProvenance>, nullptr};

}  // namespace NetTableKel_Provenance

TNetXi* TInstanciateurProvenance::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Provenance::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurProvenance::Declaration() { return NetTableKel_Provenance::Declaration; }

void NetTableKel_Provenance::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurProvenance::Instancier);
}
void NetTableKel_Provenance::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
