// Which options records go with a speciality.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiSpecialite;

struct TypeRelationSpecialiteOption {
  Cardinal Ident = 0;
  Cardinal NumeroSpecialite = 0;
  Cardinal NumeroOption = 0;
};
QL_RECORD(TypeRelationSpecialiteOption, Ident, NumeroSpecialite, NumeroOption)

class TXiRelationSpecialiteOption_Base : public TXiClientServeur<TypeRelationSpecialiteOption> {
  QL_CLASS(TXiRelationSpecialiteOption_Base, TXiClientServeur<TypeRelationSpecialiteOption>)

 public:
  // The options records (TXiOption) are taken as a table of the base.
  TXiRelationSpecialiteOption_Base(TXiClientServeur_* AOptions, TXiSpecialite* ASpecialites);
  void DeclarerReferences() override;

  TIndexComparaison<TypeRelationSpecialiteOption>* IndexSpecialiteOption;  // U (NumeroSpecialite, NumeroOption)
  TIndexComparaison<TypeRelationSpecialiteOption>* IndexOptionSpecialite;  // N (NumeroOption, NumeroSpecialite)

 protected:
  TXiClientServeur_* FOptions;
  TXiSpecialite* FSpecialites;
};

class TXiRelationSpecialiteOption : public TXiRelationSpecialiteOption_Base {
  QL_CLASS(TXiRelationSpecialiteOption, TXiRelationSpecialiteOption_Base)

 public:
  using TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base;

  Cardinal ChercherParSpecialiteOption(Cardinal ASpecialite, Cardinal AOption);
  std::vector<Cardinal> ListeParSpecialite(Cardinal ASpecialite);
  std::vector<Cardinal> ListeParOption(Cardinal AOption);
};

}  // namespace ql
