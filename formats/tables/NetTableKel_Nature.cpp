#include "formats/tables/NetTableKel_Nature.h"

#include "database/services/ServiceKel_Nature.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Nature.h"

namespace ql {

namespace NetTableKel_Nature {

using F = Formats::TContexteConversion;
using M = TypeNature;
using O = TypeOrigineCreationNature;

constexpr StringView RS_Apprentissage = u"Apprentissage";
constexpr StringView RS_Passage = u"Passage";
constexpr StringView RS_Redoublement = u"Redoublement";
constexpr StringView RS_Reorientation = u"Réorientation";
constexpr StringView RS_VerNatureVieActive = u"Vie active";

// Older layouts have no origin: the label tells it.
template <typename N>
void OrigineDepuisLibelle(const N&, M& m, F&) {
  m.OrigineCreation = TXiNature::OrigineCreationDepuisLibelle(m.Libelle);
}
template <typename N>
using ConversionAncienne = Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Libelle, &M::Libelle>,
                                                Formats::Perso<&OrigineDepuisLibelle<N>>>;

using N = TypeNetNature;
using NQ = TypeNetNatureQuillaryVERAvant11_0_0;
using ParentCourant = TNetXiDeclare<M, N, Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>,
                                                               Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>,
                                                               Formats::Copie<&N::Libelle, &M::Libelle>>>;
using ParentVERAvantKelvra =
    TNetXiDeclareAncien<M, TypeNetNatureVERAvantKelvra, ConversionAncienne<TypeNetNatureVERAvantKelvra>>;
using ParentVERAvant11 = TNetXiDeclareAncien<M, TypeNetNatureVERAvant11_0_0, ConversionAncienne<TypeNetNatureVERAvant11_0_0>>;
using ParentQuillaryVERAvant11 =
    TNetXiDeclareAncien<M, NQ, Formats::TConversion<ConversionAncienne<NQ>, Formats::Copie<&NQ::Ordre, &M::Ordre>>>;

}  // namespace NetTableKel_Nature

// A nature created through the file object comes last.
class TNetNature : public NetTableKel_Nature::ParentCourant {
  QL_OBJET_SERIALISABLE(TNetNature, NetTableKel_Nature::ParentCourant)

 public:
  using TParentNet = NetTableKel_Nature::ParentCourant;
  using TParentNet::TParentNet;

 protected:
  void ApresModification(TypeModificationArticle AGenre, Cardinal ANumero) override {
    TParentNet::ApresModification(AGenre, ANumero);
    auto* table = static_cast<TXiNature*>(GetTable());
    TypeNature nature;
    if (AGenre != TypeModificationArticle::Creation || ANumero == 0 || !table || !table->Lire(ANumero, nature)) return;
    nature.Ordre = Cardinal(table->NombreArticles());
    table->RemplacerArticle(ANumero, nature);
  }
};
QL_NET_TABLE(TNetNatureVERAvantKelvra, NetTableKel_Nature::ParentVERAvantKelvra)
QL_NET_TABLE(TNetNatureVERAvant11_0_0, NetTableKel_Nature::ParentVERAvant11)
QL_NET_TABLE(TNetNatureQuillaryVERAvant11_0_0, NetTableKel_Nature::ParentQuillaryVERAvant11)

namespace NetTableKel_Nature {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetNatureQuillaryVERAvant11_0_0>, true},
    {3, 11, &TNetXi::Instancier<TNetNatureVERAvant11_0_0>},
    {3, 20, &TNetXi::Instancier<TNetNatureVERAvantKelvra>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxNature>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"NATURE", u".NAT", &TXiNature::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetNature>, &Gestionnaire};

}  // namespace NetTableKel_Nature

TNetXi* TInstanciateurNature::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Nature::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurNature::Declaration() { return NetTableKel_Nature::Declaration; }

void NetTableKel_Nature::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurNature::Instancier);
}
void NetTableKel_Nature::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxNature::CreerArticlesPredefinis(bool ASansCreation) {
  using namespace NetTableKel_Nature;
  TXiNature* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiNature>() : nullptr;
  if (!table) return;
  struct Ligne {
    O Origine;
    StringView Libelle;
  };
  const Ligne lignes[] = {{O::OCN_Pre_Apprentissage, RS_Apprentissage}, {O::OCN_Pre_Passage, RS_Passage},
                          {O::OCN_Pre_Redoublement, RS_Redoublement},   {O::OCN_Pre_ReOrientation, RS_Reorientation},
                          {O::OCN_Pre_VieActive, RS_VerNatureVieActive}};
  for (const Ligne& l : lignes) {
    Cardinal numero = table->ChercherParOrigineCreation(l.Origine);
    if (numero == 0) {
      numero = table->ChercherParLibelle(String(l.Libelle));
      if (numero == 0 && !ASansCreation) {
        Garder([&] {
          Cardinal cree = 0;
          if (const IPtr<IServiceNature> service = GetServiceNature(GetServices())) {
            service->Creer(String(l.Libelle), cree);
            numero = cree;
          }
        });
      }
      if (numero != 0 && !ASansCreation) {
        TypeNature n;
        table->Lire(numero, n);
        n.OrigineCreation = l.Origine;
        table->Modifier(numero, n);
      }
    }
    ArticleInitialTraite(ASansCreation, numero);
  }
}

}  // namespace ql
