// The protocol of the initial-records managers: the records a table must always hold.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IGestionnaireArticlesInitiaux : virtual IInterface {
  QL_INTERFACE(IGestionnaireArticlesInitiaux, "{33E56BCF-ECEB-4121-A218-BF88F4489639}")
  // Makes sure the reserved records exist and keeps their numbers in the table.
  virtual void CreerArticlesReserves(bool drapeau) = 0;
  // Makes sure the predefined records exist and keeps their numbers.
  virtual void CreerArticlesPredefinis(bool drapeau) = 0;
  // Creates the default records; `nombreArticlesAvant` is the count the table held before the
  // reserved records were made, so that a manager can tell a new table from a filled one.
  virtual void CreerArticlesParDefaut(Integer nombreArticlesAvant) = 0;
};

}  // namespace ql
