// The base of the initial-records managers: every step does nothing; a table's manager
// overrides the steps it needs.
#pragma once

#include "engine/tables/I_GestionnaireArticlesInitiaux.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TGestionnaireArticlesInitiaux : public TObjetInterfacable,
                                      public virtual IGestionnaireArticlesInitiaux {
  QL_CLASS(TGestionnaireArticlesInitiaux, TObjetInterfacable)

 public:
  // Freed by its last release.
  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}

  void CreerArticlesReserves(bool drapeau) override {}
  void CreerArticlesPredefinis(bool drapeau) override {}
  void CreerArticlesParDefaut(Integer nombreArticlesAvant) override {}
};

}  // namespace ql
