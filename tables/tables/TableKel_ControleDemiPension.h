// Half-board checks: the canteen's daily sheet, for lunch and for dinner.
#pragma once

#include <array>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

// Each array is indexed by TypeGenreRepasEleve.
struct TypeControleDemiPension {
  Cardinal Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  std::array<ByteBool, 2> Verrouille{};
  std::array<Cardinal, 2> NombreInscrits{};
  std::array<Cardinal, 2> NombreAbsentsPrevus{};
  std::array<Cardinal, 2> NombreRepasAPreparer{};
  std::array<Cardinal, 2> NombreRepasAPreparerSup{};
  std::array<Cardinal, 2> NombreRepasServis{};
  std::array<Cardinal, 2> NombreRepasServisSup{};
};
QL_RECORD(TypeControleDemiPension, Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
          NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis, NombreRepasServisSup)

class TXiControleDemiPension_Base : public TXiClientServeur<TypeControleDemiPension> {
  QL_CLASS(TXiControleDemiPension_Base, TXiClientServeur<TypeControleDemiPension>)

 public:
  TXiControleDemiPension_Base();

 protected:
  TIndexComparaison<TypeControleDemiPension>* IndexDate;  // U (Date)
};

class TXiControleDemiPension : public TXiControleDemiPension_Base {
  QL_CLASS(TXiControleDemiPension, TXiControleDemiPension_Base)

 public:
  // The check of that exact date-time; 0 when none.
  Cardinal ChercherParDate(TDateTime ADate);
  // False when the day has no check.
  bool EstVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate);
  // ANumero: the day's check (0 when none); true when, for that meal, meals to prepare or
  // registered pupils are counted.
  bool ControleSaisi(TypeGenreRepasEleve ARepas, Cardinal& ANumero, TDateTime ADate);
};

}  // namespace ql
