// The options wrapper of the developer options of the products' Internet files.
#pragma once

#include "foundation/stores/OptionsCommunProduitsFichiersInternet.h"
#include "foundation/stores/OptionsWrapper.h"

namespace ql {

class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
  QL_CLASS(TOptionsWrapperCommunProduitsFichiersInternet,
           TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet>)

 public:
  TOptionsWrapperCommunProduitsFichiersInternet();
};

namespace OptionsWrapperCommunProduitsFichiersInternet {
// Unit start-up: a file beside the executable overrides the defaults.
void Initialiser();
}  // namespace OptionsWrapperCommunProduitsFichiersInternet

}  // namespace ql
