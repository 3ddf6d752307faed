// The help-sheet service: shows a sheet by its identifier, or reads its title. Registered at
// start-up by the application; title bands, rounded forms and dialog boxes find it through the
// extension registry.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

struct IMonsieurFiche : virtual IInterface {
  QL_INTERFACE(IMonsieurFiche, "{5B0F2C86-7E3A-4C55-9B1D-2A6E4F8C9D31}")
  // The modal result of the button that closed the sheet; 0 when there is none to show.
  virtual Integer AfficherFiche(const String& AIdentifiant) = 0;
  // The sheet's title, empty when it cannot be read.
  virtual void TitreFiche(const String& AIdentifiant, String& ATitre) = 0;
};

}  // namespace ql
