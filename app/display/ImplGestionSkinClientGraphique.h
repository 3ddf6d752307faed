// The graphic client's skin manager: the named pictures of skin data 0 and 1.
#pragma once

#include "app/display/ImplGestionSkinKelvra.h"

namespace ql {

class TGestionSkinClientGraphique : public TGestionSkinKelvra {
  QL_CLASS(TGestionSkinClientGraphique, TGestionSkinKelvra)

 public:
  using TGestionSkinKelvra::TGestionSkinKelvra;
  void DeclarerImages(TOvbsSkinData* ASkinData, Integer ANumero) override;
};

}  // namespace ql
