// The frames that dialog boxes and screens host: a panel made to be placed in another control,
// 320 × 240 unless the class sets its own size or its form resource gives one.
#pragma once

#include <functional>

#include "ui/vcl/Controles.h"

namespace ql {

namespace OvCadreTraductionEditeur {
struct TProprieteForme;
}

class TOvCustomFrame : public TCadre {
  QL_CLASS(TOvCustomFrame, TCadre)

 public:
  explicit TOvCustomFrame(TComposant* AOwner);
  // A frame of a subclass takes the values of its form resource ("<class name>.dfm") when the
  // bundle has one; a malformed one or an unknown property is an error, and the frame is then
  // freed from the loop.
  void AfterConstruction() override;

 protected:
  virtual void AppliquerPropriete(const OvCadreTraductionEditeur::TProprieteForme& APropriete);
};

class TOvFrame : public TOvCustomFrame {
  QL_CLASS(TOvFrame, TOvCustomFrame)

 public:
  using TOvCustomFrame::TOvCustomFrame;
};

// How a dialog makes the frame it hosts (the class library's class reference): a constructor
// of the frame, owner given.
using TOvCustomFrameClass = std::function<TOvCustomFrame*(TComposant* AOwner)>;

template <typename T>
TOvCustomFrameClass ClasseDeCadre() {
  return [](TComposant* AOwner) -> TOvCustomFrame* { return Construire<T>(AOwner); };
}

}  // namespace ql
