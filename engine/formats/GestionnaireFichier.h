// The file manager of a base's file life cycle: the steps run around the loading of a base.
// Subclasses decide what a loading means for the user; the default only brings what depends
// on the loaded base up to date.
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TNetBase;

class TGestionnaireFichier : public TObjetInterfacable {
  QL_CLASS(TGestionnaireFichier, TObjetInterfacable)

 public:
  explicit TGestionnaireFichier(bool liberationAutomatique = true)
      : TObjetInterfacable(liberationAutomatique) {}

  // Run once a base has been read from its files: MAJApresChargementDeBase.
  virtual void ApresLectureBase(TNetBase* base);
  // Run once a new base has been created: MAJApresChargementDeBase.
  virtual void ApresCreationBase(TNetBase* base);

 protected:
  // Brings what shows the loaded base up to date; nothing at this level.
  virtual void MAJApresChargementDeBase(TNetBase* base) {}
};

}  // namespace ql
