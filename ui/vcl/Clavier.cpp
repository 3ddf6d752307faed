#include "ui/vcl/Clavier.h"

#include <QChar>

namespace ql::Clavier {

Word ToucheDepuisQt(int ACleQt) {
  switch (ACleQt) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
  }
  if ((ACleQt >= Qt::Key_0 && ACleQt <= Qt::Key_9) || (ACleQt >= Qt::Key_A && ACleQt <= Qt::Key_Z))
    return static_cast<Word>(ACleQt);
  return 0;
}

TShiftState ShiftDepuisQt(int AModificateurs) {
  TShiftState s;
  if (AModificateurs & Qt::ShiftModifier) s.Include(TShiftStateItem::ssShift);
  if (AModificateurs & Qt::AltModifier) s.Include(TShiftStateItem::ssAlt);
  if (AModificateurs & Qt::ControlModifier) s.Include(TShiftStateItem::ssCtrl);
  return s;
}

bool EstAlphaNumerique(Char c) { return QChar(c).isLetterOrNumber(); }

bool EstPonctuation(Char c) { return QChar(c).isPunct(); }

}  // namespace ql::Clavier
