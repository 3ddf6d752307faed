// Links between two class parts; (A, B) and (B, A) are two records.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiPartieDeClasse;

struct TypeRelationPartiesDeClasse {
  Cardinal Ident = 0;
  Cardinal NumeroPartie1 = 0;
  Cardinal NumeroPartie2 = 0;
  ByteBool Obligatoire;
  ByteBool CreationManuelle;
};
QL_RECORD(TypeRelationPartiesDeClasse, Ident, NumeroPartie1, NumeroPartie2, Obligatoire, CreationManuelle)

class TXiRelationPartiesDeClasse_Base : public TXiClientServeur<TypeRelationPartiesDeClasse> {
  QL_CLASS(TXiRelationPartiesDeClasse_Base, TXiClientServeur<TypeRelationPartiesDeClasse>)

 public:
  explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties);
  void DeclarerReferences() override;
  // From then on the empty class part can never be linked.
  void ApresChargement() override;

 protected:
  TXiPartieDeClasse* FParties;
  TIndexComparaison<TypeRelationPartiesDeClasse>* IndexPartie1Partie2;  // U (NumeroPartie1, NumeroPartie2)
  TIndexComparaison<TypeRelationPartiesDeClasse>* IndexPartie2Partie1;  // N (NumeroPartie2, NumeroPartie1)
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
  QL_CLASS(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)

 public:
  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

  std::vector<Cardinal> ListeParPartie1(Cardinal APartie);
  std::vector<Cardinal> ListeParPartie2(Cardinal APartie);
  // The links where the part comes first, then those where it comes second.
  std::vector<Cardinal> ListeParPartie(Cardinal APartie);
  // The second parts of the links whose first part is APartie, in index order.
  std::vector<Cardinal> PartiesLieesParPartie1(Cardinal APartie);
  std::vector<Cardinal> PartiesLiees(Cardinal APartie) { return PartiesLieesParPartie1(APartie); }
  Cardinal ChercherParPartie1Partie2(Cardinal APartie1, Cardinal APartie2);
  bool ExisteParPartie1Partie2(Cardinal APartie1, Cardinal APartie2) {
    return ChercherParPartie1Partie2(APartie1, APartie2) != 0;
  }
  // The links (A, B) and (B, A) that exist, in that order.
  std::vector<Cardinal> ListeParPartiesDansLesDeuxSens(Cardinal A, Cardinal B);
};

}  // namespace ql
