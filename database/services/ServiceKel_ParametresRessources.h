// The write service of the resources parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_NommageGroupeKel.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresRessources : virtual IInterface {
  QL_INTERFACE(IServiceParametresRessources, "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}")
  virtual void ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const String& APrefixeStd, const String& ANomPartieFille, const String& ANomPartieGarcon, const String& ANomPartie1Tiers, const String& ANomPartie2Tiers, const String& APartitionDedoublement, const String& APartitionUnTiersDeuxTiers, const String& APartitionGarconsFilles, const String& APartitionArbitraire, bool APrefixerPartiesDblAvecClasse, const String& ASuffixePartiesDbl) = 0;
  virtual void ModifierNommageGroupes(const std::vector<TEnumOptionsNomGroupe>& APatternNommageGroupe, const String& ASuffixeNom) = 0;
  virtual void ModifierQuotiteProfesseurParDefaut(Double AValeurQuotiteProfesseurParDefaut) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresRessources*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresRessources> GetServiceParametresRessources(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
