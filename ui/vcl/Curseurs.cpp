#include "ui/vcl/Curseurs.h"

#include <QCursor>
#include <QGuiApplication>

#include <map>

namespace ql::Curseurs {

namespace {
std::map<Integer, QCursor>& Propres() {
  static std::map<Integer, QCursor> table;
  return table;
}
Integer& Ecran() {
  static Integer n = crDefault;
  return n;
}

Qt::CursorShape Forme(Integer numero) {
  switch (numero) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragCopyCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crMultiDrag: return Qt::DragMoveCursor;
    case crSQLWait: return Qt::BusyCursor;
    case crNo: return Qt::ForbiddenCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}
}  // namespace

QCursor Curseur(Integer numero) {
  if (numero > 0) {
    const auto it = Propres().find(numero);
    if (it != Propres().end()) return it->second;
  }
  return QCursor(Forme(numero));
}

bool Ajouter(Integer numero, const QCursor& curseur) {
  if (numero <= 0) return false;
  Propres()[numero] = curseur;
  return true;
}

bool Existe(Integer numero) {
  return (numero <= 0 && numero >= crSizeAll) || Propres().count(numero) > 0;
}

void Vider() { Propres().clear(); }

void SetCurseurEcran(Integer numero) {
  if (numero == Ecran()) return;
  if (Ecran() != crDefault && QGuiApplication::overrideCursor())
    QGuiApplication::restoreOverrideCursor();
  Ecran() = numero;
  if (numero != crDefault) QGuiApplication::setOverrideCursor(Curseur(numero));
}

Integer CurseurEcran() { return Ecran(); }

}  // namespace ql::Curseurs
