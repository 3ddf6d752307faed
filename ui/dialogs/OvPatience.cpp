#include "ui/dialogs/OvPatience.h"

#include <algorithm>
#include <string>

namespace ql::OvPatience {

bool TCompteur::SetValeur(Cardinal AValeur) {
  if (AValeur == Valeur) return false;
  Valeur = AValeur;
  return true;
}

void TCompteur::SetMin(Cardinal AValeur) {
  Min = AValeur;
  if (!Decroissant) Valeur = AValeur;
}

bool TCompteur::SetMax(Cardinal AValeur) {
  if (AValeur == Max) return false;
  Max = AValeur;
  if (Decroissant) Valeur = AValeur;
  return true;
}

void TCompteur::Avancer(Cardinal AValeur) {
  // In 64 bits: a large step neither wraps upwards nor below 0.
  std::int64_t v = Valeur;
  v = Decroissant ? std::max<std::int64_t>(v - AValeur, 0) : v + AValeur;
  v = std::clamp<std::int64_t>(v, Min, std::max(Min, Max));
  Valeur = Cardinal(v);
}

String TCompteur::TexteProgression(bool AAfficherRestant) const {
  const Cardinal n = AAfficherRestant && !Decroissant ? (Max >= Valeur ? Max - Valeur : 0) : Valeur;
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

bool RafraichirMaintenant(bool ASurTimer, Cardinal AMaintenant, Cardinal ADernier) {
  return !ASurTimer || Cardinal(AMaintenant - ADernier) >= 500;
}

TTailleClient TailleClient(const TTailles& t) {
  const Integer hauteur = t.HauteurCaption + (t.InfoSecondaire ? t.HauteurInfo + 4 : 0) +
                          (t.Jauge ? t.HauteurJauge + 4 : 0) + (t.Barre ? t.HauteurBarre + 4 : 0);
  const Integer basse = std::max(t.HauteurPatienter, t.Bouton ? t.HauteurBouton : 0);
  const Integer total = hauteur + basse + 4;
  const Integer largeur = std::max({t.InfoSecondaire ? t.LargeurInfo : 0, t.LargeurCaption,
                                    t.LargeurPatienter + (t.Bouton ? t.LargeurBouton + 4 : 0)});
  return {std::max(largeur + total + 4, 400), std::max(total, 80)};
}

}  // namespace ql::OvPatience
