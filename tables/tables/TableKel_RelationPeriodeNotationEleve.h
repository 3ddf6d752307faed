// The mention a pupil received for a grading period, with a comment. One record per (pupil,
// period), only for a pupil who has a mention.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEleve;
class TXiMention;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationEleve {
  Cardinal Ident = 0;
  Cardinal NumeroPeriodeNotation = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMention = 0;
  String Commentaire;
};
QL_RECORD(TypeRelationPeriodeNotationEleve, Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention, Commentaire)

class TXiRelationPeriodeNotationEleve_Base : public TXiClientServeur<TypeRelationPeriodeNotationEleve> {
  QL_CLASS(TXiRelationPeriodeNotationEleve_Base, TXiClientServeur<TypeRelationPeriodeNotationEleve>)

 public:
  TXiRelationPeriodeNotationEleve_Base(TXiEleve* AEleves, TXiMention* AMentions, TXiPeriodeNotation* APeriodes);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMention* FMentions;
  TXiPeriodeNotation* FPeriodes;

 protected:
  using TIndex = TIndexComparaison<TypeRelationPeriodeNotationEleve>;
  TIndex* IndexElevePeriode;  // U (NumeroEleve, NumeroPeriodeNotation)
  TIndex* IndexMention;       // N (NumeroMention)
  TIndex* IndexPeriode;       // N (NumeroPeriodeNotation)
};

class TXiRelationPeriodeNotationEleve : public TXiRelationPeriodeNotationEleve_Base {
  QL_CLASS(TXiRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve_Base)

 public:
  using TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base;

  Cardinal ChercherParElevePeriodeNotation(Cardinal AEleve, Cardinal APeriode);
  // By period.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMention(Cardinal AMention);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
  // The label of the pupil's mention for the period; empty when none.
  String LibelleMentionParElevePeriodeNotation(Cardinal AEleve, Cardinal APeriode);
};

}  // namespace ql
