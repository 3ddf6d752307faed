#include "tables/types/Type_NommagePartieKel.h"

namespace ql {

void NommagePartieParDefaut(TypeNommagePartie& ANommage) {
  using namespace Type_NommagePartieKel;
  ANommage.FPrefixerAvecClasse = true;
  ANommage.FPrefixerAvecMatiere = true;
  ANommage.FPrefixeStd = String(RS_PrefixeStd);
  ANommage.FNomPartieFille = String(RS_NomPartieFille);
  ANommage.FNomPartieGarcon = String(RS_NomPartieGarcon);
  ANommage.FNomPartie1Tiers = String(RS_NomPartie1Tiers);
  ANommage.FNomPartie2Tiers = String(RS_NomPartie2Tiers);
  ANommage.FPartitionDedoublement = String(RS_PartitionDedoublement);
  ANommage.FPartitionUnTiersDeuxTiers = String(RS_PartitionUnTiersDeuxTiers);
  ANommage.FPartitionGarconsFilles = String(RS_PartitionGarconsFilles);
  ANommage.FPartitionArbitraire = String(RS_PartitionArbitraire);
  ANommage.FPrefixerPartiesDblAvecClasse = true;
  ANommage.FSuffixePartiesDbl = String(RS_SuffixePartiesDbl) + u"#";
}

}  // namespace ql
