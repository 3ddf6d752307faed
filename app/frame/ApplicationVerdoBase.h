// Adds the picture cache and the lettered pictures hook; the settings file and assistant join
// here.
#pragma once

#include "app/frame/ApplicationVerdo.h"

namespace ql {

class TApplicationVerdoBase : public TApplicationVerdo {
  QL_CLASS(TApplicationVerdoBase, TApplicationVerdo)

 public:
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;
  virtual void DeclarerImagesTexte() {}
};

}  // namespace ql
