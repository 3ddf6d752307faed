// The label given to a course for one week; a course has at most one label in a week.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCours;
class TXiEtiquetteCours;
struct TypeDomaine;

struct TypeRelationCoursEtiquette {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Cardinal NumeroEtiquetteCours = 0;
  Cardinal Semaine = 0;
};
QL_RECORD(TypeRelationCoursEtiquette, Ident, NumeroCours, NumeroEtiquetteCours, Semaine)

class TXiRelationCoursEtiquette_Base : public TXiClientServeur<TypeRelationCoursEtiquette> {
  QL_CLASS(TXiRelationCoursEtiquette_Base, TXiClientServeur<TypeRelationCoursEtiquette>)

 public:
  TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes);
  void DeclarerReferences() override;

 protected:
  TXiCours* FCours;
  TXiEtiquetteCours* FEtiquettes;
  using TIndex = TIndexComparaison<TypeRelationCoursEtiquette>;
  TIndex* IndexCoursEtiquetteSemaine;  // N (NumeroCours, NumeroEtiquetteCours, Semaine)
  TIndex* IndexEtiquetteCoursSemaine;  // N (NumeroEtiquetteCours, NumeroCours, Semaine)
  TIndex* IndexCoursSemaine;           // U (NumeroCours, Semaine)
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  QL_CLASS(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)

 public:
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

  Cardinal ChercherParCoursSemaine(Cardinal ACours, Cardinal ASemaine);
  // By week.
  std::vector<Cardinal> ListeParCours(Cardinal ACours);
  std::vector<Cardinal> ListeParEtiquetteCours(Cardinal AEtiquette);
  Cardinal EtiquetteDeLaRelation(Cardinal ARelation) const;
  Cardinal EtiquetteDuCoursEnSemaine(Cardinal ACours, Cardinal ASemaine);
  // True with the label when every week of ADomaine (1 to 55) holds the same one label; false
  // and 0 when a week has none or another, or the domain has no week.
  bool EtiquetteCommuneSurDomaine(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal& AEtiquette);
};

}  // namespace ql
