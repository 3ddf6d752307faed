// The choice, update and loading of the language module: "Config.lng" beside the program names
// the module (a zip of resources) by locale; a web folder may bring it up to date first (MD5
// compared); the loaded module is attached to the resource bundle once every notifiable agreed.
#pragma once

#include <functional>

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/String.h"

namespace ql {

struct INotifiableChangementDeLangue;

// Writes one line of trace (may be absent).
using TTraceurLangue = std::function<void(const String& ALigne)>;

class TChangementDeLangue {
 public:
  // '' when "Config.lng" is absent or empty; Exception "Fichier Config.lng incorrect" when no
  // line selects a module. Locale 0 selects the "Defaut" line.
  static String NomModulePourLaLocale(Cardinal ALocale, bool AAvecVerifPresenceDll);
  static bool ChargerModuleDeRessources(Cardinal ALocale, const TTraceurLangue& ATraceur);
  static bool ChargerModuleDeRessources(const String& AFichierRessources,
                                        const TTraceurLangue& ATraceur);
  static bool EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool MenuChangementDeLangueAutorise();

  // The folder holding "Config.lng" and the modules (the program's folder by default); setting
  // it forgets the file read.
  static void DefinirDossier(const String& ADossier);
  // Brings a module up to date from the web folder; false when that failed (the local file,
  // if any, is then used).
  static bool MettreAJour(const String& ADossierWeb, const String& AFichier,
                          const TTraceurLangue& ATraceur);
};

}  // namespace ql
