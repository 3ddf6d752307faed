// The trades of a company.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEntreprise;
class TXiMetier;

struct TypeRelationEntrepriseMetier {
  Cardinal Ident = 0;
  Cardinal NumeroEntreprise = 0;
  Cardinal NumeroMetier = 0;
};
QL_RECORD(TypeRelationEntrepriseMetier, Ident, NumeroEntreprise, NumeroMetier)

class TXiRelationEntrepriseMetier_Base : public TXiClientServeur<TypeRelationEntrepriseMetier> {
  QL_CLASS(TXiRelationEntrepriseMetier_Base, TXiClientServeur<TypeRelationEntrepriseMetier>)

 public:
  TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers);
  void DeclarerReferences() override;
  // The trade numbers (not the link numbers) of the company, ascending.
  std::vector<Cardinal> ArticlesParEntreprise(Cardinal AEntreprise);

 protected:
  TXiEntreprise* FEntreprises;
  TXiMetier* FMetiers;
  TIndexComparaison<TypeRelationEntrepriseMetier>* IndexEntrepriseMetier;  // U (NumeroEntreprise, NumeroMetier)
  TIndexComparaison<TypeRelationEntrepriseMetier>* IndexMetier;            // N (NumeroMetier)
};

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
  QL_CLASS(TXiRelationEntrepriseMetier, TXiRelationEntrepriseMetier_Base)

 public:
  using TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base;

  std::vector<Cardinal> ListeParEntreprise(Cardinal AEntreprise);
  std::vector<Cardinal> ListeParMetier(Cardinal AMetier);
};

}  // namespace ql
