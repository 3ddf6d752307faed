#include "foundation/stores/OptionsWrapperLibrairies.h"

namespace ql {
namespace {
String NomOptionsLibrairies() {
  const DeclNomOptions* nom = OptionsLibrairies::Description().Nom;
  return nom ? nom->Descr() : String();
}
}  // namespace

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies()
    : TOptionsWrapperRTTI(&OptionsLibrairies::Options, OptionsLibrairies::OptionsParDefaut,
                          NomOptionsLibrairies(),
                          OptionsWrapper::DecrireOptions(OptionsLibrairies::Description())) {}

namespace OptionsWrapperLibrairies {
void Initialiser() {
  TOptionsWrapper::ChargerDepuisFichier(TOptionsWrapperLibrairies::ClassInfo());
}
}  // namespace OptionsWrapperLibrairies

}  // namespace ql
