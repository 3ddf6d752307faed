// The options wrapper of the developer options of the products.
#pragma once

#include "foundation/stores/OptionsCommunProduits.h"
#include "foundation/stores/OptionsWrapper.h"

namespace ql {

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
  QL_CLASS(TOptionsWrapperCommunProduits, TOptionsWrapperRTTI<TypeOptionsCommunProduits>)

 public:
  TOptionsWrapperCommunProduits();
};

namespace OptionsWrapperCommunProduits {
// Unit start-up: a file beside the executable overrides the defaults.
void Initialiser();
}  // namespace OptionsWrapperCommunProduits

}  // namespace ql
