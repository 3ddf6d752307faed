// Whether two class parts conflict: parts of one partition, parts gathered in one group, or a
// course of the one that also occupies the other (directly, through a sibling child course, or
// at the same places of the week when it is placed).
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiRelationGroupeComposante;
class TXiRelationCoursRessource;
class TXiCours;
class TXiPartieDeClasse;
class TRequetesCoursDeRessource;
struct TypeRelationCoursRessource;

class TRequetesPartiesDeClasse : public TRequetesXi {
  QL_CLASS(TRequetesPartiesDeClasse, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesPartiesDeClasse(TXiRelationGroupeComposante* ARelationsGroupeComposante,
                           TXiRelationCoursRessource* ARelationsCoursRessource, TXiCours* ACours,
                           TXiPartieDeClasse* APartiesDeClasse, TRequetesCoursDeRessource* ARequetesCoursDeRessource)
      : FRelationsGroupeComposante(ARelationsGroupeComposante),
        FRelationsCoursRessource(ARelationsCoursRessource),
        FCours(ACours),
        FPartiesDeClasse(APartiesDeClasse),
        FRequetesCoursDeRessource(ARequetesCoursDeRessource) {}

  // False for the same part. The courses of part 2 that also occupy part 1 are looked for when
  // nothing else makes the parts conflict, or always with ATous (else the first one stops).
  bool PartiesEnConflit(Cardinal APartie1, Cardinal APartie2, std::vector<Cardinal>& ACours,
                        std::vector<Cardinal>& AGroupesCommuns, bool& AMemePartition, bool ATous);
  bool PartiesEnConflitCours(Cardinal APartie1, Cardinal APartie2, bool& AAvecCours, bool& AMemePartition);

 private:
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiCours* FCours;
  TXiPartieDeClasse* FPartiesDeClasse;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;

  bool RelationEnConflit(const TypeRelationCoursRessource& ARelation, Cardinal APartie1);
};

}  // namespace ql
