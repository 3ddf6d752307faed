// The data file of a base, as the net formatters see it: its extension and its open file. The
// data file itself (TNetFichier) extends this interface.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TFichierReseau;

struct INetFichier : virtual IInterface {
  QL_INTERFACE(INetFichier, "{3E7A0B95-C812-4D6F-A2E9-50B4D71C8F26}")
  // The file's own extension, with its dot.
  virtual String GetExtension() = 0;
  // The open file; nil while the file is closed.
  virtual TFichierReseau* GetFichierReseau() = 0;
};

}  // namespace ql
