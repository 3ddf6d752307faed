// Parent-child links between courses: a course has at most one parent.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCours;

struct TypeRelationCours {
  Cardinal Ident = 0;
  Cardinal NumeroCoursPere = 0;
  Cardinal NumeroCoursFils = 0;
};
QL_RECORD(TypeRelationCours, Ident, NumeroCoursPere, NumeroCoursFils)

class TXiRelationCours_Base : public TXiClientServeur<TypeRelationCours> {
  QL_CLASS(TXiRelationCours_Base, TXiClientServeur<TypeRelationCours>)

 public:
  explicit TXiRelationCours_Base(TXiCours* ACours);
  void DeclarerReferences() override;

 protected:
  TXiCours* FCours;
  TIndexComparaison<TypeRelationCours>* IndexPereFils;  // N (NumeroCoursPere, NumeroCoursFils)
  TIndexComparaison<TypeRelationCours>* IndexFils;      // U (NumeroCoursFils)
};

class TXiRelationCours : public TXiRelationCours_Base {
  QL_CLASS(TXiRelationCours, TXiRelationCours_Base)

 public:
  using TXiRelationCours_Base::TXiRelationCours_Base;

  Cardinal ChercherParCoursFils(Cardinal AFils);
  std::vector<Cardinal> ListeParCoursFils(Cardinal AFils);
  // The parent of the course, or the course itself when it has none.
  Cardinal CoursPereOuLuiMeme(Cardinal ACours);
};

}  // namespace ql
