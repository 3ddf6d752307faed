// The display preferences that screens share while the program runs.
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TProprietes;

struct IProprietesAffichage : virtual IInterface {
  QL_INTERFACE(IProprietesAffichage, "{9EADD3FC-14B0-4E44-B455-3344013D5BE1}")
  virtual void SetGrandesPolices(bool AValeur) = 0;
  virtual bool GetGrandesPolices() = 0;
  // The large-font flag is set exactly for a size of 12.
  virtual void SetTaillePolice(Integer ATaille) = 0;
  virtual void Vider() = 0;
  // The sub-tree under the path, added empty first when the path does not exist; owned by the
  // tree.
  virtual TProprietes* ProprietesDe(StringView AChemin) = 0;
};

// The implementation registered in the extension registry; nil when none.
IPtr<IProprietesAffichage> GetProprietesAffichage();

}  // namespace ql
