#include "formats/tables/NetTableKel_AvisOrientation.h"

#include "database/services/ServiceKel_AvisOrientation.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_AvisOrientation.h"

namespace ql {

namespace NetTableKel_AvisOrientation {

constexpr StringView RS_AvisTresFavorable = u"Très favorable";
constexpr StringView RS_AvisFavorable = u"Favorable";
constexpr StringView RS_DoitFaireSesPreuves = u"Doit faire ses preuves";
constexpr StringView RS_Reserve = u"Réservé";
constexpr StringView RS_TresReserve = u"Très réservé";
constexpr StringView RS_Defavorable = u"Défavorable";

using N = TypeNetAvisOrientation;
using M = TypeAvisOrientation;
using Parent = TNetXiDeclare<M, N, Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Libelle, &M::Libelle>>>;

}  // namespace NetTableKel_AvisOrientation

QL_NET_TABLE(TNetAvisOrientation, NetTableKel_AvisOrientation::Parent)

namespace NetTableKel_AvisOrientation {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}, {3, 12}};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxAvisOrientation>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"AVISORIENTATION", u"", &TXiAvisOrientation::ClassInfo, Minimums, {},
                                                 &TNetXi::Instancier<TNetAvisOrientation>, &Gestionnaire};

}  // namespace NetTableKel_AvisOrientation

TNetXi* TInstanciateurAvisOrientation::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AvisOrientation::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAvisOrientation::Declaration() { return NetTableKel_AvisOrientation::Declaration; }

void NetTableKel_AvisOrientation::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAvisOrientation::Instancier);
}
void NetTableKel_AvisOrientation::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxAvisOrientation::CreerArticlesParDefaut(Integer) {
  using namespace NetTableKel_AvisOrientation;
  TXiAvisOrientation* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiAvisOrientation>() : nullptr;
  if (!table) return;
  for (const StringView libelle : {RS_AvisTresFavorable, RS_AvisFavorable, RS_DoitFaireSesPreuves, RS_Reserve,
                                   RS_TresReserve, RS_Defavorable}) {
    bool trouve = false;
    for (const Cardinal n : table->ListeNumerosArticles()) {
      TypeAvisOrientation a;
      if (table->Lire(n, a) && a.Libelle == libelle) {
        trouve = true;
        break;
      }
    }
    if (trouve) continue;
    Garder([&] {
      Cardinal cree = 0;
      if (const IPtr<IServiceAvisOrientation> service = GetServiceAvisOrientation(GetServices()))
        service->Creer(String(libelle), cree);
    });
  }
}

}  // namespace ql
