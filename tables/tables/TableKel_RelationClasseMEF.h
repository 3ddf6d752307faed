// The national formations (MEF) a class of the current year follows; never the class table's
// default record once the base is loaded.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiClasse;
class TXiMEF;

struct TypeRelationClasseMEF {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroMEF = 0;
};
QL_RECORD(TypeRelationClasseMEF, Ident, NumeroClasse, NumeroMEF)

class TXiRelationClasseMEF_Base : public TXiClientServeur<TypeRelationClasseMEF> {
  QL_CLASS(TXiRelationClasseMEF_Base, TXiClientServeur<TypeRelationClasseMEF>)

 public:
  TXiRelationClasseMEF_Base(TXiClasse* AClasses, TXiMEF* AMEF);
  void DeclarerReferences() override;
  void ApresChargement() override;

 protected:
  TXiClasse* FClasses;
  TXiMEF* FMEF;
  TIndexComparaison<TypeRelationClasseMEF>* IndexClasseMEF;  // U (NumeroClasse, NumeroMEF)
  TIndexComparaison<TypeRelationClasseMEF>* IndexMEFClasse;  // N (NumeroMEF, NumeroClasse)
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
  QL_CLASS(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)

 public:
  using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;

  Cardinal ChercherParClasseMEF(Cardinal AClasse, Cardinal AMEF);
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParMEF(Cardinal AMEF);
};

}  // namespace ql
