#include "database/services/ImplServiceKel_ParametresRessources.h"

#include "database/parameters/OutilsParametres.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/parameters/ParametresKel_Ressources.h"
#include "tables/types/Type_NommagePartieKel.h"

namespace ql {

void TServiceParametresRessources::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresRessources::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresRessources>(), TypeDeClient::Ordinaire);
}

void TServiceParametresRessources::ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const String& APrefixeStd, const String& ANomPartieFille, const String& ANomPartieGarcon, const String& ANomPartie1Tiers, const String& ANomPartie2Tiers, const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers, const String& APartitionGarconsFilles, const String& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse, const String& ASuffixePartiesDbl) {
  TParametresRessources& P = Parametres(GetBaseKel()->ParametresRessources);
  TypeNommagePartie n = P.NommageParties();
  n.FPrefixerAvecClasse = APrefixerAvecClasse;
  n.FPrefixerAvecMatiere = APrefixerAvecMatiere;
  n.FPrefixeStd = APrefixeStd;
  n.FNomPartieFille = ANomPartieFille;
  n.FNomPartieGarcon = ANomPartieGarcon;
  n.FNomPartie1Tiers = ANomPartie1Tiers;
  n.FNomPartie2Tiers = ANomPartie2Tiers;
  n.FPartitionDedoublement = APartitionDedoublement;
  n.FPartitionUnTiersDeuxTiers = APartitionUnTiersDeuxTiers;
  n.FPartitionGarconsFilles = APartitionGarconsFilles;
  n.FPartitionArbitraire = APartitionArbitraire;
  n.FPrefixerPartiesDblAvecClasse = APrefixerPartiesDblAvecClasse;
  n.FSuffixePartiesDbl = ASuffixePartiesDbl;
  P.SetNommageParties(n);
}

void TServiceParametresRessources::ModifierNommageGroupes(const std::vector<TEnumOptionsNomGroupe>& APatternNommageGroupe, const String& ASuffixeNom) {
  TParametresRessources& P = Parametres(GetBaseKel()->ParametresRessources);
  // The rule has four components: the first four given, the missing ones empty.
  TypeNommageGroupe n;
  for (std::size_t i = 0; i < n.PatternNom.size() && i < APatternNommageGroupe.size(); ++i)
    n.PatternNom[i] = APatternNommageGroupe[i];
  n.SuffixeNom = ASuffixeNom;
  P.SetNommageGroupes(n);
}

void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(Double AValeurQuotiteProfesseurParDefaut) {
  TParametresRessources& P = Parametres(GetBaseKel()->ParametresRessources);
  P.SetQuotiteProfesseurParDefaut(AValeurQuotiteProfesseurParDefaut);
}

}  // namespace ql
