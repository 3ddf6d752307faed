#include "formats/tables/NetTableKel_RelationSalles.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_RelationSalles.h"
#include "tables/tables/TableKel_Salle.h"

namespace ql {

namespace NetTableKel_RelationSalles {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetRelationSalles::Ident, &TypeRelationSalles::Ident>,
    Formats::Reference<&TypeNetRelationSalles::IdentGroupe, &TypeRelationSalles::NumeroGroupe, TXiSalle, Formats::TypeReference::Obligatoire>,
    Formats::Reference<&TypeNetRelationSalles::IdentSalle, &TypeRelationSalles::NumeroSalle, TXiSalle, Formats::TypeReference::Obligatoire>,
    Formats::Copie<&TypeNetRelationSalles::PrioriteSalle, &TypeRelationSalles::PrioriteSalle>>;
using ParentCourant = TNetXiDeclare<TypeRelationSalles, TypeNetRelationSalles, ConversionCourante, TNetXiKel>;

}  // namespace NetTableKel_RelationSalles

QL_NET_TABLE(TNetRelationSalles, NetTableKel_RelationSalles::ParentCourant)

namespace NetTableKel_RelationSalles {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"RELATIONSALLES", u"", &TXiRelationSalles::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetRelationSalles>, nullptr};

}  // namespace NetTableKel_RelationSalles

TNetXi* TInstanciateurRelationSalles::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_RelationSalles::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurRelationSalles::Declaration() { return NetTableKel_RelationSalles::Declaration; }

void NetTableKel_RelationSalles::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurRelationSalles::Instancier);
}
void NetTableKel_RelationSalles::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
