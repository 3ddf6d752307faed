// The settings window's composition: one size class whatever the size.
#pragma once

#include "app/display/OvCompositionAffichage.h"

namespace ql {

class TCompositionAffichageParametre : public TOvCompositionAffichage {
 public:
  // 0505: class 5 for the width and for the height.
  Word ClasseTaille(Integer ALargeur, Integer AHauteur) override;
};

}  // namespace ql
