// Hints: the manager's choice of window class, the keyboard rule, the balloon's placement and
// shape, the rounded box's radius.
#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QStyle>

#include "ui/CaptureControle.h"
#include "ui/controls/vclpanel.h"
#include "ui/graphics/OvHint.h"

namespace ql {
namespace {

using namespace MessagesHint;

TEST(HintManager, ChoixDeLaClasse) {
  THintManager m;
  m.FDefautTypeHint = TOvHintBulle::ClassInfo();
  m.AjouterAssociationClasseHint(TTymPanel::ClassInfo(), TOvHintArrondiBlanc::ClassInfo());
  TTymPanel panneau(nullptr);
  TTymCustomPanel autre(nullptr);  // a parent class of the associated one: matched exactly only
  TControle simple(nullptr);
  struct Cas {
    TControle* controle;
    TClass attendu;
  };
  for (const Cas& c : {Cas{&panneau, TOvHintArrondiBlanc::ClassInfo()}, Cas{&autre, TOvHintBulle::ClassInfo()},
                       Cas{&simple, TOvHintBulle::ClassInfo()}}) {
    String texte = u"Aide";
    bool montrer = true;
    THintInfo info;
    info.HintControl = c.controle;
    m.OnShowHint(texte, montrer, info);
    EXPECT_EQ(info.HintWindowClass, c.attendu);
    ASSERT_TRUE(info.HintData);
    EXPECT_EQ(info.HintData->FHintControl, c.controle);
    EXPECT_EQ(info.HintData->FProprietes, &m.Proprietes());
  }
  m.AjouterAssociationObjetHint(&simple, TOvHintArrondi::ClassInfo());
  String texte = u"Aide";
  bool montrer = true;
  THintInfo info;
  info.HintControl = &simple;
  m.OnShowHint(texte, montrer, info);
  EXPECT_EQ(info.HintWindowClass, TOvHintArrondi::ClassInfo());
  m.SupprimerAssociationObjetHint(&simple);
  THintInfo vide;
  vide.HintControl = &simple;
  String rien;
  m.OnShowHint(rien, montrer, vide);  // an empty text: no data, nothing chosen
  EXPECT_FALSE(vide.HintData);
  EXPECT_EQ(vide.HintWindowClass, nullptr);
}

TEST(HintManager, DelaisDeLaBibliotheque) {
  {
    THintManager m;
    m.Installer();
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 2500);
  }
  THintManager encore;
  encore.Installer();  // the style is not stacked again
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

TEST(OvHint, SensibiliteAuClavier) {
  TOvHintProprietes proprietes;
  TOvHint h;
  EXPECT_TRUE(h.IsHintMsg(WM_KEYDOWN));  // no properties: the library's rule
  proprietes.FSensibleClavier = false;
  h.ActivateHintData(Rect(0, 0, 50, 20), u"x", Possede<TOvHintData>(Construire<TOvHintData>(&proprietes, nullptr)));
  EXPECT_FALSE(h.IsHintMsg(WM_KEYDOWN));
  EXPECT_FALSE(h.IsHintMsg(WM_CHAR));
  EXPECT_FALSE(h.IsHintMsg(WM_MOUSEMOVE));
  EXPECT_TRUE(h.IsHintMsg(WM_LBUTTONDOWN));
  EXPECT_TRUE(h.IsHintMsg(WM_COMMAND));
  EXPECT_TRUE(h.IsHintMsg(CM_APPKEYDOWN));
  proprietes.FSensibleClavier = true;
  EXPECT_TRUE(h.IsHintMsg(WM_KEYDOWN));
  EXPECT_FALSE(h.IsHintMsg(WM_MOUSEMOVE));
  EXPECT_TRUE(h.ShouldHideHint());
  bool ailleurs = true;
  std::thread([&] { ailleurs = h.ShouldHideHint(); }).join();
  EXPECT_FALSE(ailleurs);  // never hidden from another thread
}

TEST(OvHintBulle, PlacementContreLeControle) {
  const TRect moniteur = Rect(0, 0, 1024, 768);
  struct Cas {
    TRect r;
    TPoint p1, p2;
    TRect attendu;
    Integer position;
  };
  for (const Cas& c : {
           // Near the bottom-right corner: kept on the monitor, tail at the top right, on the
           // control's middle.
           Cas{Rect(980, 760, 1100, 800), {950, 700}, {1000, 740}, Rect(855, 728, 975, 768), 1},
           Cas{Rect(20, 40, 140, 80), {10, 10}, {60, 30}, Rect(20, 30, 140, 70), 0},
           Cas{Rect(150, 300, 270, 340), {100, 500}, {200, 540}, Rect(150, 460, 270, 500), 2},
       }) {
    TRect r = c.r;
    EXPECT_EQ(TOvHintBulle::Placer(r, c.p1, c.p2, moniteur), c.position);
    EXPECT_EQ(r, c.attendu);
  }
}

TEST(OvHintBulle, FormeEtRayon) {
  const TRegionArrondie r0 = TOvHintBulle::RegionBulle(0, 100, 40, 8);
  EXPECT_TRUE(r0.Contient(1, 1));     // the tail's tip at the top left
  EXPECT_FALSE(r0.Contient(98, 1));   // nothing above the box elsewhere
  EXPECT_TRUE(r0.Contient(50, 25));
  const TRegionArrondie r3 = TOvHintBulle::RegionBulle(3, 100, 40, 8);
  EXPECT_TRUE(r3.Contient(98, 38));   // the tip at the bottom right
  EXPECT_FALSE(r3.Contient(1, 38));

  TOvHintArrondi arrondi;
  const TRect petit = arrondi.CalcHintRect(300, u"Une aide assez longue", nullptr);
  EXPECT_EQ(arrondi.Rayon(), std::min(petit.Height() / 2, 8));  // half the height, at most 8
  EXPECT_LE(arrondi.Rayon(), 8);
  String longue;
  for (int i = 0; i < 40; ++i) longue += u"mot ";
  TOvHintBulle bulle;
  const TRect grand = bulle.CalcHintRect(1000, longue, nullptr);
  EXPECT_LE(grand.Width(), 200 + 6 + 2 * 8 + 10);  // 200 pixels at most, whatever is asked
  EXPECT_EQ(bulle.Rayon(), 8);
  bulle.ActivateHintData(Bounds(0, 0, grand.Width(), grand.Height()), longue, nullptr);
  essais::EnregistrerCapture(bulle, "OvHintBulle");
  TOvHintArrondiBlanc blanc;
  blanc.ActivateHintData(Bounds(0, 0, 120, 30), u"Liste", nullptr);
  essais::EnregistrerCapture(blanc, "OvHintArrondiBlanc");
  bulle.Widget()->hide();
  blanc.Widget()->hide();
}

}  // namespace
}  // namespace ql
