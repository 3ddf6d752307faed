// What a data unit of a base file may ask of its base object.
#pragma once

#include "foundation/core/Type_Version.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IInfosNetBase : virtual IInterface {
  QL_INTERFACE(IInfosNetBase, "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}")
  // The version the base's main file was written with.
  virtual TypeVersion GetVersionFichier() = 0;
  // The version of the base's data, which chooses the record layouts.
  virtual TypeVersion GetVersionDonnees() = 0;
  // The program's version.
  virtual TypeVersion GetVersionApplication() = 0;
  // The base's 32-bit set of options and states.
  virtual Cardinal GetOptions() = 0;
  // The base's number in the list of open bases; 0 for the program's main base.
  virtual Integer GetNumeroBase() = 0;
};

}  // namespace ql
