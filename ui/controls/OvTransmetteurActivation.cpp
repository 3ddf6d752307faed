#include "ui/controls/OvTransmetteurActivation.h"

#include <QPointer>
#include <QWidget>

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
  TControle* parent = FParent;
  if (AActivation && FSurActivation) {
    // The handler may free the control (and this relay with it).
    const QPointer<QWidget> garde(parent ? parent->Widget() : nullptr);
    FSurActivation(parent);
    if (!garde || TControle::DeWidget(garde) != parent) return;
  }
  if (parent) parent->Invalidate();
}

}  // namespace ql
