// The counting rules of a wait window's progress (headless); the interface and the options are
// the foundation's (I_Progression).
#pragma once

#include "foundation/core/I_Progression.h"
#include "platform/rtl/String.h"

namespace ql {

namespace OvPatience {

// Minimum, maximum and value of a wait, counting up or down. Each operation answers whether the
// bar is to be refreshed (before the timer option's delay is considered).
struct TCompteur {
  Cardinal Min = 0;
  Cardinal Max = 100;
  Cardinal Valeur = 0;
  bool Decroissant = false;
  bool SetValeur(Cardinal AValeur);
  void SetMin(Cardinal AValeur);
  bool SetMax(Cardinal AValeur);
  void Avancer(Cardinal AValeur);
  // The progress text: the value, or what remains when asked and counting up.
  String TexteProgression(bool AAfficherRestant) const;
};

// With the timer option, a value change refreshes the bar only 500 ms after the last refresh.
bool RafraichirMaintenant(bool ASurTimer, Cardinal AMaintenant, Cardinal ADernier);

// The window's client size from its parts' sizes (the logo a square of the client height).
struct TTailles {
  Integer HauteurCaption = 0, LargeurCaption = 0;
  bool InfoSecondaire = false;
  Integer HauteurInfo = 0, LargeurInfo = 0;
  bool Jauge = false;
  Integer HauteurJauge = 0;
  bool Barre = false;
  Integer HauteurBarre = 0;
  Integer HauteurPatienter = 0, LargeurPatienter = 0;
  bool Bouton = false;
  Integer HauteurBouton = 0, LargeurBouton = 0;
};
struct TTailleClient {
  Integer Largeur = 0, Hauteur = 0;
};
TTailleClient TailleClient(const TTailles& ATailles);

}  // namespace OvPatience

}  // namespace ql
