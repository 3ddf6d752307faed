// Forecast classes of next year's structure. The class with the empty name is the default record,
// which the initial-records manager sets and which can be neither modified nor deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiNiveau;

struct TypeClassePrev {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroNiveau = 0;
};
QL_RECORD(TypeClassePrev, Ident, Nom, NumeroNiveau)

class TXiClassePrev_Base : public TXiClientServeur<TypeClassePrev> {
  QL_CLASS(TXiClassePrev_Base, TXiClientServeur<TypeClassePrev>)

 public:
  explicit TXiClassePrev_Base(TXiNiveau* ANiveaux);
  void DeclarerReferences() override;

 protected:
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeClassePrev>* IndexNom;     // U (Nom)
  TIndexComparaison<TypeClassePrev>* IndexNiveau;  // N (NumeroNiveau)
};

class TXiClassePrev : public TXiAvecArticleParDefaut<TXiClassePrev_Base> {
  QL_CLASS(TXiClassePrev, TXiClassePrev_Base)

 public:
  using TXiAvecArticleParDefaut<TXiClassePrev_Base>::TXiAvecArticleParDefaut;

  void InitialiserArticle(TypeClassePrev& AContenu) override;
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  Cardinal ChercherParNom(const String& ANom);
  // Raises EExceptionArticleInexistant when N is no forecast class.
  Cardinal NumeroNiveau(Cardinal ANumero) const;
};

}  // namespace ql
