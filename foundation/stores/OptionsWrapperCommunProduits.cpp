#include "foundation/stores/OptionsWrapperCommunProduits.h"

namespace ql {

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TOptionsWrapperRTTI(&OptionsCommunProduits::Options,
                          OptionsCommunProduits::OptionsParDefaut(),
                          OptionsCommunProduits::NomOptions,
                          OptionsCommunProduits::Description()) {}

namespace OptionsWrapperCommunProduits {
void Initialiser() {
  TOptionsWrapper::ChargerDepuisFichier(TOptionsWrapperCommunProduits::ClassInfo());
}
}  // namespace OptionsWrapperCommunProduits

}  // namespace ql
