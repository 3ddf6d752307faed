// Internship subjects: short labels reused by offers and internships.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeSujetDeStage {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeSujetDeStage, Ident, Libelle)

class TXiSujetDeStage_Base : public TXiClientServeur<TypeSujetDeStage> {
  QL_CLASS(TXiSujetDeStage_Base, TXiClientServeur<TypeSujetDeStage>)

 public:
  TXiSujetDeStage_Base();

 protected:
  TIndexComparaison<TypeSujetDeStage>* IndexLibelle;  // U (Libelle)
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
  QL_CLASS(TXiSujetDeStage, TXiSujetDeStage_Base)

 public:
  // With ASansCasseNiAccents, only the first subject at the label's accent-free form is looked at.
  Cardinal ChercherParLibelle(const String& ALibelle, bool ASansCasseNiAccents);
};

}  // namespace ql
