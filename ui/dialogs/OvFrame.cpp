#include "ui/dialogs/OvFrame.h"

#include <QWidget>

namespace ql {

TOvCustomFrame::TOvCustomFrame(TComposant* AOwner) : TCadre(AOwner) {
  SetBounds(0, 0, 320, 240);
  // A frame paints no background of its own: its host's shows through.
  Widget()->setAutoFillBackground(false);
}

}  // namespace ql
