// Passes a container's enabled state on to every control inside it. A container that owns one
// answers ITransmetteurActivable (and then passes its state on itself when it changes).
#pragma once

#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

class TControle;
using TNotifyEventControle = std::function<void(TObject*)>;

struct ITransmetteurActivable : virtual IInterface {
  QL_INTERFACE(ITransmetteurActivable, "{FA3FC292-502A-49F1-B424-7FA518C6347D}")
  virtual TNotifyEventControle GetSurActivation() = 0;
  virtual void SetSurActivation(TNotifyEventControle AEvenement) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

class TOvTransmetteurActivation : public TObject {
  QL_CLASS(TOvTransmetteurActivation, TObject)

 public:
  explicit TOvTransmetteurActivation(TControle* AParent) : FParent(AParent) {}
  ~TOvTransmetteurActivation() override { FParent = nullptr; }
  TNotifyEventControle GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEventControle ANotifyEvent) { FSurActivation = std::move(ANotifyEvent); }
  // Transmits to the container's descendants, fires SurActivation when enabled, repaints.
  void MAJActivationDesDescandants(bool AActivation);
  static void TransmettreActivation(TControle* AControl, bool AActivation);
  static void TransmettreActivation(TControle* AControl, bool AActivation, const std::vector<TControle*>& AExclus);

 private:
  TControle* FParent;
  TNotifyEventControle FSurActivation;
};

}  // namespace ql
