// The base of the school tables' initial-records managers: it keeps the school tables and reaches
// the tables' write services through them. After each default record a manager has found or
// created it calls ArticleInitialTraite.
#pragma once

#include <functional>

#include "engine/tables/GestionnaireArticlesInitiaux.h"

namespace ql {

class TBaseXiKel;
class TListeProxiesServicesInvocables;

class TGestionnaireArticlesInitiauxKelvra : public TGestionnaireArticlesInitiaux {
  QL_CLASS(TGestionnaireArticlesInitiauxKelvra, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireArticlesInitiauxKelvra(TBaseXiKel* ABaseXi) : FBaseXi(ABaseXi) {}

  TBaseXiKel* GetBaseXi() const { return FBaseXi; }

 protected:
  // After each default record found or created (nothing here).
  virtual void ArticleInitialTraite(bool ASansCreation, Cardinal ANumero) {}
  // The base's invocable services (nil when it has none).
  TListeProxiesServicesInvocables* GetServices() const;
  // A service call made while a base is created or read: whatever it raises is left out, so that
  // the base still opens (a record the service refused stays missing).
  static void Garder(const std::function<void()>& AAppel);

 private:
  TBaseXiKel* FBaseXi;
};

}  // namespace ql
