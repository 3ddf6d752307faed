#include "database/base/MajGlobalesTablesXiVerdane.h"

#include "database/base/BaseXiVer.h"

namespace ql {

void TMajGlobalesTablesXiVerdane::DeclarerGlobales() { AjouterTableauBases(BaseXiVer::BasesOuvertes()); }

void TMajGlobalesTablesXiVerdane::MettreAJour(Integer numero, TBaseXi* tables) {
  TMajGlobalesTablesXi::MettreAJour(numero, EstDeClasse<TBaseXiVer>(tables) ? tables : nullptr);
}

}  // namespace ql
