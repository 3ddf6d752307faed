// Earlier school years: a label and the first and last dates.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeAnneePrecedente {
  Cardinal Ident = 0;
  String Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
QL_RECORD(TypeAnneePrecedente, Ident, Libelle, PremiereDate, DerniereDate)

class TXiAnneePrecedente_Base : public TXiClientServeur<TypeAnneePrecedente> {
  QL_CLASS(TXiAnneePrecedente_Base, TXiClientServeur<TypeAnneePrecedente>)

 public:
  TXiAnneePrecedente_Base();

 protected:
  TIndexComparaison<TypeAnneePrecedente>* IndexLibelle;  // U (Libelle)
};

class TXiAnneePrecedente : public TXiAnneePrecedente_Base {
  QL_CLASS(TXiAnneePrecedente, TXiAnneePrecedente_Base)

 public:
  using TXiAnneePrecedente_Base::TXiAnneePrecedente_Base;

  // Every earlier year, by label.
  std::vector<Cardinal> ListeOrdonnee();
};

}  // namespace ql
