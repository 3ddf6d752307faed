// The specialty options an establishment offers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEtablissement;

struct TypeRelationOptionEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroRelationSpecialiteOption = 0;
  Cardinal NumeroEtablissement = 0;
};
QL_RECORD(TypeRelationOptionEtablissement, Ident, NumeroRelationSpecialiteOption, NumeroEtablissement)

class TXiRelationOptionEtablissement_Base : public TXiClientServeur<TypeRelationOptionEtablissement> {
  QL_CLASS(TXiRelationOptionEtablissement_Base, TXiClientServeur<TypeRelationOptionEtablissement>)

 public:
  TXiRelationOptionEtablissement_Base(TXiEtablissement* AEtablissements, TXiClientServeur_* ARelationsSpecialiteOption);
  void DeclarerReferences() override;

 protected:
  TXiEtablissement* FEtablissements;
  // The options of the specialties (TXiRelationSpecialiteOption), taken as a table of the base.
  TXiClientServeur_* FRelationsSpecialiteOption;
  TIndexComparaison<TypeRelationOptionEtablissement>*
      IndexOptionEtablissement;  // U (NumeroRelationSpecialiteOption, NumeroEtablissement)
  TIndexComparaison<TypeRelationOptionEtablissement>*
      IndexEtablissementOption;  // N (NumeroEtablissement, NumeroRelationSpecialiteOption)
};

class TXiRelationOptionEtablissement : public TXiRelationOptionEtablissement_Base {
  QL_CLASS(TXiRelationOptionEtablissement, TXiRelationOptionEtablissement_Base)

 public:
  using TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base;

  std::vector<Cardinal> ListeParEtablissement(Cardinal AEtablissement);
  std::vector<Cardinal> ListeParRelationSpecialiteOption(Cardinal AOption);
};

}  // namespace ql
