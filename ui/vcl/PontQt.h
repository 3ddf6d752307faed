// Conversions between the class layer's values and Qt's, for the layer's own .cpp files and the
// user-interface libraries built on it; never include it from a header of a lower layer.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/rtl/String.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"

namespace ql::PontQt {

inline QString VersQString(StringView s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}
inline String DepuisQString(const QString& s) {
  return String(reinterpret_cast<const Char*>(s.utf16()), static_cast<std::size_t>(s.size()));
}
// System colours are resolved first; clNone gives a transparent colour.
QColor VersQColor(TColor couleur);
TColor DepuisQColor(const QColor& couleur);
inline QRect VersQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect DepuisQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }
QFont VersQFont(const TFont& police);

}  // namespace ql::PontQt
