// Adds the graphic client's services: the skin manager, the hint manager, the display
// properties and the lettered pictures of the teachers' absence motives.
#pragma once

#include "app/frame/ApplicationVerdoBase.h"
#include "ui/graphics/OvHint.h"

namespace ql {

class TApplicationClientGraphique : public TApplicationVerdoBase {
  QL_CLASS(TApplicationClientGraphique, TApplicationVerdoBase)

 public:
  void Initialiser() override;
  void Terminer() override;
  void DeclarerImagesTexte() override;
  // The skin file, beside the executable.
  static constexpr const Char* FichierSkin = u"VerdaneSkin2011.skn";
  THintManager* HintManager() const { return FHintManager.get(); }

 private:
  Possede<THintManager> FHintManager;
};

}  // namespace ql
