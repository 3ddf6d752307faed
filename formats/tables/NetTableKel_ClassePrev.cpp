#include "formats/tables/NetTableKel_ClassePrev.h"

#include "database/services/ServiceKel_ClassePrev.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {

namespace NetTableKel_ClassePrev {

using N = TypeNetClassePrev;
using NT = TypeNetClassePrevTYMAvant1600;
using M = TypeClassePrev;
constexpr auto Optionnelle = Formats::TypeReference::Optionnelle;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Nom, &M::Nom>,
    Formats::Reference<&N::IdentNiveau, &M::NumeroNiveau, TXiNiveau, Optionnelle>>;
using ConversionTYMAvant1600 = Formats::TConversion<
    Formats::Copie<&NT::Ident, &M::Ident>, Formats::Copie<&NT::Nom, &M::Nom>,
    Formats::Reference<&NT::IdentNiveau, &M::NumeroNiveau, TXiNiveau, Optionnelle>>;

using ParentCourant = TNetXiDeclare<M, N, ConversionCourante>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<M, NT, ConversionTYMAvant1600>;

}  // namespace NetTableKel_ClassePrev

QL_NET_TABLE(TNetClassePrev, NetTableKel_ClassePrev::ParentCourant)
QL_NET_TABLE(TNetClassePrevTYMAvant1600, NetTableKel_ClassePrev::ParentTYMAvant1600)

namespace NetTableKel_ClassePrev {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {{2, 16, &TNetXi::Instancier<TNetClassePrevTYMAvant1600>}};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxClassePrev>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"CLASSEPREV", u"", &TXiClassePrev::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetClassePrev>, &Gestionnaire};

}  // namespace NetTableKel_ClassePrev

TNetXi* TInstanciateurClassePrev::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_ClassePrev::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurClassePrev::Declaration() {
  return NetTableKel_ClassePrev::Declaration;
}

void NetTableKel_ClassePrev::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurClassePrev::Instancier);
}
void NetTableKel_ClassePrev::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxClassePrev::CreerArticlesReserves(bool ASansCreation) {
  TXiClassePrev* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiClassePrev>() : nullptr;
  if (!table) return;
  Cardinal numero = table->ChercherParNom(String());
  if (numero == 0 && !ASansCreation)
    Garder([&] {
      if (const IPtr<IServiceClassePrev> service = GetServiceClassePrev(GetServices())) {
        Cardinal cree = 0;
        service->Creer(String(), cree);
        numero = cree;
      }
    });
  table->SetNumeroArticleParDefaut(numero);
}

}  // namespace ql
