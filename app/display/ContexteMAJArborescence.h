// The context of a refresh of the display tree's states.
#pragma once

#include "platform/rtl/Object.h"

namespace ql {

class TContexteMAJArborescence : public TObject {
  QL_CLASS(TContexteMAJArborescence, TObject)

 public:
  explicit TContexteMAJArborescence(bool ABaseChargee) : FBaseChargee(ABaseChargee) {}
  // A base is open and loaded in the current slot of the list of open bases.
  bool BaseChargee() const { return FBaseChargee; }
  // Reads the list of open bases.
  static bool BaseCouranteChargee();

 private:
  bool FBaseChargee;
};

}  // namespace ql
