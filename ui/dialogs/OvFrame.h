// The frames that dialog boxes and screens host: a panel made to be placed in another control,
// 320 × 240 unless the class sets its own size.
#pragma once

#include <functional>

#include "ui/vcl/Controles.h"

namespace ql {

class TOvCustomFrame : public TCadre {
  QL_CLASS(TOvCustomFrame, TCadre)

 public:
  explicit TOvCustomFrame(TComposant* AOwner);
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
