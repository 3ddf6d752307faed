#include "print/engine/Metafile.h"

#include <QPainter>
#include <QPicture>

#include "ui/vcl/Canvas.h"

namespace ql {

TMetafile::TMetafile(TSize ATaille) : FTaille(ATaille), FPicture(std::make_unique<QPicture>()) {
  FPicture->setBoundingRect(QRect(0, 0, ATaille.cx, ATaille.cy));
}

TMetafile::~TMetafile() = default;

void TMetafile::Jouer(QPainter& APainter, TPoint AOrigine) const {
  // A picture plays back scaled from its own resolution to the device's; the page was recorded
  // in the device's pixels already, so that scaling is undone.
  APainter.save();
  APainter.translate(AOrigine.X, AOrigine.Y);
  if (const QPaintDevice* peripherique = APainter.device();
      peripherique && peripherique->logicalDpiX() > 0 && peripherique->logicalDpiY() > 0)
    APainter.scale(qreal(FPicture->logicalDpiX()) / peripherique->logicalDpiX(),
                   qreal(FPicture->logicalDpiY()) / peripherique->logicalDpiY());
  APainter.drawPicture(0, 0, *FPicture);
  APainter.restore();
}

TMetafileCanvas::TMetafileCanvas(TMetafile& AMetafile, Integer APixelsPerInch)
    : FPainter(std::make_unique<QPainter>(&AMetafile.Picture())), FCanvas(std::make_unique<TCanvas>(FPainter.get())) {
  FCanvas->Font.PixelsPerInch = APixelsPerInch;
}

TMetafileCanvas::~TMetafileCanvas() {
  FCanvas.reset();
  if (FPainter->isActive()) FPainter->end();
}

}  // namespace ql
