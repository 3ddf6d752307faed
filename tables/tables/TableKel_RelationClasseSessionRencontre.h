// The classes invited to a parent-teacher meeting session.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiClasse;
class TXiSessionRencontre;

struct TypeRelationClasseSessionRencontre {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroSession = 0;
};
QL_RECORD(TypeRelationClasseSessionRencontre, Ident, NumeroClasse, NumeroSession)

class TXiRelationClasseSessionRencontre_Base : public TXiClientServeur<TypeRelationClasseSessionRencontre> {
  QL_CLASS(TXiRelationClasseSessionRencontre_Base, TXiClientServeur<TypeRelationClasseSessionRencontre>)

 public:
  TXiRelationClasseSessionRencontre_Base(TXiClasse* AClasses, TXiSessionRencontre* ASessions);
  void DeclarerReferences() override;

  bool ClasseDansSession(Cardinal AClasse, Cardinal ASession);

 protected:
  TXiClasse* FClasses;
  TXiSessionRencontre* FSessions;
  using TIndex = TIndexComparaison<TypeRelationClasseSessionRencontre>;
  TIndex* IndexSessionClasse;  // U (NumeroSession, NumeroClasse)
  TIndex* IndexClasseSession;  // N (NumeroClasse, NumeroSession)
};

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
  QL_CLASS(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base)

 public:
  using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;

  // Relation numbers.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParSession(Cardinal ASession);
  // Class numbers, ascending.
  std::vector<Cardinal> ClassesDeLaSession(Cardinal ASession);
};

}  // namespace ql
