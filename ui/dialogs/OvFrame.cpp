#include "ui/dialogs/OvFrame.h"

#include <QWidget>

#include "platform/rtl/SysUtils.h"
#include "ui/dialogs/OvCadreTraductionEditeur.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {

TOvCustomFrame::TOvCustomFrame(TComposant* AOwner) : TCadre(AOwner) {
  SetBounds(0, 0, 320, 240);
  // A frame paints no background of its own: its host's shows through.
  Widget()->setAutoFillBackground(false);
}

void TOvCustomFrame::AfterConstruction() {
  TCadre::AfterConstruction();
  if (ClassType() == TOvCustomFrame::ClassInfo() || ClassType() == TOvFrame::ClassInfo()) return;
  try {
    if (const auto proprietes = OvCadreTraductionEditeur::LireRessourceClasse(ClassName()))
      for (const auto& p : *proprietes) AppliquerPropriete(p);
  } catch (...) {
    // The caller never gets the frame: it goes from the loop, its owner no longer frees it.
    ChangerProprietaire(nullptr);
    SetParent(nullptr);
    SetVisible(false);
    BoucleQt::LibererPlusTard(this);
    throw;
  }
}

void TOvCustomFrame::AppliquerPropriete(const OvCadreTraductionEditeur::TProprieteForme& p) {
  using OvCadreTraductionEditeur::BooleenDe, OvCadreTraductionEditeur::ChaineDe, OvCadreTraductionEditeur::EntierDe;
  const String& n = p.Nom;
  const TRect r = BoundsRect();
  if (n == u"Left") SetBounds(EntierDe(p), r.Top, r.Width(), r.Height());
  else if (n == u"Top") SetBounds(r.Left, EntierDe(p), r.Width(), r.Height());
  else if (n == u"Width" || n == u"ClientWidth") SetBounds(r.Left, r.Top, EntierDe(p), r.Height());
  else if (n == u"Height" || n == u"ClientHeight") SetBounds(r.Left, r.Top, r.Width(), EntierDe(p));
  else if (n == u"Hint") SetHint(ChaineDe(p));
  else if (n == u"Visible") SetVisible(BooleenDe(p));
  else if (!OvCadreTraductionEditeur::ProprieteIgnoree(n))
    throw EFormeTexteInvalide(Format(u"Propriété inconnue de la fiche %s : %s", {ClassName(), n}));
}

}  // namespace ql
