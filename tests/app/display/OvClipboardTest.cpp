// Pictures through the clipboard (offscreen platform).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <memory>

#include "app/display/OvClipboard.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace OvClipboardTests {

TEST(OvClipboard, ImageAllerRetour) {
  ASSERT_NE(QGuiApplication::clipboard(), nullptr);
  EXPECT_FALSE(TOvClipboard::CopyGraphicToClipboard(nullptr));
  TBitmap b;
  b.SetSize(3, 2);
  b.SetPixel(1, 1, 0x0000FF);
  b.SetPixel(2, 0, 0xFF0000);
  ASSERT_TRUE(TOvClipboard::CopyGraphicToClipboard(&b));
  std::unique_ptr<TGraphic> lu(TOvClipboard::CreateGraphicFromClipboard(TBitmap::ClassInfo()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->ClassType(), TBitmap::ClassInfo());
  EXPECT_EQ(lu->Width(), 3);
  EXPECT_EQ(lu->Height(), 2);
  EXPECT_EQ(lu->Pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(lu->Pixel(2, 0), 0xFF0000u);
  // A class that is no picture gives nothing.
  EXPECT_EQ(TOvClipboard::CreateGraphicFromClipboard(TObject::ClassInfo()), nullptr);
}

TEST(OvClipboard, TexteDansLePressePapiers) {
  QGuiApplication::clipboard()->setText(QStringLiteral("du texte"));
  EXPECT_EQ(TOvClipboard::CreateGraphicFromClipboard(TBitmap::ClassInfo()), nullptr);
}

TEST(OvClipboard, CaptureDUnObjetQuiNEstPasUneFiche) {
  QGuiApplication::clipboard()->setText(QStringLiteral("inchangé"));
  TBitmap pasUneFiche;
  EXPECT_FALSE(TOvClipboard::CaptureEcranForm(&pasUneFiche));
  EXPECT_FALSE(TOvClipboard::CaptureEcranForm(nullptr));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("inchangé"));
}

}  // namespace OvClipboardTests
}  // namespace ql
