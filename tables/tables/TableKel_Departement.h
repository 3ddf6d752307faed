// Departments, by their unique code.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeDepartement {
  Cardinal Ident = 0;
  String Code;
  String Libelle;
};
QL_RECORD(TypeDepartement, Ident, Code, Libelle)

namespace TableKel_Departement {
// Empty stays empty; otherwise trimmed, upper-cased and, when it reads as a whole number,
// prefixed with "0" up to 3 characters (" 1 " gives "001", "2a" gives "2A").
String NormaliserCodeDepartement(const String& ACode);
}  // namespace TableKel_Departement

class TXiDepartement_Base : public TXiClientServeur<TypeDepartement> {
  QL_CLASS(TXiDepartement_Base, TXiClientServeur<TypeDepartement>)

 public:
  TXiDepartement_Base();

 protected:
  TIndexComparaison<TypeDepartement>* IndexCode;  // U (Code)
};

class TXiDepartement : public TXiDepartement_Base {
  QL_CLASS(TXiDepartement, TXiDepartement_Base)

 public:
  Cardinal ChercherParCodeExact(const String& ACode);
  // The code normalised first.
  Cardinal ChercherParCode(const String& ACode);
  String CodeDepartement(Cardinal ANumero) const;
};

}  // namespace ql
