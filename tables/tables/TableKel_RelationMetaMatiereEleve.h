// For a pupil, which subject stands for a meta-subject. One record per (meta-subject, subject,
// pupil); the subject may be 0.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEleve;
class TXiMatiere;
class TXiMetaMatiere;

struct TypeRelationMetaMatiereEleve {
  Cardinal Ident = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMatiere = 0;  // 0 allowed
};
QL_RECORD(TypeRelationMetaMatiereEleve, Ident, NumeroMetaMatiere, NumeroEleve, NumeroMatiere)

class TXiRelationMetaMatiereEleve_Base : public TXiClientServeur<TypeRelationMetaMatiereEleve> {
  QL_CLASS(TXiRelationMetaMatiereEleve_Base, TXiClientServeur<TypeRelationMetaMatiereEleve>)

 public:
  TXiRelationMetaMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;

 protected:
  using TIndex = TIndexComparaison<TypeRelationMetaMatiereEleve>;
  TIndex* IndexMetaMatiereEleve;  // U (NumeroMetaMatiere, NumeroMatiere, NumeroEleve)
  TIndex* IndexEleve;             // N (NumeroEleve)
  TIndex* IndexMatiere;           // N (NumeroMatiere)
};

class TXiRelationMetaMatiereEleve : public TXiRelationMetaMatiereEleve_Base {
  QL_CLASS(TXiRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve_Base)

 public:
  using TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base;

  std::vector<Cardinal> ListeParMetaMatiere(Cardinal AMetaMatiere);
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  // The pupil's relations on the meta-subject, by subject.
  std::vector<Cardinal> ListeParMetaMatiereEleve(Cardinal AMetaMatiere, Cardinal AEleve);
};

}  // namespace ql
