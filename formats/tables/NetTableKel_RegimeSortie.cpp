#include "formats/tables/NetTableKel_RegimeSortie.h"

#include "database/services/ServiceKel_RegimeSortie.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_RegimeSortie.h"

namespace ql {

namespace NetTableKel_RegimeSortie {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetRegimeSortie::Ident, &TypeRegimeSortie::Ident>,
    Formats::Copie<&TypeNetRegimeSortie::Code, &TypeRegimeSortie::Code>,
    Formats::Copie<&TypeNetRegimeSortie::Description, &TypeRegimeSortie::Description>>;
using ParentCourant = TNetXiDeclare<TypeRegimeSortie, TypeNetRegimeSortie, ConversionCourante, TNetXiKel>;

using ConversionKelAvant2000 = Formats::TConversion<
    Formats::Copie<&TypeNetRegimeSortieKelAvant2000::Ident, &TypeRegimeSortie::Ident>,
    Formats::Copie<&TypeNetRegimeSortieKelAvant2000::Code, &TypeRegimeSortie::Code>,
    Formats::Copie<&TypeNetRegimeSortieKelAvant2000::Description, &TypeRegimeSortie::Description>>;
using ParentKelAvant2000 = TNetXiDeclareAncien<TypeRegimeSortie, TypeNetRegimeSortieKelAvant2000, ConversionKelAvant2000, TNetXiKel>;

}  // namespace NetTableKel_RegimeSortie

QL_NET_TABLE(TNetRegimeSortie, NetTableKel_RegimeSortie::ParentCourant)
QL_NET_TABLE(TNetRegimeSortieKelAvant2000, NetTableKel_RegimeSortie::ParentKelAvant2000)

namespace NetTableKel_RegimeSortie {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetRegimeSortieKelAvant2000>},
};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxRegimeSortie>(tables);
}
const Formats::TypeDeclarationFormat Declaration{u"REGIMESORTIE", u"", &TXiRegimeSortie::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetRegimeSortie>, &Gestionnaire};

}  // namespace NetTableKel_RegimeSortie

TNetXi* TInstanciateurRegimeSortie::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_RegimeSortie::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurRegimeSortie::Declaration() { return NetTableKel_RegimeSortie::Declaration; }

void NetTableKel_RegimeSortie::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurRegimeSortie::Instancier);
}
void NetTableKel_RegimeSortie::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxRegimeSortie::CreerArticlesReserves(bool ASansCreation) {
  TXiRegimeSortie* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiRegimeSortie>() : nullptr;
  if (!table) return;
  Cardinal numero = table->ChercherParCode(String());
  if (numero == 0 && !ASansCreation)
    Garder([&] {
      Cardinal cree = 0;
      GetServiceRegimeSortie(GetServices())->Creer(String(), String(), cree);
      numero = cree;
    });
  table->SetNumeroRegimeSortieParDefaut(numero);
  ArticleInitialTraite(ASansCreation, numero);
}

}  // namespace ql
