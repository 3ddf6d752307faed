// Points and rectangles in the class library's form: a rectangle holds its left, top, right and
// bottom edges, the right and bottom ones outside it.
#pragma once

#include "platform/rtl/Types.h"

namespace ql {

struct TPoint {
  Integer X = 0;
  Integer Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  Integer cx = 0;
  Integer cy = 0;
  bool operator==(const TSize&) const = default;
};

struct TRect {
  Integer Left = 0;
  Integer Top = 0;
  Integer Right = 0;
  Integer Bottom = 0;
  Integer Width() const { return Right - Left; }
  Integer Height() const { return Bottom - Top; }
  bool EstVide() const { return Right <= Left || Bottom <= Top; }
  bool Contient(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(Integer l, Integer t, Integer r, Integer b) { return TRect{l, t, r, b}; }
inline TRect Bounds(Integer l, Integer t, Integer w, Integer h) { return TRect{l, t, l + w, t + h}; }

// a × b / c rounded half away from zero, as the system's MulDiv (-1 when c is 0).
inline Integer MulDiv(Integer a, Integer b, Integer c) {
  if (c == 0) return -1;
  const long long p = static_cast<long long>(a) * b;
  const long long m = p < 0 ? -p : p;
  const long long d = c < 0 ? -static_cast<long long>(c) : c;
  const long long q = (2 * m + d) / (2 * d);
  return static_cast<Integer>((p < 0) != (c < 0) ? -q : q);
}

}  // namespace ql
