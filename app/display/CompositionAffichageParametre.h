// The settings window's composition: one size class whatever the size.
#pragma once

#include "app/display/OvCompositionAffichage.h"

namespace ql {

class TCompositionAffichageParametre : public TOvCompositionAffichage {
 public:
  Word ClasseTaille(Integer, Integer) override { return OvCompositionAffichage::ClasseTailleParametre; }
};

}  // namespace ql
