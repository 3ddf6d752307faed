// Keeps the array of the open school bases (GetBaseCourante, GetBaseDIndice) up to date as bases
// join and leave the list of open bases. The application frame creates it at initialisation and
// gives it to that list.
#pragma once

#include "engine/tables/MajGlobalesTablesXi.h"

namespace ql {

class TMajGlobalesTablesXiVerdane : public TMajGlobalesTablesXi {
  QL_CLASS(TMajGlobalesTablesXiVerdane, TMajGlobalesTablesXi)

 public:
  // The array of open bases, indexed by base number.
  void DeclarerGlobales() override;
  // A tables object that is not a school base's is entered as none: the array holds only
  // TBaseXiVer objects.
  void MettreAJour(Integer numero, TBaseXi* tables) override;
};

}  // namespace ql
