// The skin manager of the product family: both skin data made, given their named pictures and
// installed at numbers 0 and 1.
#pragma once

#include "app/display/ImplGestionSkin.h"

namespace ql {

class TGestionSkinKelvra : public TGestionSkin {
  QL_CLASS(TGestionSkinKelvra, TGestionSkin)

 public:
  using TGestionSkin::TGestionSkin;
  void Initialiser() override;
  virtual void DeclarerImages(TOvbsSkinData* ASkinData, Integer ANumero) = 0;
};

}  // namespace ql
