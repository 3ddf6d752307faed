#include "ui/Demarrage.h"

#include "foundation/Demarrage.h"
#include "platform/rtl/Units.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/lists/Saisies.h"
#include "ui/lists/VCLListe.h"
#include "ui/lists/VclTableauMensuel.h"
#include "ui/dialogs/OvFormArrondie.h"

namespace ql::ui {

void DeclarerUnites() {
  ql::foundation::DeclarerUnites();
  DeclarerUnite({"OvConstantes", &OvConstantes::Initialiser, nullptr});
  DeclarerUnite({"VclTableauMensuel", &VclTableauMensuel::Initialiser, nullptr});
  DeclarerUnite({"Saisies", &Saisies::Initialiser, nullptr});
  DeclarerUnite({"VCLListe", &VCLListe::Initialiser, nullptr});
  DeclarerUnite({"OvFormArrondie", &OvFormArrondie::Initialiser, &OvFormArrondie::Finaliser});
}

}  // namespace ql::ui
