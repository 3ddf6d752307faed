// Countries: unique name, unique nationality.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypePays {
  Cardinal Ident = 0;
  String Code;
  String Nom;
  String Nationalite;
};
QL_RECORD(TypePays, Ident, Code, Nom, Nationalite)

class TXiPays_Base : public TXiClientServeur<TypePays> {
  QL_CLASS(TXiPays_Base, TXiClientServeur<TypePays>)

 public:
  TXiPays_Base();

 protected:
  TIndexComparaison<TypePays>* IndexNom;          // U (Nom)
  TIndexComparaison<TypePays>* IndexCode;         // N (Code)
  TIndexComparaison<TypePays>* IndexNationalite;  // U (Nationalite)
};

class TXiPays : public TXiPays_Base {
  QL_CLASS(TXiPays, TXiPays_Base)

 public:
  Cardinal ChercherParNom(const String& ANom);
  String NomPays(Cardinal ANumero) const;
};

}  // namespace ql
