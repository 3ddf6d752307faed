#include "formats/tables/NetTableKel_Salle.h"

#include "database/services/ServiceKel_Salle.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SalleGEP.h"
#include "tables/tables/TableKel_Site.h"

namespace ql {

namespace NetTableKel_Salle {

using F = Formats::TContexteConversion;

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetSalle::Ident, &TypeSalle::Ident>,
    Formats::Copie<&TypeNetSalle::Nom, &TypeSalle::Nom>,
    Formats::Copie<&TypeNetSalle::NombreDOccurences, &TypeSalle::NombreDOccurences>,
    Formats::Copie<&TypeNetSalle::Capacite, &TypeSalle::Capacite>,
    Formats::Reference<&TypeNetSalle::IdentSite, &TypeSalle::NumeroSite, TXiSite, Formats::TypeReference::Obligatoire>,
    Formats::Reference<&TypeNetSalle::IdentSalleGEP, &TypeSalle::NumeroSalleGEP, TXiSalleGEP, Formats::TypeReference::Optionnelle>,
    Formats::NonStocke /* EstExtraite */,
    Formats::Copie<&TypeNetSalle::Infos, &TypeSalle::Infos>,
    Formats::Copie<&TypeNetSalle::EmailResponsable, &TypeSalle::EmailResponsable>>;
using ParentCourant = TNetXiDeclare<TypeSalle, TypeNetSalle, ConversionCourante, TNetXiKel>;

using ConversionTYMAvant1600 = Formats::TConversion<
    Formats::Copie<&TypeNetSalleTYMAvant1600::Ident, &TypeSalle::Ident>,
    Formats::Copie<&TypeNetSalleTYMAvant1600::Nom, &TypeSalle::Nom>,
    Formats::Copie<&TypeNetSalleTYMAvant1600::NombreDOccurences, &TypeSalle::NombreDOccurences>,
    Formats::Copie<&TypeNetSalleTYMAvant1600::Capacite, &TypeSalle::Capacite>,
    Formats::Reference<&TypeNetSalleTYMAvant1600::IdentSite, &TypeSalle::NumeroSite, TXiSite, Formats::TypeReference::Obligatoire>,
    Formats::Reference<&TypeNetSalleTYMAvant1600::IdentSalleGEP, &TypeSalle::NumeroSalleGEP, TXiSalleGEP, Formats::TypeReference::Optionnelle>,
    Formats::Copie<&TypeNetSalleTYMAvant1600::Infos, &TypeSalle::Infos>,
    Formats::NonStocke /* EmailResponsable not read */>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeSalle, TypeNetSalleTYMAvant1600, ConversionTYMAvant1600, TNetXiKel>;

}  // namespace NetTableKel_Salle

QL_NET_TABLE(TNetSalle, NetTableKel_Salle::ParentCourant)
QL_NET_TABLE(TNetSalleTYMAvant1600, NetTableKel_Salle::ParentTYMAvant1600)

namespace NetTableKel_Salle {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 16, &TNetXi::Instancier<TNetSalleTYMAvant1600>},
};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxSalle>(tables);
}
const Formats::TypeDeclarationFormat Declaration{u"SALLE", u"", &TXiSalle::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetSalle>, &Gestionnaire};

}  // namespace NetTableKel_Salle

TNetXi* TInstanciateurSalle::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Salle::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurSalle::Declaration() { return NetTableKel_Salle::Declaration; }

void NetTableKel_Salle::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurSalle::Instancier);
}
void NetTableKel_Salle::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxSalle::CreerArticlesReserves(bool ASansCreation) {
  TXiSalle* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiSalle>() : nullptr;
  if (!table) return;
  Cardinal numero = table->ChercherParNom(String());
  if (numero == 0 && !ASansCreation)
    Garder([&] {
      Cardinal cree = 0;
      GetServiceSalle(GetServices())->Creer(String(), cree);
      numero = cree;
    });
  table->SetNumeroArticleParDefaut(numero);
  ArticleInitialTraite(ASansCreation, numero);
}

}  // namespace ql
