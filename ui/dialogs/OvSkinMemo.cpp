#include "ui/dialogs/OvSkinMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>

#include "ui/controls/OvSkinMenu.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvSkinMemo {
TParametresBarre ParametresBarre(bool AMemoVisible, Integer AHauteurClient, Integer AHauteurLigne,
                                 Integer ANombre, Integer APremiere) {
  if (!AMemoVisible) return {};
  const Integer v = AHauteurLigne > 0 ? AHauteurClient / AHauteurLigne : 1;
  if (v < ANombre) return {true, 0, ANombre, v + 1, APremiere};
  return {};
}
}  // namespace OvSkinMemo

namespace OvSkinMemoDetail {
// The memo's editor: its outline drawn after its own painting, the wheel by lines, the
// program's context menu.
class TEditeurMemo : public QPlainTextEdit {
 public:
  TOvSkinMemo* Memo = nullptr;
  using QPlainTextEdit::setViewportMargins;

 protected:
  bool event(QEvent* e) override {
    const bool r = QPlainTextEdit::event(e);
    if (e->type() == QEvent::Paint && Memo) Memo->DessinerContour();
    return r;
  }
  void wheelEvent(QWheelEvent* e) override {
    if (Memo) Memo->Molette(e->angleDelta().y());
    e->accept();
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!Memo) return;
    if (e->reason() == QContextMenuEvent::Keyboard) Memo->MenuContextuel(-1, -1);
    else Memo->MenuContextuel(e->globalPos().x(), e->globalPos().y());
  }
  void resizeEvent(QResizeEvent* e) override {
    QPlainTextEdit::resizeEvent(e);
    if (Memo) Memo->Redimensionner();
  }
};
TEditeurMemo* Editeur(const TOvSkinMemo* m) { return static_cast<TEditeurMemo*>(m->Widget()); }
}  // namespace OvSkinMemoDetail

TOvSkinMemo::TOvSkinMemo(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<OvSkinMemoDetail::TEditeurMemo>()), TSkinnableParLien(this),
      TArrondissableParObjet(this) {
  auto* e = OvSkinMemoDetail::Editeur(this);
  e->Memo = this;
  e->setFrameShape(QFrame::NoFrame);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setViewportMargins(1, 1, 1, 1);
  IArrondissable& a = *this;
  a.SetRayonCourbure(2);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                    TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetBordure(true);
  a.SetLargeurBordure(1);
  const TColor moyen = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1;
  a.GetCouleurBordure()->SetCouleurActive(moyen);
  a.GetCouleurBordure()->SetCouleurInactive(moyen);
  a.SetMAJRegion(true);
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] {
    MettreAJourBarre();
    Widget()->update();
  });
  QObject::connect(e->verticalScrollBar(), &QScrollBar::valueChanged, e, [this](int) { MettreAJourBarre(); });
  SetBounds(0, 0, 185, 89);
}

TOvSkinMemo::~TOvSkinMemo() {
  if (auto* e = OvSkinMemoDetail::Editeur(this)) {
    e->Memo = nullptr;
    QObject::disconnect(e, nullptr, nullptr, nullptr);
    QObject::disconnect(e->verticalScrollBar(), nullptr, nullptr, nullptr);
  }
  // The bar may already be gone (its form frees it first): leave it alone; its change handler
  // sees that the memo is gone.
  *FVivant = false;
}

void TOvSkinMemo::SetVScrollBar(TOvbsSkinScrollBar* ABarre) {
  FBarre = ABarre;
  if (!FBarre) return;
  // The bar belongs to the form and may go first: forget it then, so that the memo never
  // reaches a freed bar (the connection ends with the memo's own window).
  QObject::connect(FBarre->Widget(), &QObject::destroyed, Widget(), [this, b = ABarre] {
    if (FBarre == b) FBarre = nullptr;
  });
  FBarre->SetMin(0);
  FBarre->SetMax(0);
  FBarre->SetPosition(0);
  FBarre->OnChange = [this, vivant = FVivant](TObject*) {
    if (!*vivant || FDansMiseAJour || !FBarre) return;
    OvSkinMemoDetail::Editeur(this)->verticalScrollBar()->setValue(FBarre->Position());
    Invalidate();
  };
  MettreAJourBarre();
}

String TOvSkinMemo::Text() const { return PontQt::DepuisQString(OvSkinMemoDetail::Editeur(this)->toPlainText()); }
void TOvSkinMemo::SetText(StringView ATexte) {
  OvSkinMemoDetail::Editeur(this)->setPlainText(PontQt::VersQString(ATexte));
}
void TOvSkinMemo::Clear() { OvSkinMemoDetail::Editeur(this)->clear(); }
bool TOvSkinMemo::ReadOnly() const { return OvSkinMemoDetail::Editeur(this)->isReadOnly(); }
void TOvSkinMemo::SetReadOnly(bool AValeur) { OvSkinMemoDetail::Editeur(this)->setReadOnly(AValeur); }

Integer TOvSkinMemo::LineCount() const {
  // Lines as laid out (a wrapped paragraph counts its lines).
  const QTextDocument* d = OvSkinMemoDetail::Editeur(this)->document();
  Integer n = 0;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    n += b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineCount() : 1;
  return n;
}

Integer TOvSkinMemo::PremiereLigneVisible() const {
  return OvSkinMemoDetail::Editeur(this)->verticalScrollBar()->value();
}

void TOvSkinMemo::Molette(Integer ADelta) {
  QScrollBar* b = OvSkinMemoDetail::Editeur(this)->verticalScrollBar();
  b->setValue(b->value() + (ADelta <= 0 ? 1 : -1));
}

void TOvSkinMemo::MettreAJourBarre() {
  if (!FBarre || FDansMiseAJour) return;
  FDansMiseAJour = true;
  auto* e = OvSkinMemoDetail::Editeur(this);
  const QFontMetrics m(e->font());
  const auto p = OvSkinMemo::ParametresBarre(e->isVisible() || !e->isHidden(), e->viewport()->height(),
                                             m.boundingRect(QStringLiteral("Wq")).height(), LineCount(),
                                             PremiereLigneVisible());
  FBarre->SetMin(p.Min);
  FBarre->SetMax(p.Max);
  FBarre->SetPageSize(p.Page);
  FBarre->SetPosition(p.Position);
  FBarre->SetVisible(p.Visible);
  FDansMiseAJour = false;
}

void TOvSkinMemo::Redimensionner() {
  SetMAJRegion(true);
  MettreAJourBarre();
  if (Parent()) Widget()->update();
}

void TOvSkinMemo::DessinerContour() {
  LienSkin().InitSiNecessaire();
  QPainter p(Widget());
  TCanvas c(&p);
  AppliquerArrondis(true, &c, FRegion, Rect(0, 0, Width(), Height()), true);
}

void TOvSkinMemo::MenuContextuel(Integer X, Integer Y) {
  if (X < 0 || Y < 0) {
    const TPoint centre = ClientToScreen({Width() / 2, Height() / 2});
    X = centre.X;
    Y = centre.Y;
  }
  if (PopupMenu) {
    PopupMenu->PopupComponent = this;
    PopupMenu->Popup(X, Y);
    return;
  }
  auto* e = OvSkinMemoDetail::Editeur(this);
  FMenu = Possede<TOvSkinPopupMenu>(Construire<TOvSkinPopupMenu>(this));
  FMenu->PopupComponent = this;
  const QTextCursor curseur = e->textCursor();
  OvbsSkinCtrls::TEtatEdition etat;
  etat.PeutAnnuler = e->document()->isUndoAvailable();
  etat.Selection = curseur.hasSelection();
  etat.LectureSeule = e->isReadOnly();
  etat.TextePressePapiers = QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
  etat.ToutSelectionne = curseur.selectedText().replace(QChar(0x2029), QLatin1Char('\n')) == e->toPlainText();
  etat.Annuler = [e] { e->undo(); };
  etat.Couper = [e] { e->cut(); };
  etat.Copier = [e] { e->copy(); };
  etat.Coller = [e] { e->paste(); };
  etat.Supprimer = [e] { e->textCursor().removeSelectedText(); };
  etat.SelectionnerTout = [e] { e->selectAll(); };
  OvbsSkinCtrls::RemplirMenuEdition(*FMenu, etat);
  if (OnPopup) {
    const auto vivant = FVivant;
    OnPopup(FMenu.get());
    // The handler may free the memo (its menu with it).
    if (!*vivant) return;
  }
  FMenu->Popup(X, Y);
}

}  // namespace ql
