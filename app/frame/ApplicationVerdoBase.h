// Adds the lettered pictures hook; the settings file, assistant and picture cache join here.
#pragma once

#include "app/frame/ApplicationVerdo.h"

namespace ql {

class TApplicationVerdoBase : public TApplicationVerdo {
  QL_CLASS(TApplicationVerdoBase, TApplicationVerdo)

 public:
  void Demarrer() override;
  virtual void DeclarerImagesTexte() {}
};

}  // namespace ql
