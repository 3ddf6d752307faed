// A recorded page: a vector picture of a given size in device pixels, drawn through a canvas
// while it is recorded, then played back at a point of any device.
#pragma once

#include <memory>

#include "platform/rtl/Object.h"
#include "ui/vcl/Geometrie.h"

class QPainter;
class QPicture;

namespace ql {

class TCanvas;

class TMetafile : public TObject {
  QL_CLASS(TMetafile, TObject)

 public:
  explicit TMetafile(TSize ATaille);
  ~TMetafile() override;

  TSize Taille() const { return FTaille; }
  QPicture& Picture() const { return *FPicture; }
  // Draws the page with its top-left corner at the point.
  void Jouer(QPainter& APainter, TPoint AOrigine = {}) const;

 private:
  TSize FTaille;
  std::unique_ptr<QPicture> FPicture;
};

// The canvas recording a page; the recording ends when the canvas is freed. Its font counts
// pixels at the resolution of the device the page is meant for.
class TMetafileCanvas : public TObject {
  QL_CLASS(TMetafileCanvas, TObject)

 public:
  TMetafileCanvas(TMetafile& AMetafile, Integer APixelsPerInch);
  ~TMetafileCanvas() override;

  TCanvas& Canvas() const { return *FCanvas; }

 private:
  std::unique_ptr<QPainter> FPainter;
  std::unique_ptr<TCanvas> FCanvas;
};

}  // namespace ql
