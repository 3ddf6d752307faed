// Dishes of the canteen menus, each of one course kind.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenrePlat.h"

namespace ql {

struct TypeInternetAliment {
  Cardinal Ident = 0;
  String Nom;
  TypeGenrePlat Plat{};
};
QL_RECORD(TypeInternetAliment, Ident, Nom, Plat)

class TXiInternetAliment_Base : public TXiClientServeur<TypeInternetAliment> {
  QL_CLASS(TXiInternetAliment_Base, TXiClientServeur<TypeInternetAliment>)

 public:
  TXiInternetAliment_Base();

 protected:
  TIndexComparaison<TypeInternetAliment>* IndexNom;  // U (Nom)
};

class TXiInternetAliment : public TXiInternetAliment_Base {
  QL_CLASS(TXiInternetAliment, TXiInternetAliment_Base)

 public:
  // Case ignored, accents count; 0 when none.
  Cardinal ChercherParNom(const String& ANom);
};

}  // namespace ql
