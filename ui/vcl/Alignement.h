// Alignment and anchors of controls in their parent, as the class library places them: the
// aligned controls take the parent's client area in the order top, bottom, left, right, client
// (custom ones stay where they are), then the others follow their anchors. The arithmetic is
// plain functions over a description of the children, tested without a window.
#pragma once

#include <vector>

#include "platform/rtl/SetOf.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

enum class TAlign : Byte { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum class TAnchorKind : Byte { akLeft, akTop, akRight, akBottom };
using TAnchors = SetOf<TAnchorKind, 0, 3>;

namespace Alignement {

// The class library's default anchors: the control keeps its distance to the left and top.
inline constexpr TAnchors AncragesParDefaut{TAnchorKind::akLeft, TAnchorKind::akTop};

// One child as the placing sees it.
struct TElement {
  TAlign Align = TAlign::alNone;
  TAnchors Anchors = AncragesParDefaut;
  // Hidden children take no place and are not moved.
  bool Visible = true;
  // The child's place in the parent's coordinates; receives the new place.
  TRect Bounds;
  // What the anchors keep: the place given by hand and the parent's client size at that time.
  TRect Reference;
  TSize TailleParentReference;
};

// Places the children in AClient (the parent's client area less its inner margins): each
// alignment in the order top, bottom, left, right, client, the controls of one alignment in the
// class library's order (top ones by their top, bottom ones from the lowest bottom, left ones by
// their left, right ones from the rightmost right edge; AControle, the index of the control just
// placed by hand or -1, goes first among its equals); then the unaligned ones follow their
// anchors against the client size ATailleParent. A size that would be negative is 0.
void Aligner(const TRect& AClient, TSize ATailleParent, std::vector<TElement>& AElements, Integer AControle = -1);

// The place of an unaligned control whose parent's client size went from ARefParent to
// AParent: anchored on both sides it stretches, on the far side only it moves with that side,
// on neither side its centre keeps its proportion; on the near side only it stays.
TRect PlacerParAncrage(const TRect& AReference, TSize ARefParent, TSize AParent, TAnchors AAnchors);

}  // namespace Alignement

}  // namespace ql
