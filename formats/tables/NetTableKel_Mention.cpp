#include "formats/tables/NetTableKel_Mention.h"

#include "database/services/ServiceKel_Mention.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Mention.h"

namespace ql {

namespace NetTableKel_Mention {

using F = Formats::TContexteConversion;
using M = TypeMention;
using O = TypeOrigineCreationMention;

constexpr StringView RS_Felicitations = u"Félicitations";
constexpr StringView RS_Encouragements = u"Encouragements";
constexpr StringView RS_VerAvertissementDeTravail = u"Avertissement de travail";
constexpr StringView RS_VerAvertissementDeConduite = u"Avertissement de conduite";

// Older layouts have no origin: the label tells it.
template <typename N>
void OrigineDepuisLibelle(const N&, M& m, F&) {
  m.OrigineCreation = TXiMention::OrigineCreationDepuisLibelle(m.Libelle);
}
template <typename N>
using ConversionAncienne = Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Libelle, &M::Libelle>,
                                                Formats::Perso<&OrigineDepuisLibelle<N>>>;

using N = TypeNetMention;
using ParentCourant = TNetXiDeclare<M, N, Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>,
                                                               Formats::Copie<&N::Libelle, &M::Libelle>,
                                                               Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>>>;
using ParentVERAvantKelvra =
    TNetXiDeclareAncien<M, TypeNetMentionVERAvantKelvra, ConversionAncienne<TypeNetMentionVERAvantKelvra>>;
using ParentVERAvant11 = TNetXiDeclareAncien<M, TypeNetMentionVERAvant11_0_0, ConversionAncienne<TypeNetMentionVERAvant11_0_0>>;

}  // namespace NetTableKel_Mention

QL_NET_TABLE(TNetMention, NetTableKel_Mention::ParentCourant)
QL_NET_TABLE(TNetMentionVERAvantKelvra, NetTableKel_Mention::ParentVERAvantKelvra)
QL_NET_TABLE(TNetMentionVERAvant11_0_0, NetTableKel_Mention::ParentVERAvant11)

namespace NetTableKel_Mention {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}, {3, 10}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetMentionVERAvant11_0_0>},
    {3, 20, &TNetXi::Instancier<TNetMentionVERAvantKelvra>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxMention>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"MENTION", u".MET", &TXiMention::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMention>, &Gestionnaire};

}  // namespace NetTableKel_Mention

TNetXi* TInstanciateurMention::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Mention::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMention::Declaration() { return NetTableKel_Mention::Declaration; }

void NetTableKel_Mention::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMention::Instancier);
}
void NetTableKel_Mention::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxMention::CreerArticlesParDefaut(Integer ANombreArticles) {
  using namespace NetTableKel_Mention;
  if (ANombreArticles != 0) return;
  TXiMention* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiMention>() : nullptr;
  if (!table) return;
  struct Ligne {
    O Origine;
    StringView Libelle;
  };
  const Ligne lignes[] = {{O::OCMent_Expl_Felicitations, RS_Felicitations},
                          {O::OCMent_Expl_Encouragements, RS_Encouragements},
                          {O::OCMent_Expl_AvertissementDeTravail, RS_VerAvertissementDeTravail},
                          {O::OCMent_Expl_AvertissementDeConduite, RS_VerAvertissementDeConduite}};
  for (const Ligne& l : lignes) {
    Cardinal numero = table->ChercherParOrigineCreation(l.Origine);
    if (numero == 0) {
      for (const Cardinal n : table->ListeNumerosArticles())
        if (table->LibelleMention(n) == l.Libelle) {
          numero = n;
          break;
        }
      if (numero == 0) {
        Garder([&] {
          Cardinal cree = 0;
          if (const IPtr<IServiceMention> service = GetServiceMention(GetServices())) {
            service->Creer(String(l.Libelle), cree);
            numero = cree;
          }
        });
      }
      if (numero != 0) {
        TypeMention m;
        table->Lire(numero, m);
        m.OrigineCreation = l.Origine;
        table->Modifier(numero, m);
      }
    }
    ArticleInitialTraite(false, numero);
  }
}

}  // namespace ql
