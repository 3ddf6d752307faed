// The interface through which long operations of every layer drive a wait window, and the
// window's options. The windows themselves belong to the visual layer, which registers them.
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

}  // namespace ql
