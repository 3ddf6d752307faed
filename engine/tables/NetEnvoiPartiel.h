// Partial sending: a data file, or one of its data units, writes only part of its content.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct INetEnvoiPartiel : virtual IInterface {
  QL_INTERFACE(INetEnvoiPartiel, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}")
  // Called when partial sending is switched on, then off.
  virtual void ActiverEnvoiPartiel() = 0;
  virtual void DesactiverEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  // An unchanged value does nothing; otherwise the flag is stored and the matching activation
  // operation runs.
  virtual void SetEnvoiPartiel(bool valeur) = 0;
};

}  // namespace ql
