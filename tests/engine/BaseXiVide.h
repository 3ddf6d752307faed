// A base of tables without tables, for the tests that need a base of tables but none of its tables.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TBaseXiVide : public TBaseXi {
  QL_CLASS(TBaseXiVide, TBaseXi)

 public:
  explicit TBaseXiVide(Integer numero = 0) : TBaseXi(numero) {}
  void CreerTables() override {}
};

}  // namespace ql
