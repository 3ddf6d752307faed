// Precision entries: for a resource of a course, what is precised for one of its groups (weeks,
// form, imposed partition, subject, alternation, weighting and a group name). One record per
// course resource and group index.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/types/Type_FormePrecision.h"

namespace ql {

class TXiAlternance;
class TXiMatiere;
class TXiPartition;
class TXiPonderation;
class TXiRelationCoursRessource;

struct TypeSaisiePrecision {
  Cardinal Ident = 0;
  Cardinal NumeroRelationCoursRessource = 0;
  Integer IndiceGroupePrecision = 0;
  TypeDomaine DomainePrecise;
  TypeFormePrecision FormePrecision{};
  Cardinal NumeroPartitionImposee = 0;  // 0: none
  Integer PartitionPredefinie = 0;
  Cardinal NumeroMatierePrecisee = 0;
  Cardinal NumeroAlternancePrecisee = 0;
  Cardinal NumeroPonderationPrecisee = 0;
  String NomGroupePrecise;
};
QL_RECORD(TypeSaisiePrecision, Ident, NumeroRelationCoursRessource, IndiceGroupePrecision, DomainePrecise,
          FormePrecision, NumeroPartitionImposee, PartitionPredefinie, NumeroMatierePrecisee, NumeroAlternancePrecisee,
          NumeroPonderationPrecisee, NomGroupePrecise)

class TXiSaisiePrecision_Base : public TXiClientServeur<TypeSaisiePrecision> {
  QL_CLASS(TXiSaisiePrecision_Base, TXiClientServeur<TypeSaisiePrecision>)

 public:
  TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres, TXiPartition* APartitions,
                          TXiPonderation* APonderations, TXiRelationCoursRessource* ARelationsCoursRessource);
  void DeclarerReferences() override;

  TXiAlternance* FAlternances;
  TXiMatiere* FMatieres;
  TXiPartition* FPartitions;
  TXiPonderation* FPonderations;
  TXiRelationCoursRessource* FRelationsCoursRessource;

 protected:
  using TIndex = TIndexComparaison<TypeSaisiePrecision>;
  TIndex* IndexRelationGroupe;  // U (NumeroRelationCoursRessource, IndiceGroupePrecision)
  TIndex* IndexAlternance;      // N (NumeroAlternancePrecisee)
  TIndex* IndexMatiere;         // N (NumeroMatierePrecisee)
  TIndex* IndexPartition;       // N (NumeroPartitionImposee)
  TIndex* IndexPonderation;     // N (NumeroPonderationPrecisee)
};

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
  QL_CLASS(TXiSaisiePrecision, TXiSaisiePrecision_Base)

 public:
  using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;
  // The empty subject, the empty alternation and the default weighting.
  void InitialiserArticle(TypeSaisiePrecision& AContenu) override;

  // By group index.
  std::vector<Cardinal> ListeParRelationCoursRessource(Cardinal ARelation);
  std::vector<Cardinal> ListeParAlternancePrecisee(Cardinal AAlternance);
  std::vector<Cardinal> ListeParMatierePrecisee(Cardinal AMatiere);
  std::vector<Cardinal> ListeParPartitionImposee(Cardinal APartition);
  std::vector<Cardinal> ListeParPonderationPrecisee(Cardinal APonderation);
};

}  // namespace ql
