// Course labels. The three predefined labels (general, tutorial, practical) are protected by
// their origin.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

enum class TypeOrigineCreationLibelleCours : Byte { OCLC_Utilisateur, OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP };
QL_ENUM(TypeOrigineCreationLibelleCours, OCLC_Utilisateur, OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP)

struct TypeLibelleCours {
  Cardinal Ident = 0;
  TypeOrigineCreationLibelleCours OrigineCreation{};
  String Libelle;
};
QL_RECORD(TypeLibelleCours, Ident, OrigineCreation, Libelle)

class TXiLibelleCours_Base : public TXiClientServeur<TypeLibelleCours> {
  QL_CLASS(TXiLibelleCours_Base, TXiClientServeur<TypeLibelleCours>)

 public:
  TXiLibelleCours_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeLibelleCours& AContenu) = 0;

 protected:
  TIndexComparaison<TypeLibelleCours>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeLibelleCours>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiLibelleCours : public TXiLibelleCours_Base {
  QL_CLASS(TXiLibelleCours, TXiLibelleCours_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstPredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstPredefini(ANumero); }
  void InitialiserArticle(TypeLibelleCours& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeLibelleCours& AContenu) override;

 private:
  bool EstPredefini(Cardinal ANumero) const;
};

}  // namespace ql
