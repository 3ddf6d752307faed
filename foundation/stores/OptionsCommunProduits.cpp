#include "foundation/stores/OptionsCommunProduits.h"

namespace ql::OptionsCommunProduits {

TypeOptionsCommunProduits Options;

const TypeOptionsCommunProduits& OptionsParDefaut() {
  static const TypeOptionsCommunProduits defauts;
  return defauts;
}

void Initialiser() { Options = OptionsParDefaut(); }

namespace {

#define QL_OPTION(champ, texte) QL_INFO_OPTION(r, champ, texte)

std::vector<TypeInfoOpt> Construire() {
  const TypeOptionsCommunProduits& r = OptionsParDefaut();
  return {
      QL_OPTION(debug, "active le mode de debug"),
      QL_OPTION(tracetachecompactage,
                "active les traces de la tache de compactage dans le journal d'événements"),
      QL_OPTION(demandeexportsts.urltestactive,
                "activation url de test de demande d'export Tym vers STS"),
      QL_OPTION(demandeexportsts.urltest, "url de test de demande d'export Tym vers STS"),
      QL_OPTION(demandeexportent.urltestactive,
                "activation url de test de demande d'export Tym vers les ENT"),
      QL_OPTION(demandeexportent.urltest, "url de test de demande d'export Tym vers les ENT"),
      QL_OPTION(majautoserviceweb.actif,
                "activation de la MAJ Auto par service web (Si =False, alors RazUroZIV)"),
      QL_OPTION(majautoserviceweb.testserveurmaj, "activation du serveur-test d'install des MAJ"),
      QL_OPTION(majautoserviceweb.urltestactive,
                "activation url de test du service web de MAJ Automatique"),
      QL_OPTION(majautoserviceweb.urltest, "url de test du service web de MAJ Automatique"),
      QL_OPTION(majautoserviceweb.timersleep,
                "Temps (en ms) que l'application va mettre pour quitter"),
      QL_OPTION(infosdynserviceweb.urltestactive,
                "activation url de test du service web des infos dynamiques"),
      QL_OPTION(infosdynserviceweb.urltest, "url de test du service web des infos dynamiques"),
      QL_OPTION(SMS.Envoyer, "Désactiver cette option pour tests"),
      QL_OPTION(SMS.UtiliserWinInet, "Utiliser Wininet.dll (sinon envoi avec ICS)"),
      QL_OPTION(SMS.TracerEnvoi, "Tracer la requête émise"),
      QL_OPTION(SMS.TracerReponse, "Tracer la réponse"),
      QL_OPTION(SMS.ModeTest, "Utiliser le serveur sms de test"),
      QL_OPTION(SMS.NomServeurTest, "Nom du Serveur SMS de test"),
      QL_OPTION(SMS.PortServeurTest, "Port du Serveur SMS de test"),
      QL_OPTION(SMS.VersionGestionnaireSMS,
                "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"),
      QL_OPTION(VerifRegistreMenuOrvane,
                "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le "
                "menu orvane"),
      QL_OPTION(NotifiantReseau.Seuil, "Seuil de déclenchement d'envoi des notifications"),
      QL_OPTION(NotifiantReseau.NbNotifications, "Nombre de notifications simultanné"),
      QL_OPTION(serveurhttp.TracesThreadEcoute, ""),
      QL_OPTION(DebugGestionCache.AffichePatience,
                "Affiche une fenêtre de patience lorsqu'on enregistre le cache"),
  };
}

#undef QL_OPTION

}  // namespace

const std::vector<TypeInfoOpt>& Description() {
  static const std::vector<TypeInfoOpt> d = Construire();
  return d;
}

}  // namespace ql::OptionsCommunProduits
