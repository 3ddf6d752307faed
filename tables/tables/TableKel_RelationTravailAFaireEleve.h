// The pupils concerned by a piece of work to do, with the date each did it. One record per
// (work, pupil).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEleve;
class TXiTravailAFaire;

struct TypeRelationTravailAFaireEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroTravailAFaire = 0;
  TDateTime DateRealisation{};  // 0: not done
};
QL_RECORD(TypeRelationTravailAFaireEleve, Ident, NumeroEleve, NumeroTravailAFaire, DateRealisation)

class TXiRelationTravailAFaireEleve_Base : public TXiClientServeur<TypeRelationTravailAFaireEleve> {
  QL_CLASS(TXiRelationTravailAFaireEleve_Base, TXiClientServeur<TypeRelationTravailAFaireEleve>)

 public:
  TXiRelationTravailAFaireEleve_Base(TXiEleve* AEleves, TXiTravailAFaire* ATravaux);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiTravailAFaire* FTravaux;

 protected:
  using TIndex = TIndexComparaison<TypeRelationTravailAFaireEleve>;
  TIndex* IndexTravailEleve;  // U (NumeroTravailAFaire, NumeroEleve)
  TIndex* IndexEleveTravail;  // N (NumeroEleve, NumeroTravailAFaire)
  TIndex* IndexRealisation;   // N (DateRealisation)
};

class TXiRelationTravailAFaireEleve : public TXiRelationTravailAFaireEleve_Base {
  QL_CLASS(TXiRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve_Base)

 public:
  using TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base;

  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParTravailAFaire(Cardinal ATravail);
};

}  // namespace ql
