// The outgoing-mail and proxy settings, the process-wide current ones, the completeness test run
// before a message is sent, and the texts of the connection-settings screens.
#pragma once

#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/String.h"

namespace ql {

struct TypeParametresSmtp {
  bool Confirmes = false;
  String NomServeur;
  Word PortIpServeur = 0;
  String NomExpediteur;
  String AdresseExpediteur;
  String AdresseReponse;
  bool ConserverUneCopie = false;
  String AdresseDesCopies;
  bool AvecAuthentification = false;
  String Identifiant;
  // Never logged, traced or shown.
  String MotDePasse;
  bool TLSImplicite = false;
  bool IgnorerStartTls = false;
  Cardinal TimeOut = 0;
};

struct TypeParametresProxy {
  bool UtiliserProxy = false;
  String NomProxy;
  Word PortIpProxy = 0;
};

QL_RESOURCESTRING(ChainesFicheParametresInternet_RS_VeuillezCompleterParametre,
                  u"Veuillez compléter vos paramètres de connexion.");
QL_RESOURCESTRING(ChainesFicheParametresInternet_RS_EchecConnexion_S,
                  u"La connexion avec le serveur SMTP a échoué (%s).");
QL_RESOURCESTRING(ChainesFicheParametresInternet_RS_MenuMessagerieElectronique,
                  u"Messagerie électronique");
QL_RESOURCESTRING(ChainesFicheParametresInternet_RS_MenuGestionProfilMessagerie,
                  u"Gérer les profils de messagerie");

// True when the settings lack something a message needs before it can be sent.
bool ParametresSmtpIncomplets(const TypeParametresSmtp& AParametres);

namespace ChainesFicheParametresInternet {
// The process-wide current settings.
TypeParametresSmtp& ParametresSmtp();
TypeParametresProxy& ParametresProxy();
}  // namespace ChainesFicheParametresInternet

}  // namespace ql
