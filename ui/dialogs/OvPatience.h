// Wait windows' options and the interface through which long operations drive them, with the
// counting rules of the progress (headless).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"

namespace ql {

enum class TOvPatienceOption : Byte {
  OvPOAvecInterruption, OvPOInfinie, OvPODecroissant, OvPOInfoSecondaire, OvPOActualisationSurTimer,
  OvPOPourcentageProgression, OvPOChiffreProgression, OvPOAfficherRestant
};
using TOvPatienceOptions = SetOf<TOvPatienceOption, 0, 7>;
// The options of the caller's byte, bit i for the i-th value.
inline TOvPatienceOptions OptionsPatience(Byte AOctet) {
  TOvPatienceOptions o;
  *o.Octets() = AOctet;
  return o;
}

struct IProgression : virtual IInterface {
  QL_INTERFACE(IProgression, "{6690DAC9-3298-4B0B-85A8-3BD4688EC613}")
  virtual bool Interrompu() = 0;
  virtual void SetTexte(StringView ATexte) = 0;
  virtual void SetTexteInfoProgression(StringView ATexte) = 0;
  virtual void SetValeur(Cardinal AValeur) = 0;
  virtual void SetValeurMin(Cardinal AValeur) = 0;
  virtual void SetValeurMax(Cardinal AValeur) = 0;
  virtual void Avancer(Cardinal AValeur) = 0;
  virtual void SetOptions(TOvPatienceOptions AOptions) = 0;
  virtual TOvPatienceOptions GetOptions() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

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
