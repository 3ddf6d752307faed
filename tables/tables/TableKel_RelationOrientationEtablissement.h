// Which orientations an establishment offers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiOrientation;
class TXiEtablissement;

struct TypeRelationOrientationEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroOrientation = 0;
  Cardinal NumeroEtablissement = 0;
};
QL_RECORD(TypeRelationOrientationEtablissement, Ident, NumeroOrientation, NumeroEtablissement)

class TXiRelationOrientationEtablissement_Base : public TXiClientServeur<TypeRelationOrientationEtablissement> {
  QL_CLASS(TXiRelationOrientationEtablissement_Base, TXiClientServeur<TypeRelationOrientationEtablissement>)

 public:
  TXiRelationOrientationEtablissement_Base(TXiEtablissement* AEtablissements, TXiOrientation* AOrientations);
  void DeclarerReferences() override;

  TIndexComparaison<TypeRelationOrientationEtablissement>*
      IndexOrientationEtablissement;  // U (NumeroOrientation, NumeroEtablissement)
  TIndexComparaison<TypeRelationOrientationEtablissement>*
      IndexEtablissementOrientation;  // N (NumeroEtablissement, NumeroOrientation)

 protected:
  TXiOrientation* FOrientations;
  TXiEtablissement* FEtablissements;
};

class TXiRelationOrientationEtablissement : public TXiRelationOrientationEtablissement_Base {
  QL_CLASS(TXiRelationOrientationEtablissement, TXiRelationOrientationEtablissement_Base)

 public:
  using TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base;

  std::vector<Cardinal> ListeParOrientation(Cardinal AOrientation);
  std::vector<Cardinal> ListeParEtablissement(Cardinal AEtablissement);
};

}  // namespace ql
