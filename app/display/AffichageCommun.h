// The display class shared by the program's editions; adds nothing read here.
#pragma once

#include "app/display/Affichage.h"

namespace ql {

class TAffichageCommun : public TAffichage {
  QL_CLASS(TAffichageCommun, TAffichage)

 public:
  using TAffichage::TAffichage;
};

}  // namespace ql
