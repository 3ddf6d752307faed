// The main menu's commands on the canteen menus screen (create, modify, delete a menu) and the
// menus' helpers that create a food item and change a web-publication entry.
#pragma once

#include <functional>

#include "ui/lists/I_ServicesInternetMenus.h"
#include "ui/lists/VclTableauMensuel.h"

namespace ql::EcnAffInternetMenus {
// The commands of the current menus screen (no screen in this edition: they do nothing).
TCommandesTableauMensuel& Commandes();

// The current base's services, as the application finds them (nil: not reachable).
struct TServicesMenus {
  IAlimentsInternetMenus* Aliments = nullptr;
  IPublicationsInternetMenus* Publications = nullptr;
};
using TFournisseurServices = std::function<TServicesMenus()>;
// Installed by the application; answers the one it replaces. Without one the helpers fail.
TFournisseurServices DefinirServices(TFournisseurServices AFournisseur);

// Creates a food of that name and dish kind and makes it the current record of the base's
// food-item cursor; false when the service raises or is not reachable.
bool CreerAliment(const String& ANom, Byte APlat);
// The value (marked changed by the user) or the published state of the web-publication entry
// found by its parent and index number; false when there is no such entry or the service raises.
bool ModifierValeurPublication(Cardinal AIdentPere, Cardinal AIndice, const String& AValeur);
bool ModifierPubliePublication(Cardinal AIdentPere, Cardinal AIndice, bool APublie);
}  // namespace ql::EcnAffInternetMenus
