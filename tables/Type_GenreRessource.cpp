#include "tables/Type_GenreRessource.h"

#include "engine/tables/XiCS.h"

namespace ql {

void DeclarerReferenceRessource(TXiClientServeur_& ATable, const String& ANomChamp, const String& ANomChampGenre,
                                bool ANullAutorise) {
  ATable.DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, ANullAutorise, ANomChampGenre, ANomChamp);
}

void DeclarerReferenceRessourceEx(TXiClientServeur_& ATable, const String& ANomChamp, const String& ANomChampGenre,
                                  bool ANullAutorise) {
  ATable.DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessourceEx>(), false, ANullAutorise, ANomChampGenre,
                                   ANomChamp);
}

}  // namespace ql
