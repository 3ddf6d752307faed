// Checks that a widget was left to the loop by a control freed while Qt was working on it:
// hidden, out of its window, no longer any control's, and freed once the loop turns.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "ui/vcl/Controles.h"

namespace ql::essais {

inline void LaisseALaBoucle(QPointer<QWidget>& AGarde) {
  ASSERT_FALSE(AGarde.isNull());
  EXPECT_TRUE(AGarde->isHidden());
  EXPECT_EQ(AGarde->parentWidget(), nullptr);
  EXPECT_EQ(TControle::DeWidget(AGarde), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(AGarde.isNull());
}

}  // namespace ql::essais
