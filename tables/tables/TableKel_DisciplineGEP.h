// Disciplines of the national import, as the national files hold them.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeDisciplineGEP {
  Cardinal Ident = 0;
  String Nom;
  String Libelle;
};
QL_RECORD(TypeDisciplineGEP, Ident, Nom, Libelle)

class TXiDisciplineGEP_Base : public TXiClientServeur<TypeDisciplineGEP> {
  QL_CLASS(TXiDisciplineGEP_Base, TXiClientServeur<TypeDisciplineGEP>)

 public:
  TXiDisciplineGEP_Base();

 protected:
  TIndexComparaison<TypeDisciplineGEP>* IndexNom;  // U (Nom)
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
  QL_CLASS(TXiDisciplineGEP, TXiDisciplineGEP_Base)
};

}  // namespace ql
