#include "ui/dialogs/OvCheckBox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvCheckBox {

TCheckBoxState EtatSuivant(TCheckBoxState AEtat, bool AAllowGrayed) {
  switch (AEtat) {
    case TCheckBoxState::cbUnchecked:
      return AAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked;
    case TCheckBoxState::cbChecked: return TCheckBoxState::cbUnchecked;
    case TCheckBoxState::cbGrayed: return TCheckBoxState::cbChecked;
  }
  return AEtat;
}

Integer LargeurMarque(bool ARadio, bool ACaptionVide) {
  if (ARadio) return 11 + 12;
  return 11 + 14 - (ACaptionVide ? 12 : 0);
}

TSize TailleAutomatique(bool ARadio, bool AWordWrap, bool ACaptionVide, Integer ALargeurCourante,
                        Integer AHauteurW, Integer ALargeurTexte,
                        const std::function<Integer(Integer)>& AHauteurEnveloppee) {
  Integer a, h;
  if (AWordWrap) {
    a = ALargeurCourante - LargeurMarque(ARadio, ACaptionVide);
    h = std::max(AHauteurEnveloppee ? AHauteurEnveloppee(a) : 0, AHauteurW);
  } else {
    h = AHauteurW;
    a = ALargeurTexte;
  }
  return {a + LargeurMarque(ARadio, ACaptionVide), std::max(11, h + 2) + 4};
}

TRect RectangleFocus(Integer ALargeur, Integer AHauteur, Integer AHauteurTexte, Integer ALargeurRequise,
                     bool ACheckBoxSansCaption) {
  const Integer n = std::max(11, AHauteurTexte + 2) + 4;
  TRect r;
  if (AHauteur < n) {
    r.Top = 1;
    r.Bottom = AHauteur - 1;
  } else {
    r.Top = (AHauteur - n) / 2 + 2;
    r.Bottom = (AHauteur + n) / 2 - 2;
  }
  r.Left = 0;
  r.Right = std::min(ALargeurRequise, ALargeur) - 5 + (ACheckBoxSansCaption ? 6 : 0);
  return r;
}

}  // namespace OvCheckBox

// The widget's keyboard, focus and accelerator events.
struct TOvCustomCBRB::TFiltre : QObject {
  TOvCustomCBRB* Controle = nullptr;
  int Raccourci = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    TOvCustomCBRB* c = Controle;
    bool vivant = true;
    switch (e->type()) {
      case QEvent::KeyRelease:
        vivant = TControle::AppelDansOperationDuWidget(
            c->Widget(), [c, e] { c->ToucheRelachee(static_cast<QKeyEvent*>(e)->key()); });
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        vivant = TControle::AppelDansOperationDuWidget(c->Widget(), [c] { c->FocusChange(); });
        break;
      case QEvent::Shortcut: {
        bool traite = false;
        vivant = TControle::AppelDansOperationDuWidget(c->Widget(), [c, &traite] { traite = c->Accelerateur(); });
        if (traite) return true;
        break;
      }
      default: break;
    }
    // Freed by its click (this filter with it): the widget, left to the loop, takes the event no
    // further.
    if (!vivant) return true;
    return QObject::eventFilter(o, e);
  }
};

TOvCustomCBRB::TOvCustomCBRB(TComposant* AOwner)
    : TCustomControl(AOwner), FFiltre(std::make_unique<TFiltre>()) {
  const TJeuxCouleurs& souris = OvConstantes::JeuCouleurs(JeuCouleursGris);
  FCouleurCoche = souris.CouleurFoncee;
  FCouleurCadre = souris.CouleurMoyen1;
  FCouleurFond = clWhite;
  FCouleurInactif = souris.CouleurMoyen1;
  FCouleurEnfonce = souris.CouleurMoyen1;
  Color = souris.CouleurLight;
  ParentColor = true;
  SetBounds(0, 0, 93, 17);
  Widget()->setFocusPolicy(Qt::StrongFocus);
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  f.Color = clBlack;
  TCustomControl::SetFont(f);
  FFiltre->Controle = this;
  Widget()->installEventFilter(FFiltre.get());
}

TOvCustomCBRB::~TOvCustomCBRB() {
  if (Widget()) Widget()->removeEventFilter(FFiltre.get());
}

void TOvCustomCBRB::AfterConstruction() {
  TCustomControl::AfterConstruction();
  FEnCreation = false;
}

void TOvCustomCBRB::FixerEtat(TCheckBoxState AValeur) {
  FState = AValeur;
  FChecked = AValeur == TCheckBoxState::cbChecked;
}

void TOvCustomCBRB::SetChecked(bool AValeur) {
  if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed) return;
  SetCheckedSansEvenement(AValeur);
  Changement();
}

void TOvCustomCBRB::SetCheckedSansEvenement(bool AValeur) {
  FixerEtat(AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
  Invalidate();
}

void TOvCustomCBRB::SetState(TCheckBoxState AValeur) {
  if (EnDestruction()) return;
  SetStateSansEvenement(AValeur);
  Changement();
}

void TOvCustomCBRB::SetStateSansEvenement(TCheckBoxState AValeur) {
  FixerEtat(AValeur);
  Invalidate();
}

void TOvCustomCBRB::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  if (!FEnCreation) AjusterTaille();
}

void TOvCustomCBRB::SetWordWrap(bool AValeur) {
  if (AValeur == FWordWrap) return;
  FWordWrap = AValeur;
  if (!FEnCreation) AjusterTaille();
}

void TOvCustomCBRB::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  Invalidate();
}

void TOvCustomCBRB::SetCaption(StringView ACaption) {
  Caption = String(ACaption);
  // The caption's accelerator character.
  if (FFiltre->Raccourci) Widget()->releaseShortcut(FFiltre->Raccourci);
  FFiltre->Raccourci = 0;
  const QKeySequence touche = QKeySequence::mnemonic(PontQt::VersQString(Caption));
  if (!touche.isEmpty()) FFiltre->Raccourci = Widget()->grabShortcut(touche);
  if (!FEnCreation) AjusterTaille();
  Invalidate();
}

void TOvCustomCBRB::SetFont(const TFont& APolice) {
  TCustomControl::SetFont(APolice);
  FParentFont = false;
  if (!FEnCreation) AjusterTaille();
  Invalidate();
}

void TOvCustomCBRB::SetParentFont(bool AValeur) {
  FParentFont = AValeur;
  if (AValeur && Parent()) {
    TCustomControl::SetFont(Parent()->Font());
    if (!FEnCreation) AjusterTaille();
    Invalidate();
  }
}

void TOvCustomCBRB::SetCouleurCoche(TColor AValeur) {
  FCouleurCoche = AValeur;
  Invalidate();
}
void TOvCustomCBRB::SetCouleurCadre(TColor AValeur) {
  FCouleurCadre = AValeur;
  Invalidate();
}
void TOvCustomCBRB::SetCouleurFond(TColor AValeur) {
  FCouleurFond = AValeur;
  Invalidate();
}
void TOvCustomCBRB::SetCouleurInactif(TColor AValeur) {
  FCouleurInactif = AValeur;
  Invalidate();
}
void TOvCustomCBRB::SetCouleurEnfonce(TColor AValeur) {
  FCouleurEnfonce = AValeur;
  Invalidate();
}

void TOvCustomCBRB::Click() {
  // OnClick is the change event: it fires from Changement, not from the click itself.
  Basculer();
}

Integer TOvCustomCBRB::HauteurW() const {
  TBitmap brouillon;
  brouillon.SetSize(1, 1);
  brouillon.Canvas()->Font = Font();
  return brouillon.Canvas()->TextHeight(u"W");
}

void TOvCustomCBRB::AjusterTaille() {
  if (!FAutoSize || FEnCreation) return;
  TBitmap brouillon;
  brouillon.SetSize(1, 1);
  TCanvas& c = *brouillon.Canvas();
  c.Font = Font();
  const Integer hw = c.TextHeight(u"W");
  const TSize t = OvCheckBox::TailleAutomatique(
      EstRadio(), FWordWrap, Caption.empty(), Width(), hw, c.TextWidth(Caption), [&](Integer a) {
        TRect r = Rect(0, 0, std::max(a, 0), 0);
        return c.DrawText(Caption, r, DT_CALCRECT | DT_WORDBREAK);
      });
  const TRect r = BoundsRect();
  if (t.cx != r.Width() || t.cy != r.Height()) SetBounds(r.Left, r.Top, t.cx, t.cy);
  Invalidate();
}

void TOvCustomCBRB::Resize() { TCustomControl::Resize(); }

bool TOvCustomCBRB::AfficherFocus() const {
  return Widget()->focusPolicy() != Qt::NoFocus && Widget()->hasFocus();
}

void TOvCustomCBRB::ToucheRelachee(Integer ATouche) {
  if ((ATouche == Qt::Key_Space || ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter) &&
      ClavierActif() && Widget()->hasFocus() && Enabled()) {
    Invalidate();
    Click();
  }
}

bool TOvCustomCBRB::Accelerateur() {
  if (!Enabled()) return false;
  if (Widget()->isVisible() && Widget()->focusPolicy() != Qt::NoFocus) Widget()->setFocus();
  Click();
  return true;
}

void TOvCustomCBRB::FocusChange() {
  if (!EnDestruction()) Invalidate();
}

void TOvCustomCBRB::MouseDown(TMouseButton AButton, Integer, Integer) {
  if (AButton != TMouseButton::mbLeft) return;
  FSourisEnfoncee = true;
  if (Widget()->isVisible() && Enabled() && Widget()->focusPolicy() != Qt::NoFocus) Widget()->setFocus();
  Invalidate();
}

void TOvCustomCBRB::MouseUp(TMouseButton AButton, Integer, Integer) {
  if (AButton != TMouseButton::mbLeft) return;
  FSourisEnfoncee = false;
  Invalidate();
}

void TOvCustomCBRB::EnabledChanged() { Invalidate(); }

void TOvCustomCBRB::Paint() {
  // Of the parent's colour or transparent: the parent's own painting shows through the widget.
  const bool fondParent = (FTransparent || ParentColor) && Parent();
  if (!fondParent) {
    Canvas()->Brush.Style = TBrushStyle::bsSolid;
    Canvas()->Brush.Color = Color;
    Canvas()->FillRect(ClientRect());
  }
  DessinerSur(*Canvas());
}

void TOvCustomCBRB::Dessiner(TBitmap& ABitmap) {
  TCanvas& c = *ABitmap.Canvas();
  if ((FTransparent || ParentColor) && Parent()) {
    TOvDessinerObjet::DoTrans(c, this, false);
  } else {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color;
    c.FillRect(Rect(0, 0, ABitmap.Width(), ABitmap.Height()));
  }
  DessinerSur(*ABitmap.Canvas());
}

void TOvCustomCBRB::DessinerSur(TCanvas& c) {
  const TRect client = ClientRect();
  c.Font = Font();
  const Integer hw = c.TextHeight(u"W");
  const Integer y0 = OvCheckBox::HautMarque(hw);
  const bool rtl = BiDiMode == TBiDiMode::bdRightToLeft;
  DessinerMarque(c, y0, rtl);
  if (!EstRadio() && FState == TCheckBoxState::cbGrayed) {
    // The third state: the mark's square hatched, drawn on a bitmap of its own.
    TBitmap hachures;
    hachures.SetSize(7, 7);
    TCanvas& h = *hachures.Canvas();
    h.Brush.Style = TBrushStyle::bsSolid;
    h.Brush.Color = FSourisEnfoncee ? FCouleurEnfonce : FCouleurFond;
    h.FillRect(Rect(0, 0, 7, 7));
    TOvDessinerObjet::DessinerHachures(hachures, Rect(0, 0, 7, 7), 3, 1, Enabled() ? FCouleurCoche : FCouleurInactif);
    const Integer R = client.Right;
    Graphiques::Dessiner(c, rtl ? R - 10 : 3, y0 + 2, hachures);
  }
  c.Font = Font();
  if (!Enabled()) c.Font.Color = CouleurTexteInactif(rtl);
  c.Brush.Style = TBrushStyle::bsClear;
  const Cardinal lignes = FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
  TRect mesure = rtl ? Rect(6, 0, client.Right - 17, 0) : Rect(17, 0, client.Right - 6, 0);
  const Integer hauteurTexte = c.DrawText(Caption, mesure, DT_CALCRECT | lignes);
  const Integer haut = hauteurTexte < client.Bottom ? (client.Bottom - hauteurTexte) / 2 : 1;
  TRect zone = rtl ? Rect(6, haut, client.Right - 17, client.Bottom - 1)
                   : Rect(17, haut, client.Right - 6, client.Bottom - 1);
  c.DrawText(Caption, zone, lignes | (rtl ? DT_RIGHT : DT_LEFT));
  if (AfficherFocus()) {
    const Integer requise = c.TextWidth(Caption) + OvCheckBox::LargeurMarque(EstRadio(), Caption.empty());
    TRect f = OvCheckBox::RectangleFocus(client.Right, client.Bottom, hauteurTexte, requise,
                                         !EstRadio() && Caption.empty());
    if (rtl) {
      f.Left = client.Right - std::min(requise, client.Right) + 5;
      f.Right = client.Right;
    }
    if (QPainter* p = c.Painter()) {
      p->setPen(QPen(Qt::black, 1, Qt::DotLine));
      p->setBrush(Qt::NoBrush);
      p->drawRect(QRect(f.Left, f.Top, f.Width() - 1, f.Height() - 1));
    }
  }
}

void TOvCustomCheckBox::Basculer() {
  if (!Enabled()) return;
  const QPointer<QWidget> garde(Widget());
  SetState(OvCheckBox::EtatSuivant(State(), AllowGrayed()));
  // OnClick may have freed the box.
  if (garde && TControle::DeWidget(garde) == this) Invalidate();
}

void TOvCustomCheckBox::Changement() {
  if (OnClick) OnClick(this);
}

void TOvCustomCheckBox::DessinerMarque(TCanvas& c, Integer y0, bool rtl) {
  const Integer R = Width();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Enabled() ? CouleurCadre() : CouleurInactif();
  c.FrameRect(rtl ? Rect(R - 12, y0, R - 1, y0 + 11) : Rect(1, y0, 12, y0 + 11));
  const TRect dedans = rtl ? Rect(R - 11, y0 + 1, R - 2, y0 + 10) : Rect(2, y0 + 1, 11, y0 + 10);
  if (SourisEnfoncee()) {
    c.Brush.Color = CouleurEnfonce();
    c.FillRect(dedans);
  } else if (Enabled()) {
    c.Brush.Color = CouleurFond();
    c.FillRect(dedans);
  }
  if (State() == TCheckBoxState::cbChecked) {
    c.Brush.Color = Enabled() ? CouleurCoche() : CouleurInactif();
    c.FillRect(rtl ? Rect(R - 10, y0 + 2, R - 3, y0 + 9) : Rect(3, y0 + 2, 10, y0 + 9));
  }
}

TColor TOvCustomCheckBox::CouleurTexteInactif(bool rtl) const { return rtl ? CouleurCadre() : CouleurInactif(); }

void TOvCustomCheckBox::Paint() {
  // A paint request arriving while painting is dropped.
  if (FDansPeinture) return;
  FDansPeinture = true;
  try {
    TOvCustomCBRB::Paint();
  } catch (...) {
    FDansPeinture = false;
    throw;
  }
  FDansPeinture = false;
}

void TOvCustomCheckBox::Resize() {
  AjusterTaille();
  TOvCustomCBRB::Resize();
}

}  // namespace ql
