// The main menu's commands on the canteen menus screen (create, modify, delete a menu).
#pragma once

#include "ui/lists/VclTableauMensuel.h"

namespace ql::EcnAffInternetMenus {
// The commands of the current menus screen (no screen in this edition: they do nothing).
TCommandesTableauMensuel& Commandes();
}  // namespace ql::EcnAffInternetMenus
