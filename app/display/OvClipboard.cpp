#include "app/display/OvClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <memory>

#include "ui/vcl/Controles.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

TGraphic* TOvClipboard::CreateGraphicFromClipboard(TClass AClassGraphic) {
  QClipboard* presse = QGuiApplication::clipboard();
  if (!presse || !AClassGraphic || !AClassGraphic->InheritsFrom(TGraphic::ClassInfo()) || !AClassGraphic->Fabrique)
    return nullptr;
  const QMimeData* donnees = presse->mimeData();
  if (!donnees || !donnees->hasImage()) return nullptr;
  const QImage image = presse->image();
  if (image.isNull()) return nullptr;
  std::unique_ptr<TObject> objet(AClassGraphic->Fabrique());
  auto* graphique = dynamic_cast<TGraphic*>(objet.get());
  if (!graphique) return nullptr;
  graphique->DepuisImage(image);
  objet.release();
  return graphique;
}

bool TOvClipboard::CopyGraphicToClipboard(const TGraphic* AGraphic) {
  QClipboard* presse = QGuiApplication::clipboard();
  if (!AGraphic || !presse) return false;
  try {
    presse->setImage(AGraphic->VersImage());
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool TOvClipboard::CaptureEcran(const TRect& ARect) {
  QScreen* ecran = QGuiApplication::primaryScreen();
  if (!ecran) return false;
  QRect zone(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  if (ARect.Width() == 0 || ARect.Height() == 0) zone = ecran->virtualGeometry();
  const QPixmap capture = ecran->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height());
  if (capture.isNull()) return false;
  TBitmap bitmap;
  bitmap.DepuisImage(capture.toImage());
  return CopyGraphicToClipboard(&bitmap);
}

bool TOvClipboard::CaptureEcranForm(TObject* AForm) {
  auto* fiche = dynamic_cast<TFiche*>(AForm);
  if (!fiche || !fiche->Widget()) return false;
  const QRect cadre = fiche->Widget()->frameGeometry();
  return CaptureEcran(Bounds(cadre.x(), cadre.y(), cadre.width(), cadre.height()));
}

}  // namespace ql
