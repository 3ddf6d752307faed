// Adds the event journals and their six categories.
#pragma once

#include "app/frame/ApplicationCommuneOrvane.h"

namespace ql {

class TApplicationVerdo : public TApplicationCommuneOrvane {
  QL_CLASS(TApplicationVerdo, TApplicationCommuneOrvane)

 public:
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;
};

}  // namespace ql
