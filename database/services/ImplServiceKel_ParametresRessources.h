// The resources parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresRessources.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresRessources : public TServiceKelvra, public IServiceParametresRessources {
  QL_CLASS(TServiceParametresRessources, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const String& APrefixeStd, const String& ANomPartieFille, const String& ANomPartieGarcon, const String& ANomPartie1Tiers, const String& ANomPartie2Tiers, const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers, const String& APartitionGarconsFilles, const String& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse, const String& ASuffixePartiesDbl) override;
  void ModifierNommageGroupes(const std::vector<TEnumOptionsNomGroupe>& APatternNommageGroupe, const String& ASuffixeNom) override;
  void ModifierQuotiteProfesseurParDefaut(Double AValeurQuotiteProfesseurParDefaut) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
