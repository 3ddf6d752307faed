#include "foundation/stores/OptionsWrapperCommunProduitsFichiersInternet.h"

namespace ql {

namespace Internet = OptionsCommunProduitsFichiersInternet;

TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet()
    : TOptionsWrapperRTTI(&Internet::Options, Internet::OptionsParDefaut(), Internet::NomOptions,
                          Internet::Description()) {}

namespace OptionsWrapperCommunProduitsFichiersInternet {
void Initialiser() {
  TOptionsWrapper::ChargerDepuisFichier(
      TOptionsWrapperCommunProduitsFichiersInternet::ClassInfo());
}
}  // namespace OptionsWrapperCommunProduitsFichiersInternet

}  // namespace ql
