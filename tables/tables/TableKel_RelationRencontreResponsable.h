// The guardians attending a parent-teacher meeting.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiRencontre;
class TXiResponsable;

struct TypeRelationRencontreResponsable {
  Cardinal Ident = 0;
  Cardinal NumeroRencontre = 0;
  Cardinal NumeroResponsable = 0;
};
QL_RECORD(TypeRelationRencontreResponsable, Ident, NumeroRencontre, NumeroResponsable)

class TXiRelationRencontreResponsable_Base : public TXiClientServeur<TypeRelationRencontreResponsable> {
  QL_CLASS(TXiRelationRencontreResponsable_Base, TXiClientServeur<TypeRelationRencontreResponsable>)

 public:
  TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres, TXiResponsable* AResponsables);
  void DeclarerReferences() override;

 protected:
  TXiRencontre* FRencontres;
  TXiResponsable* FResponsables;
  using TIndex = TIndexComparaison<TypeRelationRencontreResponsable>;
  TIndex* IndexRencontreResponsable;  // U (NumeroRencontre, NumeroResponsable)
  TIndex* IndexResponsableRencontre;  // N (NumeroResponsable, NumeroRencontre)
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
  QL_CLASS(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)

 public:
  using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;

  void InitialiserArticle(TypeRelationRencontreResponsable& AContenu) override;

  Cardinal ChercherParRencontreResponsable(Cardinal ARencontre, Cardinal AResponsable);
  std::vector<Cardinal> ListeParRencontre(Cardinal ARencontre);
  std::vector<Cardinal> ListeParResponsable(Cardinal AResponsable);
  // Guardian numbers, ascending.
  std::vector<Cardinal> ResponsablesDeLaRencontre(Cardinal ARencontre);
  // Meeting numbers, ascending.
  std::vector<Cardinal> RencontresDuResponsable(Cardinal AResponsable);
  bool EstResponsableDeLaRencontre(Cardinal ARencontre, Cardinal AResponsable);
  // The meetings the guardian attends for that pupil in that session.
  std::vector<Cardinal> RencontresDuResponsablePourEleveSession(Cardinal AResponsable, Cardinal AEleve,
                                                                Cardinal ASession);
};

}  // namespace ql
