#pragma once

#include "app/display/I_ProprietesAffichage.h"

namespace ql {

class TProprietesAffichage : public TObjetInterfacable, public virtual IProprietesAffichage {
  QL_CLASS(TProprietesAffichage, TObjetInterfacable)

 public:
  // Frees itself on its last release.
  TProprietesAffichage();
  ~TProprietesAffichage() override;

  void SetGrandesPolices(bool AValeur) override { FGrandesPolices = AValeur; }
  bool GetGrandesPolices() override { return FGrandesPolices; }
  void SetTaillePolice(Integer ATaille) override { FGrandesPolices = ATaille == 12; }
  void Vider() override;
  TProprietes* ProprietesDe(StringView AChemin) override;

 private:
  TProprietes* FProprietes;
  bool FGrandesPolices = false;
};

}  // namespace ql
