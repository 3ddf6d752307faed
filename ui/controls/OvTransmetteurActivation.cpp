#include "ui/controls/OvTransmetteurActivation.h"

#include <algorithm>

#include "ui/vcl/Controles.h"

namespace ql {

void TOvTransmetteurActivation::TransmettreActivation(TControle* AControl, bool AActivation) {
  TransmettreActivation(AControl, AActivation, {});
}

void TOvTransmetteurActivation::TransmettreActivation(TControle* AControl, bool AActivation,
                                                      const std::vector<TControle*>& AExclus) {
  if (!AControl || !AControl->EstControleFenetre()) return;
  for (TControle* enfant : AControl->Controls()) {
    const bool exclu = std::find(AExclus.begin(), AExclus.end(), enfant) != AExclus.end();
    if (!exclu) enfant->SetEnabled(AActivation);
    // A relay passes the state on itself when its Enabled changes.
    if (!exclu && !dynamic_cast<ITransmetteurActivable*>(enfant)) TransmettreActivation(enfant, AActivation, AExclus);
  }
}

void TOvTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  if (FParent) FParent->Invalidate();
}

}  // namespace ql
