// The progress window of the application, as the base files use it: the window itself belongs
// to the application frame, which registers its implementation.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"

namespace ql {

enum class TOvPatienceOption : Byte { OvPOChiffreProgression };  // progress shown as figures
using TOvPatienceOptions = SetOf<TOvPatienceOption, 0, 0>;

struct IProgression : virtual IInterface {
  QL_INTERFACE(IProgression, "{39BC033E-63FB-4546-8C86-1ED7776124A4}")
  virtual void SetTexte(const String& ATexte) = 0;
  virtual void SetTexteSecondaire(const String& ATexte) = 0;
  virtual void SetValeur(Integer AValeur) = 0;
  virtual void SetMinimum(Integer AMinimum) = 0;
  virtual void SetMaximum(Integer AMaximum) = 0;
  // One step forward.
  virtual void Avancer() = 0;
  virtual void SetOptions(TOvPatienceOptions AOptions) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

}  // namespace ql
