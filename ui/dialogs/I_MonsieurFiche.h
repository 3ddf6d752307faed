// The help-sheet service: shows a sheet by its identifier, or reads its title. Registered at
// start-up by the application; title bands, rounded forms and dialog boxes find it through the
// extension registry.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

struct IMonsieurFiche : virtual IInterface {
  QL_INTERFACE(IMonsieurFiche, "{DA2A1438-2E27-402D-9781-EA0A61FE00FE}")
  // The modal result of the button that closed the sheet; 0 when there is none to show.
  virtual Integer AfficherFiche(const String& AIdentifiant) = 0;
  // The sheet's title, empty when it cannot be read.
  virtual void TitreFiche(const String& AIdentifiant, String& ATitre) = 0;
};

// The registered service, nil when none is.
IPtr<IMonsieurFiche> GetMonsieurFiche();

}  // namespace ql
