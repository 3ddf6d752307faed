// The help-sheet service: loads a sheet resource and shows it in its dialog, or reads its title
// straight from the resource's text.
#pragma once

#include "foundation/core/ObjetInterfacable.h"
#include "ui/dialogs/I_MonsieurFiche.h"

namespace ql {

class TMonsieurFiche : public TObjetInterfacable, public IMonsieurFiche {
  QL_CLASS(TMonsieurFiche, TObjetInterfacable)

 public:
  TMonsieurFiche();
  // 0 for an empty identifier, a missing or unreadable sheet, or any error while showing it.
  Integer AfficherFiche(const String& AIdentifiant) override;
  // Empty when the sheet is missing or its title cannot be read.
  void TitreFiche(const String& AIdentifiant, String& ATitre) override;
};

namespace ImplMonsieurFiche {
// The title written in a sheet's text form: after a line break, two spaces and "Titre = '", quoted
// parts and #nnn codes up to the line's end; a doubled quote or any other form gives empty.
String LireTitre(StringView ATexte);
}  // namespace ImplMonsieurFiche

}  // namespace ql
