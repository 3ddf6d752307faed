// A memo freed by the handler of its context menu: the menu is not shown and nothing of the memo
// is touched afterwards (a real context-menu event; the guard shows the memo gone).
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QWidget>

#include "../CaptureMenu.h"
#include "ui/dialogs/OvSkinMemo.h"

namespace ql {
namespace MemoLibereParOnPopupTest {

TEST(MemoLibereParOnPopup, MenuNonMontre) {
  essais::TMenusEnregistres menus;
  auto* memo = Construire<TOvSkinMemo>(nullptr);
  memo->SetText(u"texte");
  int appels = 0;
  memo->OnPopup = [&appels, memo](TObject*) {
    ++appels;
    TObject::Free(memo);
  };
  QPointer<QWidget> garde(memo->Widget());
  QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), garde->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(garde, &e);
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(garde.isNull());
  EXPECT_TRUE(menus.Items.empty());
}

}  // namespace MemoLibereParOnPopupTest
}  // namespace ql
