// The main menu's commands on the web-space agenda screen (create, modify, delete an event).
#pragma once

#include "ui/lists/VclTableauMensuel.h"

namespace ql::EcnAffInternetAgenda {
// The commands of the current agenda screen (no screen in this edition: they do nothing).
TCommandesTableauMensuel& Commandes();
}  // namespace ql::EcnAffInternetAgenda
