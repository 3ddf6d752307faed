// The base of every service of the school-data family: it reaches the family's tables and
// parameter sets through the school base, and the stored form through the file base.
#pragma once

#include "database/services/ServicesBaseTransactionnel.h"

namespace ql {

class TBaseXiKel;
class TNetBase;

class TServiceKelvra : public TServicesBaseTransactionnel {
  QL_CLASS(TServiceKelvra, TServicesBaseTransactionnel)

 public:
  // Nothing is owned.
  TServiceKelvra(TListeProxiesServicesInvocables* ARegistre, TBaseXiKel* ABase, TNetBase* ANetBase);

  TBaseXiKel* GetBaseKel() const { return FBaseKel; }
  TNetBase* GetNetBase() const { return FNetBase; }

 protected:
  // A parameter set of the base; raises when the base holds no such set.
  template <typename T>
  static T& Parametres(T* AJeu) {
    if (!AJeu) LeverParametresAbsents();
    return *AJeu;
  }
  [[noreturn]] static void LeverParametresAbsents();

 private:
  TBaseXiKel* FBaseKel;
  TNetBase* FNetBase;
};

}  // namespace ql
