#include "ui/controls/OvbsSkinBoxCtrlsEx.h"

#include <QWidget>

#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvbsSkinPopupMonthCalendar::TOvbsSkinPopupMonthCalendar(TComposant* AOwner)
    : TOvbsSkinMonthCalendar(AOwner), TArrondissableParObjet(this) {
  SetName(u"Calendar");
  IArrondissable& a = *this;
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(8);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                    TCoinsArrondisKind::akBasDroit});
  a.SetBordure(true);
  a.SetLargeurBordure(1);
  // A pop-up window: a click elsewhere closes it, as a drop-down list.
  Widget()->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  Widget()->setAttribute(Qt::WA_ShowWithoutActivating);
  SetVisible(false);
}

void TOvbsSkinPopupMonthCalendar::Deroulee(TPoint AEcran) {
  Widget()->move(AEcran.X, AEcran.Y);
  SetVisible(true);
}

void TOvbsSkinPopupMonthCalendar::Paint() {
  TOvbsSkinMonthCalendar::Paint();
  AppliquerArrondis(true, Canvas(), FRegion, ClientRect(), true);
}

void TOvbsSkinPopupMonthCalendar::MouseDown(TMouseButton AButton, Integer X, Integer Y) {
  if (!ClientRect().Contient(TPoint{X, Y})) {
    SetVisible(false);
    return;
  }
  TOvbsSkinMonthCalendar::MouseDown(AButton, X, Y);
}

void TOvbsSkinPopupMonthCalendar::Resize() {
  SetMAJRegion(true);
  TOvbsSkinMonthCalendar::Resize();
}

void TOvbsSkinPopupMonthCalendar::SurSkinData(TOvbsSkinData* ASkinData) {
  TOvbsSkinMonthCalendar::SurSkinData(ASkinData);
  const TColor fonce = ASkinData->SkinJeuxCouleurs().CouleurFoncee;
  GetCouleurBordure()->SetCouleurActive(fonce);
  GetCouleurBordure()->SetCouleurInactive(fonce);
}

}  // namespace ql
