// Which outgoing-mail settings count as complete.
#include "ui/controls/ChainesFicheParametresInternet.h"

#include <functional>

#include <gtest/gtest.h>

namespace ql {
namespace ChainesFicheParametresInternetTests {

TypeParametresSmtp Complets() {
  TypeParametresSmtp p;
  p.Confirmes = true;
  p.NomServeur = u"smtp.college.fr";
  p.PortIpServeur = 25;
  p.NomExpediteur = u"Secrétariat";
  p.AdresseExpediteur = u"secretariat@college.fr";
  return p;
}

TEST(ParametresSmtp, CompletudeChampParChamp) {
  EXPECT_FALSE(ParametresSmtpIncomplets(Complets()));
  EXPECT_TRUE(ParametresSmtpIncomplets(TypeParametresSmtp{}));
  struct Cas {
    const char* nom;
    std::function<void(TypeParametresSmtp&)> changer;
    bool incomplets;
  };
  const Cas cas[] = {
      {"non confirmés", [](auto& p) { p.Confirmes = false; }, true},
      {"sans serveur", [](auto& p) { p.NomServeur.clear(); }, true},
      {"port 0", [](auto& p) { p.PortIpServeur = 0; }, true},
      {"sans nom d'expéditeur", [](auto& p) { p.NomExpediteur.clear(); }, true},
      {"sans adresse d'expéditeur", [](auto& p) { p.AdresseExpediteur.clear(); }, true},
      {"copie sans adresse", [](auto& p) { p.ConserverUneCopie = true; }, true},
      {"copie avec adresse", [](auto& p) { p.ConserverUneCopie = true; p.AdresseDesCopies = u"c@x.fr"; }, false},
      {"authentification sans mot de passe", [](auto& p) { p.AvecAuthentification = true; p.Identifiant = u"id"; }, true},
      {"authentification sans identifiant", [](auto& p) { p.AvecAuthentification = true; p.MotDePasse = u"m"; }, true},
      {"authentification complète", [](auto& p) { p.AvecAuthentification = true; p.Identifiant = u"id"; p.MotDePasse = u"m"; }, false},
      {"sans authentification ni identifiants", [](auto& p) { p.Identifiant.clear(); p.MotDePasse.clear(); }, false},
      {"adresse de réponse vide, TLS, délai", [](auto& p) { p.AdresseReponse.clear(); p.TLSImplicite = true; p.IgnorerStartTls = true; p.TimeOut = 0; }, false},
  };
  for (const Cas& c : cas) {
    TypeParametresSmtp p = Complets();
    c.changer(p);
    EXPECT_EQ(ParametresSmtpIncomplets(p), c.incomplets) << c.nom;
  }
}

TEST(ParametresSmtp, TextesDesEcrans) {
  EXPECT_EQ(LoadResString(ChainesFicheParametresInternet_RS_VeuillezCompleterParametre),
            u"Veuillez compléter vos paramètres de connexion.");
  EXPECT_EQ(String(ChainesFicheParametresInternet_RS_EchecConnexion_S.Texte),
            u"La connexion avec le serveur SMTP a échoué (%s).");
  ChainesFicheParametresInternet::ParametresSmtp().PortIpServeur = 587;
  EXPECT_EQ(ChainesFicheParametresInternet::ParametresSmtp().PortIpServeur, 587);
  ChainesFicheParametresInternet::ParametresSmtp() = TypeParametresSmtp{};
}

}  // namespace ChainesFicheParametresInternetTests
}  // namespace ql
