#include "tables/tables/TableKel_SaisiePrecision.h"

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Partition.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSaisie = TypeSaisiePrecision;

TXiSaisiePrecision_Base::TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres,
                                                 TXiPartition* APartitions, TXiPonderation* APonderations,
                                                 TXiRelationCoursRessource* ARelationsCoursRessource)
    : FAlternances(AAlternances),
      FMatieres(AMatieres),
      FPartitions(APartitions),
      FPonderations(APonderations),
      FRelationsCoursRessource(ARelationsCoursRessource) {
  IndexRelationGroupe = DeclarerIndex(true, {u"NumeroRelationCoursRessource", u"IndiceGroupePrecision"});
  IndexAlternance = DeclarerIndex(false, {u"NumeroAlternancePrecisee"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatierePrecisee"});
  IndexPartition = DeclarerIndex(false, {u"NumeroPartitionImposee"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderationPrecisee"});
}

void TXiSaisiePrecision_Base::DeclarerReferences() {
  TXiClientServeur<TSaisie>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternancePrecisee", FAlternances, false);
  DeclarerReference(u"NumeroMatierePrecisee", FMatieres, false);
  DeclarerReference(u"NumeroPartitionImposee", FPartitions, true);
  DeclarerReference(u"NumeroPonderationPrecisee", FPonderations, false);
  DeclarerReference(u"NumeroRelationCoursRessource", FRelationsCoursRessource, false);
}

void TXiSaisiePrecision::InitialiserArticle(TSaisie& AContenu) {
  TXiSaisiePrecision_Base::InitialiserArticle(AContenu);
  if (FMatieres) AContenu.NumeroMatierePrecisee = FMatieres->NumeroMatiereVide();
  if (FAlternances)
    AContenu.NumeroAlternancePrecisee = FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide);
  if (FPonderations) AContenu.NumeroPonderationPrecisee = FPonderations->NumeroPonderationParDefaut();
}

std::vector<Cardinal> TXiSaisiePrecision::ListeParRelationCoursRessource(Cardinal ARelation) {
  return ListePar(IndexRelationGroupe, &TSaisie::NumeroRelationCoursRessource, ARelation);
}
std::vector<Cardinal> TXiSaisiePrecision::ListeParAlternancePrecisee(Cardinal AAlternance) {
  return ListePar(IndexAlternance, &TSaisie::NumeroAlternancePrecisee, AAlternance);
}
std::vector<Cardinal> TXiSaisiePrecision::ListeParMatierePrecisee(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TSaisie::NumeroMatierePrecisee, AMatiere);
}
std::vector<Cardinal> TXiSaisiePrecision::ListeParPartitionImposee(Cardinal APartition) {
  return ListePar(IndexPartition, &TSaisie::NumeroPartitionImposee, APartition);
}
std::vector<Cardinal> TXiSaisiePrecision::ListeParPonderationPrecisee(Cardinal APonderation) {
  return ListePar(IndexPonderation, &TSaisie::NumeroPonderationPrecisee, APonderation);
}

}  // namespace ql
