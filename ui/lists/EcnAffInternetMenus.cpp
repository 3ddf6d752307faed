#include "ui/lists/EcnAffInternetMenus.h"

#include "platform/rtl/ChainesRessources.h"

namespace ql {

QL_RESOURCESTRING(EcnAffInternetMenus_RS_Supprimer, u"Voulez-vous vraiment supprimer ce menu ?");

namespace EcnAffInternetMenus {
TCommandesTableauMensuel& Commandes() {
  static TCommandesTableauMensuel commandes(LoadResString(EcnAffInternetMenus_RS_Supprimer));
  return commandes;
}
}  // namespace EcnAffInternetMenus

}  // namespace ql
