#include "ui/controls/ChainesFicheParametresInternet.h"

namespace ql {

bool ParametresSmtpIncomplets(const TypeParametresSmtp& AParametres) {
  const TypeParametresSmtp& p = AParametres;
  const bool complets =
      p.Confirmes && !p.NomServeur.empty() && p.PortIpServeur != 0 && !p.NomExpediteur.empty() &&
      !p.AdresseExpediteur.empty() && (!p.ConserverUneCopie || !p.AdresseDesCopies.empty()) &&
      (!p.AvecAuthentification || (!p.Identifiant.empty() && !p.MotDePasse.empty()));
  return !complets;
}

namespace ChainesFicheParametresInternet {

TypeParametresSmtp& ParametresSmtp() {
  static TypeParametresSmtp p;
  return p;
}

TypeParametresProxy& ParametresProxy() {
  static TypeParametresProxy p;
  return p;
}

}  // namespace ChainesFicheParametresInternet

}  // namespace ql
