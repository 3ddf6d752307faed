// Converting in place a base file that another product version wrote in a form the reader
// cannot read directly (a compacted base), before it is read.
#pragma once

#include "foundation/core/Type_Version.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

// The progress display a conversion shows while it runs.
struct IProgressionCompactage : virtual IInterface {
  QL_INTERFACE(IProgressionCompactage, "{5D0C8E27-41B9-4F6A-9E33-7A1B2C4D8E90}")
  virtual Byte GetModeAffichage() = 0;
  virtual void SetModeAffichage(Byte AMode) = 0;
  virtual void SetTexte(const String& ATexte) = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
};

struct ICompactageNetBase : virtual IInterface {
  QL_INTERFACE(ICompactageNetBase, "{A6008EB0-EE06-45D2-81F9-82B29ADEDB32}")
  // True when the file was converted; every other outcome raises EExceptionAbandonLecture.
  // ADrapeau goes unchanged to the libraries' version question.
  virtual bool ConvertirBase(const String& ANomFichier, bool ADrapeau, const TypeVersion& AVersion,
                             IProgressionCompactage* AProgression) = 0;
};

}  // namespace ql
