// Commands: orders that change data; notifications: commands that other clients are told of.
#pragma once

#include "engine/journal/OrdreReseau.h"

namespace ql {

// Not synchronous.
class TCommandeReseau : public TOrdreReseau {
  QL_OBJET_SERIALISABLE(TCommandeReseau, TOrdreReseau)

 public:
  explicit TCommandeReseau(bool liberationAutomatique);
  explicit TCommandeReseau(IInterlocuteur* interlocuteur);
};

class TNotificationReseau : public TCommandeReseau {
  QL_OBJET_SERIALISABLE(TNotificationReseau, TCommandeReseau)

 public:
  using TCommandeReseau::TCommandeReseau;
};

}  // namespace ql
