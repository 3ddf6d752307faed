#include "screens/main/VerOptionsWrapperApplication.h"

namespace ql {

TOptionsWrapperVERDANE::TOptionsWrapperVERDANE()
    : TOptionsWrapperRTTI(&OptionsApplication, OptionsApplicationParDefaut, VerOptionsApplication::NomOptions,
                          OptionsWrapper::DecrireOptions(VerOptionsApplication::Description())) {}

namespace VerOptionsWrapperApplication {
void Initialiser() { TOptionsWrapper::ChargerDepuisFichier(TOptionsWrapperVERDANE::ClassInfo()); }
}  // namespace VerOptionsWrapperApplication

}  // namespace ql
