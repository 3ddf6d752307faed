// The catalogue of the school tables as data: for each table of a school base, in creation order,
// its name (class TXi<Nom>, the base's member Xi<Nom>), its unit and its constructor's inputs.
// Read by what lists the tables without making a base (the whole-base test, the benchmarks);
// the list itself is database/base/CatalogueTablesEcole.def, which the base expands into its
// members and its creation steps.
#pragma once

#include <cstddef>
#include <iterator>

namespace ql {

struct TypeTableCatalogue {
  const char16_t* Nom;      // "Civilite": class TXiCivilite, member XiCivilite
  const char16_t* Unite;    // "TableKel_Civilite", in tables/tables
  const char16_t* Entrees;  // the inputs as the base's members, in order: "XiDepartement, XiPays"; "" for none
};

namespace CatalogueTablesEcole {

inline constexpr TypeTableCatalogue Tables[] = {
#define QL_TABLE_ECOLE(Nom, Unite, ...) {u"" #Nom, u"" #Unite, u"" #__VA_ARGS__},
#include "database/base/CatalogueTablesEcole.def"
};

inline constexpr std::size_t NombreTables = std::size(Tables);

}  // namespace CatalogueTablesEcole

}  // namespace ql
