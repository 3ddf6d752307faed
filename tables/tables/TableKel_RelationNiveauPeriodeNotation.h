// The grading periods in use for each level.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationNiveau.h"
#include "tables/types/Type_OrigineCreationPeriodeNotation.h"
#include "tables/types/Type_OrigineCreationRelationNiveauperiodeNotation.h"

namespace ql {

class TXiNiveau;
class TXiPeriodeNotation;

struct TypeRelationNiveauPeriodeNotation {
  Cardinal Ident = 0;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation{};
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroPeriodeNotation = 0;
};
QL_RECORD(TypeRelationNiveauPeriodeNotation, Ident, OrigineCreation, NumeroNiveau, NumeroPeriodeNotation)

class TXiRelationNiveauPeriodeNotation_Base : public TXiClientServeur<TypeRelationNiveauPeriodeNotation> {
  QL_CLASS(TXiRelationNiveauPeriodeNotation_Base, TXiClientServeur<TypeRelationNiveauPeriodeNotation>)

 public:
  TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux, TXiPeriodeNotation* APeriodes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeRelationNiveauPeriodeNotation& AContenu) = 0;

  TXiNiveau* FNiveaux;
  TXiPeriodeNotation* FPeriodes;

 protected:
  using TIndex = TIndexComparaison<TypeRelationNiveauPeriodeNotation>;
  TIndex* IndexPeriodeNiveau;  // U (NumeroPeriodeNotation, NumeroNiveau)
  TIndex* IndexNiveauPeriode;  // N (NumeroNiveau, NumeroPeriodeNotation)
  TIndex* IndexOrigine;        // by filter (OrigineCreation)
};

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
  QL_CLASS(TXiRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation_Base)

 public:
  using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;
  // True for every existing relation (each origin is below 3), false for a missing one.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }
  void InitialiserArticle(TypeRelationNiveauPeriodeNotation& AContenu) override;
  // The two explanatory origins enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeRelationNiveauPeriodeNotation& AContenu) override;

  Cardinal ChercherParPeriodeNotationNiveau(Cardinal APeriode, Cardinal ANiveau);
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
  // The levels of the period's relations, ascending.
  std::vector<Cardinal> ArticlesParPeriodeNotation(Cardinal APeriode);
  // Their labels (without the rank suffix) joined with ",".
  String LibellesNiveauxParPeriodeNotation(Cardinal APeriode);
  static TypeOrigineCreationRelationNiveauperiodeNotation OrigineRelation(TypeOrigineCreationNiveau AOrigineNiveau,
                                                                         TypeOrigineCreationPeriodeNotation AOriginePeriode);
};

}  // namespace ql
