#include "formats/tables/NetTableKel_ClasseHistorique.h"

#include "engine/base/NetBaseKel.h"
#include "foundation/values/NetException.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {

namespace NetTableKel_ClasseHistorique {

using F = Formats::TContexteConversion;
using N = TypeNetClasseHistorique;
using M = TypeClasseHistorique;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Nom, &M::Nom>,
    Formats::Reference<&N::IdentNiveau, &M::NumeroNiveau, TXiNiveau>>;

// Such a record cannot be read: the base is readable only when the table is empty.
void Illisible(const TypeNetClasseHistoriqueTYMAvant20_0_0&, M&, F&) { throw EExceptionLectureFichier(); }
using ConversionTYMAvant20 = Formats::TConversion<Formats::Perso<&Illisible>>;

using ParentCourant = TNetXiDeclare<M, N, ConversionCourante>;
using ParentTYMAvant20 = TNetXiDeclareAncien<M, TypeNetClasseHistoriqueTYMAvant20_0_0, ConversionTYMAvant20>;

}  // namespace NetTableKel_ClasseHistorique

QL_NET_TABLE(TNetClasseHistorique, NetTableKel_ClasseHistorique::ParentCourant)
QL_NET_TABLE(TNetClasseHistoriqueTYMAvant20_0_0, NetTableKel_ClasseHistorique::ParentTYMAvant20)

namespace NetTableKel_ClasseHistorique {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {{2, 20, &TNetXi::Instancier<TNetClasseHistoriqueTYMAvant20_0_0>}};
const Formats::TypeDeclarationFormat Declaration{u"CLASSEHISTORIQUE", u"", &TXiClasseHistorique::ClassInfo, Minimums,
                                                 Regles, &TNetXi::Instancier<TNetClasseHistorique>};

}  // namespace NetTableKel_ClasseHistorique

TNetXi* TInstanciateurClasseHistorique::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_ClasseHistorique::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurClasseHistorique::Declaration() {
  return NetTableKel_ClasseHistorique::Declaration;
}

void NetTableKel_ClasseHistorique::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurClasseHistorique::Instancier);
}
void NetTableKel_ClasseHistorique::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
