#include "ui/lists/VCLListe.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "foundation/serialization/Formatter.h"
#include "ui/lists/Fantome.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/Curseurs.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace VCLListe {

TMouseButton Bouton(Qt::MouseButton b) {
  return b == Qt::RightButton ? TMouseButton::mbRight : b == Qt::MiddleButton ? TMouseButton::mbMiddle : TMouseButton::mbLeft;
}

TShiftState Etat(Qt::KeyboardModifiers m, Qt::MouseButtons boutons) {
  TShiftState s = Clavier::ShiftDepuisQt(static_cast<int>(m));
  if (boutons & Qt::LeftButton) s.Include(TShiftStateItem::ssLeft);
  if (boutons & Qt::RightButton) s.Include(TShiftStateItem::ssRight);
  if (boutons & Qt::MiddleButton) s.Include(TShiftStateItem::ssMiddle);
  return s;
}

// The cells' surface: client coordinates are its own.
class TSurface : public QWidget {
 public:
  TTymCustomAbstractList* Liste = nullptr;
  explicit TSurface(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!Liste) return;
    QPainter p(this);
    Liste->RecevoirPeinture(&p, PontQt::DepuisQRect(e->rect()));
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!Liste) return;
    const QPoint p = e->position().toPoint();
    TTymCustomAbstractList* l = Liste;
    // The press may end an entry whose handlers free the list (and this surface with it).
    const QPointer<TSurface> garde(this);
    const bool suite = l->MouseDown(Bouton(e->button()), Etat(e->modifiers(), e->buttons()), p.x(), p.y());
    if (!suite || !garde || Liste != l) return;
    if (l->OnMouseDown) l->OnMouseDown(l, Bouton(e->button()), Etat(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!Liste) return;
    const QPoint p = e->position().toPoint();
    TShiftState s = Etat(e->modifiers(), e->buttons());
    s.Include(TShiftStateItem::ssDouble);
    Liste->MouseDown(Bouton(e->button()), s, p.x(), p.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!Liste) return;
    const QPoint p = e->position().toPoint();
    Liste->DefinirSourisDansClient(rect().contains(p));
    Liste->MouseMove(Etat(e->modifiers(), e->buttons()), p.x(), p.y());
    if (Liste->OnMouseMove) Liste->OnMouseMove(Liste, Etat(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!Liste) return;
    const QPoint p = e->position().toPoint();
    Liste->MouseUp(Bouton(e->button()), Etat(e->modifiers(), e->buttons()), p.x(), p.y());
    if (Liste->OnMouseUp) Liste->OnMouseUp(Liste, Bouton(e->button()), Etat(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  void enterEvent(QEnterEvent*) override {
    if (!Liste) return;
    Liste->DefinirSourisDansClient(true);
    if (Liste->OnMouseEnter) Liste->OnMouseEnter(Liste);
  }
  void leaveEvent(QEvent*) override {
    if (!Liste) return;
    Liste->DefinirSourisDansClient(false);
    Liste->SourisSortie();
    if (Liste->OnMouseLeave) Liste->OnMouseLeave(Liste);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!Liste) return;
    Liste->RecevoirContexte(TPoint{e->pos().x(), e->pos().y()}, e->reason() == QContextMenuEvent::Keyboard);
  }
};

// The frame: border, surface and scroll bars; takes the keyboard.
class TCadreListe : public QWidget {
 public:
  TTymCustomAbstractList* Liste = nullptr;
  TSurface* Surface;
  QScrollBar* BarreH;
  QScrollBar* BarreV;
  bool Synchronisation = false;
  TCadreListe() : Surface(new TSurface(this)), BarreH(new QScrollBar(Qt::Horizontal, this)),
                  BarreV(new QScrollBar(Qt::Vertical, this)) {
    setFocusPolicy(Qt::StrongFocus);
    BarreH->hide();
    BarreV->hide();
    BarreH->setFocusPolicy(Qt::NoFocus);
    BarreV->setFocusPolicy(Qt::NoFocus);
    for (QScrollBar* b : {BarreH, BarreV}) {
      QObject::connect(b, &QAbstractSlider::actionTriggered, b, [this, b](int action) {
        if (!Liste || Synchronisation) return;
        Integer code = -1;
        switch (action) {
          case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
          case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
          case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
          case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
          case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
          case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
          case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
          default: break;
        }
        if (code < 0) return;
        const Integer position = b->sliderPosition();
        // The list sets the bar itself from its new top-left cell.
        QTimer::singleShot(0, b, [this, b, code, position] {
          if (Liste) Liste->MessageDefilement(b == BarreV, code, position);
        });
      });
    }
  }
  void Disposer() {
    if (!Liste) return;
    const Integer bord = Liste->BorderStyle() == TBorderStyle::bsSingle ? 2 : 0;
    const auto& barres = Liste->Barres();
    const Integer l = TControleurListe::LargeurBarreSysteme;
    const Integer w = width() - 2 * bord - (barres.Verticale ? l : 0);
    const Integer h = height() - 2 * bord - (barres.Horizontale ? l : 0);
    Surface->setGeometry(bord, bord, std::max(0, w), std::max(0, h));
    BarreV->setGeometry(bord + w, bord, l, std::max(0, h));
    BarreH->setGeometry(bord, bord + h, std::max(0, w), l);
    BarreV->setVisible(barres.Verticale);
    BarreH->setVisible(barres.Horizontale);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Liste || Liste->BorderStyle() != TBorderStyle::bsSingle) return;
    QPainter p(this);
    p.setPen(PontQt::VersQColor(clGray));
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.setPen(PontQt::VersQColor(clBlack));
    p.drawRect(1, 1, width() - 3, height() - 3);
  }
  void resizeEvent(QResizeEvent*) override {
    if (Liste) Liste->RecevoirTaille(width(), height());
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!Liste) return;
    Word cle = Clavier::ToucheDepuisQt(e->key());
    if (cle == VK_TAB) {
      QWidget::keyPressEvent(e);
      return;
    }
    if (cle != 0) Liste->KeyDown(cle, Clavier::ShiftDepuisQt(static_cast<int>(e->modifiers())));
    const QString texte = e->text();
    if (!texte.isEmpty()) {
      Char c = static_cast<Char>(texte.at(0).unicode());
      if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) c = static_cast<Char>(VK_RETURN);
      if (e->key() == Qt::Key_Backspace) c = static_cast<Char>(VK_BACK);
      Liste->KeyPress(c);
    }
  }
  void wheelEvent(QWheelEvent* e) override {
    if (!Liste) return;
    const int delta = e->angleDelta().y();
    if (delta == 0 || !Liste->Molette(delta < 0)) e->ignore();
  }
  void focusInEvent(QFocusEvent*) override {
    if (Liste) Liste->InvalidateRow(Liste->Row());
  }
  void focusOutEvent(QFocusEvent*) override {
    if (Liste) Liste->FocusPerdu();
  }
};

void Initialiser() { Formatter::TracerModule(u"Initialisation du module VCLListe."); }

}  // namespace VCLListe

struct TTymCustomAbstractList::TFenetre {
  VCLListe::TCadreListe* Cadre = nullptr;
  QTimer Minuterie;
};

TTymCustomAbstractList::TTymCustomAbstractList(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<VCLListe::TCadreListe>()), FFenetre(std::make_unique<TFenetre>()) {
  FFenetre->Cadre = static_cast<VCLListe::TCadreListe*>(Widget());
  FFenetre->Cadre->Liste = this;
  FFenetre->Cadre->Surface->Liste = this;
  FFenetre->Minuterie.setSingleShot(true);
  QObject::connect(&FFenetre->Minuterie, &QTimer::timeout, [this] { MinuterieEcoulee(); });
  DefinirEmetteur(this);
  // The nearest owner that is a form or a frame.
  for (TComposant* o = AOwner; o; o = o->Owner())
    if (dynamic_cast<TFiche*>(o) || dynamic_cast<TCadre*>(o)) {
      FFicheProprietaire = o;
      break;
    }
  SetBounds(0, 0, DefaultColWidth() * ColCount(), DefaultRowHeight() * RowCount());
  RecevoirTaille(Width(), Height());
}

TTymCustomAbstractList::~TTymCustomAbstractList() {
  FFenetre->Minuterie.stop();
  if (FFenetreFantome) LibererFantome(FFenetreFantome);
  FFenetre->Cadre->Liste = nullptr;
  FFenetre->Cadre->Surface->Liste = nullptr;
}

QWidget* TTymCustomAbstractList::Surface() const { return FFenetre->Cadre->Surface; }

void TTymCustomAbstractList::RecevoirTaille(Integer ALargeur, Integer AHauteur) {
  DefinirTaille(ALargeur, AHauteur);
  FFenetre->Cadre->Disposer();
}

void TTymCustomAbstractList::RecevoirPeinture(QPainter* APainter, const TRect& AZone) {
  TCanvas c(APainter);
  c.Font = Font();
  CouleurPolice = Font().Color;
  Peindre(c, AZone);
  // The provisional line of a column sizing or a row or column drag (drawn over the cells).
  const Integer ligne = PositionLigneProvisoire();
  if (ligne >= 0 && APainter) {
    const bool lignes = EtatGrille() == TEtatGrille::gsRowMoving;
    QPen stylo(Qt::black);
    stylo.setStyle(Qt::DotLine);
    stylo.setWidth(EtatGrille() == TEtatGrille::gsColSizing ? 1 : 5);
    APainter->setPen(stylo);
    if (lignes)
      APainter->drawLine(0, ligne, ClientWidth(), ligne);
    else
      APainter->drawLine(ligne, 0, ligne, ClientHeight());
  }
}

void TTymCustomAbstractList::RecevoirContexte(TPoint AClient, bool AClavier) {
  if (OnContextPopup && OnContextPopup(this, AClient)) return;
  if (!PopupMenu) return;
  if (AClavier) {
    const TPoint e = VersEcran(TPoint{0, 0});
    PopupMenu->PopupComponent = this;
    PopupMenu->Popup(e.X, e.Y);
    return;
  }
  if (!MenuContextuelPermis(AClient.X, AClient.Y)) return;
  const TPoint e = VersEcran(AClient);
  PopupMenu->PopupComponent = this;
  PopupMenu->Popup(e.X, e.Y);
}

TRect TTymCustomAbstractList::CellRectEcran(Integer ACol, Integer ARow) const {
  const TRect r = CellRect(ACol, ARow);
  if (r.EstVide()) return r;
  const TPoint p = VersEcran(TPoint{r.Left, r.Top});
  return Bounds(p.X, p.Y, r.Width(), r.Height());
}

void TTymCustomAbstractList::MouseToCell(Integer X, Integer Y, Integer& ACol, Integer& ARow) const {
  const TListCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

void TTymCustomAbstractList::InvalidateRow(Integer ARow) { InvaliderLigne(ARow); }

void TTymCustomAbstractList::InvalidateCol(Integer ACol) {
  const Integer x = XColonne(ACol);
  if (x >= 0) InvaliderRect(Rect(x, 0, x + GetColWidths(ACol), ClientHeight()));
}

void TTymCustomAbstractList::InvaliderRect(const TRect& ARect) { Surface()->update(PontQt::VersQRect(ARect)); }

void TTymCustomAbstractList::InvaliderTout() { Surface()->update(); }

void TTymCustomAbstractList::DefilerPixels(Integer dx, Integer dy, const TRect& AZone) {
  // The data area moves by the exact distance; the bands that follow it are painted again.
  Surface()->scroll(dx, dy, PontQt::VersQRect(AZone));
  if (dx != 0) Surface()->update(QRect(AZone.Left, 0, AZone.Width(), AZone.Top));
  if (dy != 0) Surface()->update(QRect(0, AZone.Top, AZone.Left, AZone.Height()));
  if (dy != 0) Surface()->update(QRect(AZone.Right, AZone.Top, std::max(0, ClientWidth() - AZone.Right + 1), AZone.Height()));
}

void TTymCustomAbstractList::MettreAJourFenetre() {}

bool TTymCustomAbstractList::PeutPrendreFocus() const { return Widget()->isEnabled() && Widget()->isVisible(); }

void TTymCustomAbstractList::PrendreFocus() { Widget()->setFocus(Qt::MouseFocusReason); }

bool TTymCustomAbstractList::FocusSurListe() const {
  const QWidget* f = Widget()->window()->focusWidget();
  return !f || f == Widget() || Widget()->isAncestorOf(f);
}

void TTymCustomAbstractList::LibererCapture() {
  if (QWidget::mouseGrabber() == Surface()) Surface()->releaseMouse();
}

void TTymCustomAbstractList::CapturerSouris() {
  if (Surface()->isVisible()) Surface()->grabMouse();
}

void TTymCustomAbstractList::ArmerMinuterie(Integer AMs) {
  TControleurListe::ArmerMinuterie(AMs);
  FFenetre->Minuterie.start(AMs);
}

void TTymCustomAbstractList::ArreterMinuterie() {
  TControleurListe::ArreterMinuterie();
  FFenetre->Minuterie.stop();
}

TPoint TTymCustomAbstractList::VersEcran(TPoint P) const {
  const QPoint g = Surface()->mapToGlobal(QPoint(P.X, P.Y));
  return TPoint{g.x(), g.y()};
}

void TTymCustomAbstractList::FantomeChange() {
  const TEtatFantome& e = Fantome();
  if (!e.Existe) {
    if (FFenetreFantome) LibererFantome(FFenetreFantome);
    return;
  }
  if (!FFenetreFantome) {
    FFenetreFantome = Construire<TFantome>(nullptr);
    FFenetreFantome->Police = Font();
    if (e.TitreAvecPointe) {
      FFenetreFantome->AvecPointe = true;
      FFenetreFantome->Arrondi = ModeSkinne;
      FFenetreFantome->AncreEnBas = true;
      FFenetreFantome->Police.Name = u"Arial";
      FFenetreFantome->Police.Style = TFontStyles();
    }
    FFenetreFantome->SetBounds(e.Position.X, e.Position.Y, e.Largeur, e.Hauteur);
  }
  FFenetreFantome->Caption = e.Chaine;
  FFenetreFantome->Color = e.Fond;
  FFenetreFantome->Police.Color = e.Texte;
  if (e.TitreAvecPointe && ModeSkinne)
    PlacerFantome(FFenetreFantome, e.Position, true);
  else
    FFenetreFantome->SetBounds(e.Position.X, e.Position.Y, FFenetreFantome->Width(), FFenetreFantome->Height());
  if (e.Visible) {
    FFenetreFantome->BringToFront();
    FFenetreFantome->Show();
  } else {
    FFenetreFantome->Hide();
  }
  FFenetreFantome->Widget()->update();
}

void TTymCustomAbstractList::SuspendreBulles() {
  if (FBullesSuspendues) return;
  FBullesSuspendues = true;
  FHintSauve = Hint();
  SetHint(u"");
}

void TTymCustomAbstractList::RestaurerBulles() {
  if (!FBullesSuspendues) return;
  FBullesSuspendues = false;
  SetHint(FHintSauve);
}

void TTymCustomAbstractList::DefinirCurseur(Integer ACurseur) { Surface()->setCursor(Curseurs::Curseur(ACurseur)); }

void TTymCustomAbstractList::BarresChangees() {
  if (!FFenetre) return;
  VCLListe::TCadreListe* c = FFenetre->Cadre;
  const auto& b = Barres();
  c->Synchronisation = true;
  c->BarreV->setRange(0, b.MaxV);
  c->BarreV->setPageStep(b.MaxV > 0 ? std::max(1, 32767 / 10) : 0);
  c->BarreV->setValue(b.PosV);
  c->BarreH->setRange(0, b.MaxH);
  c->BarreH->setValue(b.PosH);
  c->Synchronisation = false;
  if (c->BarreV->isVisibleTo(c) != b.Verticale || c->BarreH->isVisibleTo(c) != b.Horizontale) c->Disposer();
}

void TTymCustomAbstractList::PreparerCelluleEdition(const TRect& ARect) {
  // The cell shows white under the entry field.
  Surface()->repaint(PontQt::VersQRect(ARect));
}

Integer TTymCustomAbstractList::LargeurZero() const {
  TCanvas c(nullptr);
  c.Font = Font();
  return c.TextWidth(u"0");
}

// ---- the grid-style list ----

void TTymDrawAbstractList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(this);
}

void TTymDrawAbstractList::PreTopLeftChanged(TListCoord AAncien, TListCoord ANouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AAncien, ANouveau);
}

void TTymDrawAbstractList::RowMoved(Integer AFrom, Integer ATo) {
  if (OnRowMoved) OnRowMoved(this, AFrom, ATo);
}

void TTymDrawAbstractList::DrawCell(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) {
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TTymDrawAbstractList::SelectCell(Integer ACol, Integer ARow) {
  bool peut = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, peut);
  return peut;
}

void TTymDrawAbstractList::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TTymDrawAbstractList::ColumnMoved(Integer AFrom, Integer ATo) {
  if (OnColumnMoved) OnColumnMoved(this, AFrom, ATo);
}

}  // namespace ql
