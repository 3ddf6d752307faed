// The program's PNG picture: a picture with an alpha channel, which can also be laid on a
// plain colour to make a bitmap transparent in that colour.
#pragma once

#include "ui/vcl/Graphiques.h"

namespace ql {

class TOvPngImage : public TGraphic {
  QL_CLASS(TOvPngImage, TGraphic)

 public:
  TOvPngImage() { FAlpha = true; }
  // From a bitmap, pixels of its transparent colour (when it is transparent) become clear.
  void Assign(const TGraphic* ASource) override;
  // The bitmap takes the picture's size, is filled with the colour, receives the picture
  // (blended by its alpha) and becomes transparent in that colour.
  void InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const;
};

}  // namespace ql
