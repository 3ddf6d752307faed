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
  APainter.drawPicture(AOrigine.X, AOrigine.Y, *FPicture);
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
