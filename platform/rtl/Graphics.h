// Colours, font styles and alignments of the class library, shared by the layers that store or
// exchange them (settings texts, skins, drawing).
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// Red in the low byte, then green, then blue; negative values name system colours.
using TColor = Integer;

enum class TFontStyle : Byte { fsBold, fsItalic, fsUnderline, fsStrikeOut };
QL_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = SetOf<TFontStyle, 0, 3>;

// Horizontal alignment of a text (also used vertically: left = top, right = bottom).
enum class TAlignment : Byte { taLeftJustify, taRightJustify, taCenter };
QL_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

}  // namespace ql
