// The single page of a settings tab: identifier "AFFICHAGESEUL", it owns its picture.
#pragma once

#include "app/display/OvAffichage.h"

namespace ql {

class TAffichageParametre : public TOvAffichage {
  QL_CLASS(TAffichageParametre, TOvAffichage)

 public:
  // ACollection is usually nil: the tab hands the page its own collection.
  explicit TAffichageParametre(TObject* ACollection);

  // Makes the page a member of that collection without entering its list (nil detaches it).
  void SetCollection(TCollectionAffichage* ACollection) { RattacherCollection(ACollection); }

 protected:
  void InitialiserPossessionImage() override { FPossedeImage = true; }
};

}  // namespace ql
