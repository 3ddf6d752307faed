// A bundle of modification commands.
#pragma once

#include "engine/journal/CommandeReseauComposee.h"

namespace ql {

// The mark of modification commands; no operation.
struct ICommandeModification : virtual IInterface {
  QL_INTERFACE(ICommandeModification, "{5F2A8E63-C41B-4D97-A6E0-8B3D1F7C2A95}")
};

class TNotificationsReseau : public TCommandeReseauComposee, public virtual ICommandeModification {
  QL_OBJET_SERIALISABLE(TNotificationsReseau, TCommandeReseauComposee)

 public:
  explicit TNotificationsReseau(bool liberationAutomatique);
  // Not synchronous.
  explicit TNotificationsReseau(IInterlocuteur* interlocuteur);
};

namespace NotificationsReseau {
// Start-up: declares the serialisable class TNotificationsReseau.
void Initialiser();
}  // namespace NotificationsReseau

}  // namespace ql
