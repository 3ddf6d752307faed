#include "formats/tables/NetTableKel_ModeleOrientation.h"

#include "database/services/ServiceKel_ModeleOrientation.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"

namespace ql {

namespace NetTableKel_ModeleOrientation {

using F = Formats::TContexteConversion;
using M = TypeModeleOrientation;
using O = TypeOrigineCreationModeleOrientation;

constexpr StringView RS_Standard = u"Standard";
constexpr StringView RS_CSP = u"CSP";
constexpr StringView RS_Secteur = u"Secteur";

// Column ranks of the two models the manager builds, in column order.
constexpr TypeTableauRangColonnesOrientation RangsCSP = {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15};
constexpr TypeTableauRangColonnesOrientation RangsSecteur = {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15};

// Older layouts have no origin: the label tells it.
template <typename N>
void OrigineDepuisLibelle(const N&, M& m, F&) {
  m.OrigineCreation = TXiModeleOrientation::OrigineCreationDepuisLibelle(m.Libelle);
}
template <typename N>
using ConversionAncienne = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Libelle, &M::Libelle>,
    Formats::Copie<&N::TabRangCol, &M::TabRangCol>, Formats::Copie<&N::TabVisibleCol, &M::TabVisibleCol>,
    Formats::Copie<&N::TabLargeurCol, &M::TabLargeurCol>, Formats::Perso<&OrigineDepuisLibelle<N>>>;

using N = TypeNetModeleOrientation;
using ParentCourant = TNetXiDeclare<
    M, N,
    Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>,
                         Formats::Copie<&N::Libelle, &M::Libelle>, Formats::Copie<&N::TabRangCol, &M::TabRangCol>,
                         Formats::Copie<&N::TabVisibleCol, &M::TabVisibleCol>,
                         Formats::Copie<&N::TabLargeurCol, &M::TabLargeurCol>>>;
using ParentVERAvantKelvra = TNetXiDeclareAncien<M, TypeNetModeleOrientationVERAvantKelvra,
                                                 ConversionAncienne<TypeNetModeleOrientationVERAvantKelvra>>;
using ParentVERAvant11 = TNetXiDeclareAncien<M, TypeNetModeleOrientationVERAvant11_0_0,
                                             ConversionAncienne<TypeNetModeleOrientationVERAvant11_0_0>>;

}  // namespace NetTableKel_ModeleOrientation

QL_NET_TABLE(TNetModeleOrientation, NetTableKel_ModeleOrientation::ParentCourant)
QL_NET_TABLE(TNetModeleOrientationVERAvantKelvra, NetTableKel_ModeleOrientation::ParentVERAvantKelvra)
QL_NET_TABLE(TNetModeleOrientationVERAvant11_0_0, NetTableKel_ModeleOrientation::ParentVERAvant11)

namespace NetTableKel_ModeleOrientation {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetModeleOrientationVERAvant11_0_0>},
    {3, 20, &TNetXi::Instancier<TNetModeleOrientationVERAvantKelvra>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxModeleOrientation>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"MODELEORIENTATION", u".MOO", &TXiModeleOrientation::ClassInfo,
                                                 Minimums, Regles, &TNetXi::Instancier<TNetModeleOrientation>,
                                                 &Gestionnaire};

// The first model of that origin, or of that label (0 when none).
Cardinal ChercherParOrigine(TXiModeleOrientation* ATable, O AOrigine) {
  for (const Cardinal n : ATable->ListeNumerosArticles()) {
    TypeModeleOrientation m;
    if (ATable->Lire(n, m) && m.OrigineCreation == AOrigine) return n;
  }
  return 0;
}
Cardinal ChercherParLibelle(TXiModeleOrientation* ATable, StringView ALibelle) {
  for (const Cardinal n : ATable->ListeNumerosArticles()) {
    TypeModeleOrientation m;
    if (ATable->Lire(n, m) && m.Libelle == ALibelle) return n;
  }
  return 0;
}

}  // namespace NetTableKel_ModeleOrientation

TNetXi* TInstanciateurModeleOrientation::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_ModeleOrientation::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurModeleOrientation::Declaration() {
  return NetTableKel_ModeleOrientation::Declaration;
}

void NetTableKel_ModeleOrientation::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurModeleOrientation::Instancier);
}
void NetTableKel_ModeleOrientation::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxModeleOrientation::CreerArticlesPredefinis(bool ASansCreation) {
  using namespace NetTableKel_ModeleOrientation;
  TXiModeleOrientation* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiModeleOrientation>() : nullptr;
  if (!table) return;
  struct Ligne {
    O Origine;
    StringView Libelle;
    const TypeTableauRangColonnesOrientation* Rangs;  // nil: the service's own order
  };
  const Ligne lignes[] = {{O::OCMO_Pre_Standard, RS_Standard, nullptr},
                          {O::OCMO_Pre_CSP, RS_CSP, &RangsCSP},
                          {O::OCMO_Pre_Secteur, RS_Secteur, &RangsSecteur}};
  for (const Ligne& l : lignes) {
    Cardinal numero = ChercherParOrigine(table, l.Origine);
    if (numero == 0) {
      numero = ChercherParLibelle(table, l.Libelle);
      const auto donnerOrigine = [&] {
        TypeModeleOrientation m;
        table->Lire(numero, m);
        m.OrigineCreation = l.Origine;
        table->Modifier(numero, m);
      };
      if (!l.Rangs) {
        if (!ASansCreation) {
          Garder([&] {
            if (numero == 0) {
              Cardinal cree = 0;
              if (const IPtr<IServiceModeleOrientation> service = GetServiceModeleOrientation(GetServices())) {
                service->Creer(String(l.Libelle), cree);
                numero = cree;
              }
            }
            if (numero != 0) donnerOrigine();
          });
        }
      } else if (numero == 0 && !ASansCreation) {
        Garder([&] {
          TypeModeleOrientation m = table->NouvelArticle();
          m.Libelle = String(l.Libelle);
          m.OrigineCreation = l.Origine;
          m.TabRangCol = *l.Rangs;
          m.TabVisibleCol.fill(true);
          m.TabLargeurCol = LargeursColonnesOrientationParDefaut;
          Cardinal cree = 0;
          if (const IPtr<IServiceModeleOrientation> service = GetServiceModeleOrientation(GetServices())) {
            service->CreerSurModele(m, cree);
            numero = cree;
          }
        });
      } else if (numero != 0 && !ASansCreation) {
        donnerOrigine();  // not guarded: a model that cannot be written back ends the run
      }
    }
    ArticleInitialTraite(ASansCreation, numero);
  }
}

}  // namespace ql
