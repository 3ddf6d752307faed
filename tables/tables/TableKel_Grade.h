// Teachers' grades; the predefined grades can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_OrigineCreationGrade.h"

namespace ql {

struct TypeGrade {
  Cardinal Ident = 0;
  TypeOrigineCreationGrade OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeGrade, Ident, OrigineCreation, Libelle)

class TXiGrade_Base : public TXiClientServeur<TypeGrade> {
  QL_CLASS(TXiGrade_Base, TXiClientServeur<TypeGrade>)

 public:
  TXiGrade_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeGrade& AContenu) = 0;

 protected:
  TIndexComparaison<TypeGrade>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeGrade>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiGrade : public TXiGrade_Base {
  QL_CLASS(TXiGrade, TXiGrade_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstGradePredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstGradePredefini(ANumero); }
  void InitialiserArticle(TypeGrade& AContenu) override;
  // Predefined grades (1 to 3) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeGrade& AContenu) override;

  Cardinal ChercherParLibelle(const String& ALibelle);
  // The predefined grade of an origin (the initial-records manager's search); 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationGrade AOrigine);
  bool EstGradePredefini(Cardinal ANumero) const;
};

}  // namespace ql
