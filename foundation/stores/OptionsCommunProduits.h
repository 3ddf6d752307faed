// The developer options shared by the products: one process-wide record, set to its defaults
// when the unit starts.
#pragma once

#include <vector>

#include "foundation/stores/OptionsWrapper.h"

namespace ql {

// The member initialisers are the defaults.
struct TypeOptionsCommunProduits {
  struct TypeDemandeExport {
    Boolean urltestactive = false;
    String urltest;
  };
  struct TypeMajAutoServiceWeb {
    Boolean actif = true;
    Boolean testserveurmaj = false;
    Boolean urltestactive = false;
    String urltest = u"https://maj.test.invalid/";
    Cardinal timersleep = 0;
  };
  struct TypeInfosDynServiceWeb {
    Boolean urltestactive = false;
    String urltest = u"https://infosdyn.test.invalid/";
  };
  struct TypeSMS {
    Boolean Envoyer = true;
    Boolean UtiliserWinInet = true;
    Boolean TracerEnvoi = false;
    Boolean TracerReponse = false;
    Boolean ModeTest = false;
    String NomServeurTest = u"sms.test.invalid";
    Integer PortServeurTest = 80;
    Integer VersionGestionnaireSMS = 30;
  };
  struct TypeNotifiantReseau {
    Integer Seuil = 20;
    Integer NbNotifications = 10;
  };
  struct TypeServeurHttp {
    Boolean TracesThreadEcoute = false;
  };
  struct TypeDebugGestionCache {
    Boolean AffichePatience = true;
  };

  Boolean debug = false;
  Boolean tracetachecompactage = false;
  // Test addresses use the reserved ".invalid" domain: nothing answers them until a developer
  // sets a real one.
  TypeDemandeExport demandeexportsts{false, u"https://exportsts.test.invalid/"};
  TypeDemandeExport demandeexportent{false, u"https://exportent.test.invalid/"};
  TypeMajAutoServiceWeb majautoserviceweb;
  TypeInfosDynServiceWeb infosdynserviceweb;
  TypeSMS SMS;
  Boolean VerifRegistreMenuOrvane = true;
  TypeNotifiantReseau NotifiantReseau;
  TypeServeurHttp serveurhttp;
  TypeDebugGestionCache DebugGestionCache;
};

namespace OptionsCommunProduits {

inline constexpr const Char* NomOptions = u"Options CommunProduits";

const TypeOptionsCommunProduits& OptionsParDefaut();
// The process-wide options.
extern TypeOptionsCommunProduits Options;

// The option fields with their descriptions.
const std::vector<TypeInfoOpt>& Description();

// Unit start-up: the options receive their defaults.
void Initialiser();

}  // namespace OptionsCommunProduits
}  // namespace ql
