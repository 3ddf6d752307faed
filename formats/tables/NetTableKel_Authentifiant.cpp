#include "formats/tables/NetTableKel_Authentifiant.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableKel_Authentifiant.h"

namespace ql {

namespace NetTableKel_Authentifiant {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetAuthentifiant::Ident, &TypeAuthentifiant::Ident>,
    Formats::Copie<&TypeNetAuthentifiant::GenreAuthentifiant, &TypeAuthentifiant::GenreAuthentifiant>,
    Formats::Copie<&TypeNetAuthentifiant::GenreConnexion, &TypeAuthentifiant::GenreConnexion>,
    Formats::Copie<&TypeNetAuthentifiant::Login, &TypeAuthentifiant::Login>,
    Formats::Copie<&TypeNetAuthentifiant::MotDePasse, &TypeAuthentifiant::MotDePasse>,
    Formats::Copie<&TypeNetAuthentifiant::MasquerMDP, &TypeAuthentifiant::MasquerMDP>,
    Formats::Copie<&TypeNetAuthentifiant::GenreModifMDP, &TypeAuthentifiant::GenreModifMDP>,
    Formats::Copie<&TypeNetAuthentifiant::DateModifMDP, &TypeAuthentifiant::DateModifMDP>>;
using ParentCourant = TNetXiDeclare<TypeAuthentifiant, TypeNetAuthentifiant, ConversionCourante, TNetXiKel>;

}  // namespace NetTableKel_Authentifiant

QL_NET_TABLE(TNetAuthentifiant, NetTableKel_Authentifiant::ParentCourant)

namespace NetTableKel_Authentifiant {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}, {3, 12}};
constexpr std::span<const Formats::TypeRegleFormat> Regles;
const Formats::TypeDeclarationFormat Declaration{u"AUTHENTIFIANT", u"", &TXiAuthentifiant::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetAuthentifiant>, nullptr};

}  // namespace NetTableKel_Authentifiant

TNetXi* TInstanciateurAuthentifiant::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Authentifiant::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAuthentifiant::Declaration() { return NetTableKel_Authentifiant::Declaration; }

void NetTableKel_Authentifiant::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAuthentifiant::Instancier);
}
void NetTableKel_Authentifiant::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
