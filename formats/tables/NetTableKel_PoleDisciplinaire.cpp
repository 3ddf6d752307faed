#include "formats/tables/NetTableKel_PoleDisciplinaire.h"

#include "database/services/ServiceKel_PoleDisciplinaire.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {

namespace NetTableKel_PoleDisciplinaire {

using F = Formats::TContexteConversion;

using O = TypeOrigineCreationPoleDisciplinaire;

// The three predefined departments' labels in the distribution country's language.
std::array<StringView, 3> LibellesPredefinis() {
  if (Type_ParametresCalculateur::PaysDeDistribution() == TypeInfoBasePaysDistribution::IBP_ITALIE)
    return {u"Dipartimento artistico", u"Dipartimento letterario", u"Dipartimento scientifico"};
  return {u"Pôle artistique", u"Pôle littéraire", u"Pôle scientifique"};
}
constexpr O OriginesPredefinies[] = {O::OCPD_Expl_Artistique, O::OCPD_Expl_Litteraire, O::OCPD_Expl_Scientifique};

// A timetabling base has no origin: the label tells the predefined departments.
template <typename N>
void OrigineDepuisLibelle(const N&, TypePoleDisciplinaire& m, F&) {
  m.OrigineCreation = O::OCPD_Utilisateur;
  const auto libelles = LibellesPredefinis();
  for (std::size_t i = 0; i < libelles.size(); ++i)
    if (m.Libelle == libelles[i]) m.OrigineCreation = OriginesPredefinies[i];
}

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetPoleDisciplinaire::Ident, &TypePoleDisciplinaire::Ident>,
    Formats::Copie<&TypeNetPoleDisciplinaire::OrigineCreation, &TypePoleDisciplinaire::OrigineCreation>,
    Formats::Copie<&TypeNetPoleDisciplinaire::Libelle, &TypePoleDisciplinaire::Libelle>,
    Formats::Reference<&TypeNetPoleDisciplinaire::IdentCoordinateur, &TypePoleDisciplinaire::NumeroCoordinateur, TXiProfesseur, Formats::TypeReference::Optionnelle>>;
using ParentCourant = TNetXiDeclare<TypePoleDisciplinaire, TypeNetPoleDisciplinaire, ConversionCourante, TNetXiKel>;

using ConversionTYMAvantKelvra = Formats::TConversion<
    Formats::Copie<&TypeNetPoleDisciplinaireTYMAvantKelvra::Ident, &TypePoleDisciplinaire::Ident>,
    Formats::Copie<&TypeNetPoleDisciplinaireTYMAvantKelvra::Libelle, &TypePoleDisciplinaire::Libelle>,
    Formats::Reference<&TypeNetPoleDisciplinaireTYMAvantKelvra::IdentCoordinateur, &TypePoleDisciplinaire::NumeroCoordinateur, TXiProfesseur, Formats::TypeReference::Optionnelle>,
    Formats::Perso<&OrigineDepuisLibelle<TypeNetPoleDisciplinaireTYMAvantKelvra>>>;
using ParentTYMAvantKelvra = TNetXiDeclareAncien<TypePoleDisciplinaire, TypeNetPoleDisciplinaireTYMAvantKelvra, ConversionTYMAvantKelvra, TNetXiKel>;

}  // namespace NetTableKel_PoleDisciplinaire

QL_NET_TABLE(TNetPoleDisciplinaire, NetTableKel_PoleDisciplinaire::ParentCourant)
QL_NET_TABLE(TNetPoleDisciplinaireTYMAvantKelvra, NetTableKel_PoleDisciplinaire::ParentTYMAvantKelvra)

namespace NetTableKel_PoleDisciplinaire {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 20, &TNetXi::Instancier<TNetPoleDisciplinaireTYMAvantKelvra>},
};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxPoleDisciplinaire>(tables);
}
const Formats::TypeDeclarationFormat Declaration{u"POLEDISCIPLINAIRE", u"", &TXiPoleDisciplinaire::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetPoleDisciplinaire>, &Gestionnaire};

}  // namespace NetTableKel_PoleDisciplinaire

TNetXi* TInstanciateurPoleDisciplinaire::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_PoleDisciplinaire::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurPoleDisciplinaire::Declaration() { return NetTableKel_PoleDisciplinaire::Declaration; }

void NetTableKel_PoleDisciplinaire::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurPoleDisciplinaire::Instancier);
}
void NetTableKel_PoleDisciplinaire::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

Cardinal TGestionnaireArticlesInitiauxPoleDisciplinaire::Pole(bool ASansCreation, TypeOrigineCreationPoleDisciplinaire AOrigine,
                                                            const String& ALibelle) {
  TXiPoleDisciplinaire* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiPoleDisciplinaire>() : nullptr;
  if (!table) return 0;
  Cardinal numero = table->ChercherParOrigineCreation(AOrigine);
  if (numero != 0) return numero;
  numero = table->ChercherParLibelle(ALibelle);
  if (ASansCreation) return numero;
  if (numero == 0) Garder([&] { GetServicePoleDisciplinaire(GetServices())->Creer(ALibelle, numero); });
  if (numero != 0)
    Garder([&] {
      TypePoleDisciplinaire p;
      if (table->Lire(numero, p)) {
        p.OrigineCreation = AOrigine;
        table->Modifier(numero, p);
      }
    });
  return numero;
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesReserves(bool ASansCreation) {
  TXiPoleDisciplinaire* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiPoleDisciplinaire>() : nullptr;
  if (!table) return;
  const Cardinal numero = Pole(ASansCreation, TypeOrigineCreationPoleDisciplinaire::OCPD_Vide, String());
  table->SetNumeroArticleParDefaut(numero);
  ArticleInitialTraite(ASansCreation, numero);
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesParDefaut(Integer ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  const auto libelles = NetTableKel_PoleDisciplinaire::LibellesPredefinis();
  for (std::size_t i = 0; i < libelles.size(); ++i)
    ArticleInitialTraite(false, Pole(false, NetTableKel_PoleDisciplinaire::OriginesPredefinies[i], String(libelles[i])));
}

}  // namespace ql
