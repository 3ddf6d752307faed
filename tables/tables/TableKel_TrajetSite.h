// Travel times between two sites of the school; (A, B) and (B, A) are two records.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiSite;

struct TypeTrajetSite {
  Cardinal Ident = 0;
  Cardinal NumeroSiteA = 0;
  Cardinal NumeroSiteB = 0;
  TypeDuree DureeTrajet;
};
QL_RECORD(TypeTrajetSite, Ident, NumeroSiteA, NumeroSiteB, DureeTrajet)

class TXiTrajetSite_Base : public TXiClientServeur<TypeTrajetSite> {
  QL_CLASS(TXiTrajetSite_Base, TXiClientServeur<TypeTrajetSite>)

 public:
  explicit TXiTrajetSite_Base(TXiSite* ASites);
  void DeclarerReferences() override;

 protected:
  TXiSite* FSites;
  TIndexComparaison<TypeTrajetSite>* IndexSiteASiteB;  // U (NumeroSiteA, NumeroSiteB)
  TIndexComparaison<TypeTrajetSite>* IndexSiteBSiteA;  // N (NumeroSiteB, NumeroSiteA)
};

class TXiTrajetSite : public TXiTrajetSite_Base {
  QL_CLASS(TXiTrajetSite, TXiTrajetSite_Base)

 public:
  using TXiTrajetSite_Base::TXiTrajetSite_Base;

  // By second site.
  std::vector<Cardinal> ListeParSiteA(Cardinal ASite);
  // By first site.
  std::vector<Cardinal> ListeParSiteB(Cardinal ASite);
};

}  // namespace ql
