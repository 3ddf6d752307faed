#include "formats/tables/NetTableKel_AvisChefDEtablissement.h"

#include "database/services/ServiceKel_AvisChefDEtablissement.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"

namespace ql {

namespace NetTableKel_AvisChefDEtablissement {

using N = TypeNetAvisChefDEtablissement;
using M = TypeAvisChefDEtablissement;
using Parent = TNetXiDeclare<
    M, N,
    Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>,
                         Formats::Copie<&N::Libelle, &M::Libelle>, Formats::Copie<&N::Ordre, &M::Ordre>,
                         Formats::Copie<&N::Actif, &M::Actif>>>;

}  // namespace NetTableKel_AvisChefDEtablissement

QL_NET_TABLE(TNetAvisChefDEtablissement, NetTableKel_AvisChefDEtablissement::Parent)

namespace NetTableKel_AvisChefDEtablissement {

constexpr Formats::TypeVersionMinimale Minimums[] = {{Formats::TousGenres, 21}};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxAvisChefDEtablissement>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"AVISCHEFDETABLISSEMENT", u"", &TXiAvisChefDEtablissement::ClassInfo,
                                                 Minimums, {}, &TNetXi::Instancier<TNetAvisChefDEtablissement>,
                                                 &Gestionnaire};

}  // namespace NetTableKel_AvisChefDEtablissement

TNetXi* TInstanciateurAvisChefDEtablissement::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_AvisChefDEtablissement::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurAvisChefDEtablissement::Declaration() { return NetTableKel_AvisChefDEtablissement::Declaration; }

void NetTableKel_AvisChefDEtablissement::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurAvisChefDEtablissement::Instancier);
}
void NetTableKel_AvisChefDEtablissement::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::CreerArticlesPredefinis(bool ASansCreation) {
  using O = TypeOrigineCreationAvisChefDEtablissement;
  TXiAvisChefDEtablissement* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiAvisChefDEtablissement>() : nullptr;
  if (!table) return;
  for (Integer v = Integer(O::OCACDE_TresFavorable); v <= Integer(O::OCACDE_Defavorable); ++v) {
    const O origine = O(v);
    Cardinal numero = 0;
    for (const Cardinal n : table->ListeNumerosArticles()) {
      TypeAvisChefDEtablissement a;
      if (table->Lire(n, a) && a.OrigineCreation == origine) {
        numero = n;
        break;
      }
    }
    TypeAvisChefDEtablissement avis;
    if (numero == 0) {
      avis.OrigineCreation = origine;
      avis.Libelle = String(LibelleOrigineCreationAvisChefDEtablissement[v]);
      avis.Ordre = table->NombreArticles() + 1;
      avis.Actif = true;
      numero = table->ChercherParLibelle(avis.Libelle);
    }
    if (ASansCreation || numero != 0) {
      ArticleInitialTraite(ASansCreation, numero);
    } else {
      Garder([&] {
        Cardinal cree = 0;
        if (const IPtr<IServiceAvisChefDEtablissement> service = GetServiceAvisChefDEtablissement(GetServices())) {
          service->CreerSurModele(avis, cree);
          numero = cree;
        }
      });
    }
    if (numero != 0 && table->ArticleExiste(numero)) table->AjouterAvisInitial(numero);
  }
}

}  // namespace ql
