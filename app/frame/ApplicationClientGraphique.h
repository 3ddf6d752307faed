// Adds the graphic client's services: the display properties.
#pragma once

#include "app/frame/ApplicationVerdoBase.h"

namespace ql {

class TApplicationClientGraphique : public TApplicationVerdoBase {
  QL_CLASS(TApplicationClientGraphique, TApplicationVerdoBase)

 public:
  void Initialiser() override;
  void Terminer() override;
};

}  // namespace ql
