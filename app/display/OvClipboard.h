// Pictures and screen captures to and from the clipboard.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TGraphic;

class TOvClipboard : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TOvClipboard, TClasseNonInstanciable)

 public:
  // A new picture of that class (a TGraphic kind made by its class) holding the clipboard's
  // picture; nil when the clipboard holds none. The caller owns it.
  static TGraphic* CreateGraphicFromClipboard(TClass AClassGraphic);
  // False for nil or when the clipboard refuses it.
  static bool CopyGraphicToClipboard(const TGraphic* AGraphic);
  // The screen's rectangle (the whole desktop when it is empty) onto the clipboard; false when
  // nothing could be captured or copied.
  static bool CaptureEcran(const TRect& ARect);
  // The form's window, frame included; false when it is no form.
  static bool CaptureEcranForm(TObject* AForm);
};

}  // namespace ql
