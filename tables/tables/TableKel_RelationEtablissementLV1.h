// The first languages an establishment offers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEtablissement;
class TXiLV1;

struct TypeRelationEtablissementLV1 {
  Cardinal Ident = 0;
  Cardinal NumeroEtablissement = 0;
  Cardinal NumeroLV1 = 0;
};
QL_RECORD(TypeRelationEtablissementLV1, Ident, NumeroEtablissement, NumeroLV1)

class TXiRelationEtablissementLV1_Base : public TXiClientServeur<TypeRelationEtablissementLV1> {
  QL_CLASS(TXiRelationEtablissementLV1_Base, TXiClientServeur<TypeRelationEtablissementLV1>)

 public:
  TXiRelationEtablissementLV1_Base(TXiEtablissement* AEtablissements, TXiLV1* ALV1);
  void DeclarerReferences() override;

 protected:
  TXiEtablissement* FEtablissements;
  TXiLV1* FLV1;
  TIndexComparaison<TypeRelationEtablissementLV1>* IndexEtablissementLV1;  // U (NumeroEtablissement, NumeroLV1)
  TIndexComparaison<TypeRelationEtablissementLV1>* IndexLV1Etablissement;  // N (NumeroLV1, NumeroEtablissement)
};

class TXiRelationEtablissementLV1 : public TXiRelationEtablissementLV1_Base {
  QL_CLASS(TXiRelationEtablissementLV1, TXiRelationEtablissementLV1_Base)

 public:
  using TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base;

  std::vector<Cardinal> ListeParEtablissement(Cardinal AEtablissement);
  std::vector<Cardinal> ListeParLV1(Cardinal ALV1);
  // The languages (not the relations) of the establishment, in language-number order.
  std::vector<Cardinal> LV1ParEtablissement(Cardinal AEtablissement);
};

}  // namespace ql
