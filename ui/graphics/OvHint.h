// The program's hints: a manager that chooses the hint window's class for each control (by
// object, then by exact class, then a default), and the hint windows: a balloon whose tail
// points at the control, a rounded box and a white rounded box. Hints show after 500 ms and
// hide after 2,500 ms; the windows are the program's own tooltip windows.
#pragma once

#include "foundation/containers/AssociationClasseClasse.h"
#include "foundation/containers/AssociationObjetClasse.h"
#include "platform/rtl/Object.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/ControlesPeints.h"

namespace ql {

// Messages a hint window is asked about, with the platform's numbers.
namespace MessagesHint {
inline constexpr Cardinal WM_KEYDOWN = 0x100;
inline constexpr Cardinal WM_KEYUP = 0x101;
inline constexpr Cardinal WM_CHAR = 0x102;
inline constexpr Cardinal WM_KEYLAST = 0x109;
inline constexpr Cardinal WM_COMMAND = 0x111;
inline constexpr Cardinal WM_MOUSEMOVE = 0x200;
inline constexpr Cardinal WM_LBUTTONDOWN = 0x201;
inline constexpr Cardinal WM_MOUSELAST = 0x20E;
inline constexpr Cardinal WM_NCMOUSEMOVE = 0xA0;
inline constexpr Cardinal CM_ACTIVATE = 0xB000;
inline constexpr Cardinal CM_DEACTIVATE = 0xB001;
inline constexpr Cardinal CM_APPKEYDOWN = 0xB016;
inline constexpr Cardinal CM_APPSYSCOMMAND = 0xB017;
}  // namespace MessagesHint

class TOvHintProprietes : public TObject {
  QL_CLASS(TOvHintProprietes, TObject)

 public:
  // True: any keyboard or mouse message hides the hint; false: keys do not.
  bool FSensibleClavier = true;
};

// What the manager hands to the hint window (which takes it).
class TOvHintData : public TObject {
  QL_CLASS(TOvHintData, TObject)

 public:
  TOvHintData(TOvHintProprietes* AProprietes, TControle* AHintControl)
      : FProprietes(AProprietes), FHintControl(AHintControl) {}
  TOvHintProprietes* FProprietes;  // not owned
  TControle* FHintControl;         // not owned
};

// The class library's hint window: a top-level tooltip window.
class THintWindow : public TCustomControl {
  QL_CLASS(THintWindow, TCustomControl)

 public:
  THintWindow();
  TColor Color = 0xE1FFFF;  // the hint colour
  // The rectangle the text needs, within the maximum width (margins included).
  virtual TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TOvHintData* AData);
  virtual void ActivateHint(const TRect& ARect, const String& AHint);
  // Takes the data.
  virtual void ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData);
  // Whether the message hides the hint.
  virtual bool IsHintMsg(Cardinal AMessage);
  virtual bool ShouldHideHint();
  TRect BoundsEcran() const { return FBounds; }

 protected:
  void Paint() override;
  TRect FBounds;
};

class TOvHint : public THintWindow {
  QL_CLASS(TOvHint, THintWindow)

 public:
  void ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData) override;
  bool IsHintMsg(Cardinal AMessage) override;
  bool ShouldHideHint() override;
  TOvHintProprietes* Proprietes() const { return FProprietes; }

 protected:
  // The window takes the region when one is pending; the background is filled and the region
  // framed in black.
  void PeindreFond(const TRegionArrondie& ARegion, bool& ARegionEnAttente);

 private:
  TOvHintProprietes* FProprietes = nullptr;
};

class TOvHintSansAnimation : public TOvHint {
  QL_CLASS(TOvHintSansAnimation, TOvHint)

 public:
  void ActivateHint(const TRect& ARect, const String& AHint) override;
};

class TOvHintBulle : public TOvHintSansAnimation {
  QL_CLASS(TOvHintBulle, TOvHintSansAnimation)

 public:
  TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TOvHintData* AData) override;
  void ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData) override;
  Integer PositionQueue() const { return FPosition; }
  Integer Rayon() const { return FRayon; }
  // Places R against the control (client corners P1, P2 on screen) on the monitor; answers the
  // tail position (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right).
  static Integer Placer(TRect& R, TPoint P1, TPoint P2, const TRect& AMoniteur);
  // The window's region for a tail position, size and radius.
  static TRegionArrondie RegionBulle(Integer APosition, Integer W, Integer H, Integer r);

 protected:
  void Paint() override;

 private:
  bool FRegionEnAttente = false;
  Integer FPosition = 0;
  Integer FRayon = 8;
};

class TOvHintArrondi : public TOvHintSansAnimation {
  QL_CLASS(TOvHintArrondi, TOvHintSansAnimation)

 public:
  TRect CalcHintRect(Integer AMaxWidth, const String& AHint, TOvHintData* AData) override;
  void ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData) override;
  Integer Rayon() const { return FRayon; }

 protected:
  void Paint() override;
  virtual void DessinerTexte(const TRect& ARect);

 private:
  bool FRegionEnAttente = false;
  Integer FRayon = 8;
};

class TOvHintArrondiBlanc : public TOvHintArrondi {
  QL_CLASS(TOvHintArrondiBlanc, TOvHintArrondi)

 protected:
  void Paint() override;
};

// What the application's hint event receives: the control and, once chosen, the window class
// and the data given to the window.
struct THintInfo {
  TControle* HintControl = nullptr;
  TClass HintWindowClass = nullptr;
  Possede<TOvHintData> HintData;
};

class THintManager : public TObject {
  QL_CLASS(THintManager, TObject)

 public:
  THintManager();
  ~THintManager() override;
  void OnShowHint(String& AHintStr, bool& ACanShow, THintInfo& AHintInfo);
  void AjouterAssociationObjetHint(TObject* AObject, TClass AClass);
  void SupprimerAssociationObjetHint(TObject* AObject);
  void AjouterAssociationClasseHint(TClass AClasseControle, TClass AClass);
  TClass FDefautTypeHint;
  TOvHintProprietes& Proprietes() { return *FHintPropriete; }

  // Shows the program's hints in place of the toolkit's tooltips (until the manager goes).
  void Installer();

 private:
  Possede<TAssociationObjetClasse> FAssociationObjetHint;
  Possede<TAssociationClasseClasse> FAssociationClasseHint;
  Possede<TOvHintProprietes> FHintPropriete;
  struct TAffichage;
  std::unique_ptr<TAffichage> FAffichage;
};

}  // namespace ql
