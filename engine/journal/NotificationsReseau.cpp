#include "engine/journal/NotificationsReseau.h"

namespace ql {

TNotificationsReseau::TNotificationsReseau(bool liberationAutomatique)
    : TCommandeReseauComposee(liberationAutomatique) {}

TNotificationsReseau::TNotificationsReseau(IInterlocuteur* interlocuteur)
    : TCommandeReseauComposee(false, interlocuteur) {}

namespace NotificationsReseau {
void Initialiser() { TSerializable::GetMetaInfoClasse(TNotificationsReseau::ClasseSerialisable()); }
}  // namespace NotificationsReseau

}  // namespace ql
