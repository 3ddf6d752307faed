// Which specialities an establishment offers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiSpecialite;
class TXiEtablissement;

struct TypeRelationSpecialiteEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroSpecialite = 0;
  Cardinal NumeroEtablissement = 0;
};
QL_RECORD(TypeRelationSpecialiteEtablissement, Ident, NumeroSpecialite, NumeroEtablissement)

class TXiRelationSpecialiteEtablissement_Base : public TXiClientServeur<TypeRelationSpecialiteEtablissement> {
  QL_CLASS(TXiRelationSpecialiteEtablissement_Base, TXiClientServeur<TypeRelationSpecialiteEtablissement>)

 public:
  TXiRelationSpecialiteEtablissement_Base(TXiEtablissement* AEtablissements, TXiSpecialite* ASpecialites);
  void DeclarerReferences() override;

  TIndexComparaison<TypeRelationSpecialiteEtablissement>*
      IndexSpecialiteEtablissement;  // U (NumeroSpecialite, NumeroEtablissement)
  TIndexComparaison<TypeRelationSpecialiteEtablissement>*
      IndexEtablissementSpecialite;  // N (NumeroEtablissement, NumeroSpecialite)

 protected:
  TXiSpecialite* FSpecialites;
  TXiEtablissement* FEtablissements;
};

class TXiRelationSpecialiteEtablissement : public TXiRelationSpecialiteEtablissement_Base {
  QL_CLASS(TXiRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement_Base)

 public:
  using TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base;

  std::vector<Cardinal> ListeParSpecialite(Cardinal ASpecialite);
  std::vector<Cardinal> ListeParEtablissement(Cardinal AEtablissement);
};

}  // namespace ql
