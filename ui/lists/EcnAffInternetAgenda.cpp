#include "ui/lists/EcnAffInternetAgenda.h"

#include "platform/rtl/ChainesRessources.h"

namespace ql {

QL_RESOURCESTRING(EcnAffInternetAgenda_RS_Supprimer, u"Voulez-vous vraiment supprimer cet événement ?");

namespace EcnAffInternetAgenda {
TCommandesTableauMensuel& Commandes() {
  static TCommandesTableauMensuel commandes(LoadResString(EcnAffInternetAgenda_RS_Supprimer));
  return commandes;
}
}  // namespace EcnAffInternetAgenda

}  // namespace ql
