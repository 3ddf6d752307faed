// The month calendar as a drop-down window: borderless, with a rounded outline and a one-pixel
// border, closing itself when the user clicks elsewhere.
#pragma once

#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvbsCalendar.h"

namespace ql {

class TOvbsSkinPopupMonthCalendar : public TOvbsSkinMonthCalendar, public TArrondissableParObjet {
  QL_CLASS(TOvbsSkinPopupMonthCalendar, TOvbsSkinMonthCalendar)

 public:
  explicit TOvbsSkinPopupMonthCalendar(TComposant* AOwner);
  // Shows the window with its top-left corner at a screen point.
  void Deroulee(TPoint AEcran);
  const TRegionArrondie& Region() const { return FRegion; }

  void Paint() override;
  void Resize() override;
  // A press outside the calendar (a pop-up window receives every press while it is shown)
  // hides it.
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;

 protected:
  void SurSkinData(TOvbsSkinData* ASkinData) override;

 private:
  TRegionArrondie FRegion;
};

}  // namespace ql
