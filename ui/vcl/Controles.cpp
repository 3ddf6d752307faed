#include "ui/vcl/Controles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "platform/rtl/ConversionInterface.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Curseurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace Controles {
// The property through which a widget names the control that owns it.
constexpr const char* ProprieteControle = "ql_controle";
// The widgets inside their own operations that call handlers, once per operation running (see
// AppelDansOperationDuWidget); only compared, never followed.
std::vector<const QWidget*>& WidgetsOccupes() {
  static std::vector<const QWidget*> widgets;
  return widgets;
}
bool Occupe(const QWidget* w) {
  const auto& o = WidgetsOccupes();
  return std::find(o.begin(), o.end(), w) != o.end();
}
// A widget Qt is still working on: hidden and out of its window now, freed from the loop.
void LibererDepuisLaBoucle(QWidget* w) {
  w->hide();
  w->setParent(nullptr);
  w->deleteLater();
}
}  // namespace Controles

// --- TComposant ---

TComposant::TComposant(TComposant* AOwner) {
  if (AOwner) AOwner->Inserer(this);
}

TComposant::~TComposant() {
  // Last created first, as the class library frees a component's components.
  while (!FComposants.empty()) {
    TComposant* c = FComposants.back();
    FComposants.pop_back();
    c->FOwner = nullptr;
    TObject::Free(c);
  }
  if (FOwner) FOwner->Retirer(this);
}

void TComposant::SetName(const String& ANom) { FName = ANom; }

TComposant* TComposant::FindComponent(StringView ANom) const {
  for (TComposant* c : FComposants)
    if (c->FName == ANom) return c;
  return nullptr;
}

void TComposant::ChangerProprietaire(TComposant* ANouveau) {
  if (FOwner) FOwner->Retirer(this);
  if (ANouveau) ANouveau->Inserer(this);
}

void TComposant::Inserer(TComposant* c) {
  FComposants.push_back(c);
  c->FOwner = this;
}

void TComposant::Retirer(TComposant* c) {
  const auto it = std::find(FComposants.begin(), FComposants.end(), c);
  if (it != FComposants.end()) FComposants.erase(it);
  c->FOwner = nullptr;
}

// --- TControle ---

namespace Controles {

// What a control keeps of its alignment and anchors.
struct TEtatAlignement {
  TAlign Align = TAlign::alNone;
  TAnchors Anchors = Alignement::AncragesParDefaut;
  TRect Reference;
  TSize TailleParentReference;
  // The place the last placing gave (or the reference): a different place was given by hand.
  TRect DernierePlace;
  TSize TailleParentConnue;
  bool Participe() const { return Align != TAlign::alNone || Anchors != Alignement::AncragesParDefaut; }
};

TSize TailleClient(const QWidget* w) {
  const QRect r = w->contentsRect();
  return {r.width(), r.height()};
}

// The parents whose children are being placed: the moves made there start no other placing.
std::vector<const QWidget*>& ParentsEnAlignement() {
  static std::vector<const QWidget*> parents;
  return parents;
}

// Places the children again when their parent's size or margins change, and a parent's children
// when one of its aligned controls is shown, hidden, moved or resized.
class TFiltreAlignement : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    const QEvent::Type t = e->type();
    // A child freed or moved to another parent leaves its place to the others.
    if (t == QEvent::Resize || t == QEvent::ContentsRectChange || t == QEvent::ChildRemoved)
      TControle::AlignerEnfants(w);
    if (t == QEvent::Resize || t == QEvent::Move || t == QEvent::ShowToParent || t == QEvent::HideToParent) {
      const TControle* c = TControle::DeWidget(w);
      if (c && c->Align() != TAlign::alNone && w->parentWidget()) TControle::AlignerEnfants(w->parentWidget(), c);
    }
    return false;
  }
};

// One filter for the process, owned by the application object.
TFiltreAlignement* FiltreAlignement() {
  static QPointer<TFiltreAlignement> filtre;
  if (!filtre && QCoreApplication::instance()) filtre = new TFiltreAlignement(QCoreApplication::instance());
  return filtre.data();
}

}  // namespace Controles

struct TControle::TEtat {
  QPointer<QWidget> Widget;
  Controles::TEtatAlignement Alignement;
};

TControle::TControle(TComposant* AOwner) : TControle(AOwner, std::make_unique<QWidget>()) {}

TControle::TControle(TComposant* AOwner, std::unique_ptr<QWidget> AWidget)
    : TComposant(AOwner), FEtat(std::make_unique<TEtat>()) {
  AWidget->setProperty(Controles::ProprieteControle,
                       QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  FEtat->Widget = AWidget.release();
}

TControle::~TControle() {
  FLienAction = nullptr;
  LibererWidget();
}

TBasicAction* TControle::Action() const { return FLienAction ? FLienAction->Action() : nullptr; }
TControlActionLink* TControle::ActionLink() const { return FLienAction.get(); }

Possede<TControlActionLink> TControle::CreerLienAction() {
  return Possede<TControlActionLink>(Construire<TControlActionLink>(this));
}

void TControle::SetAction(TBasicAction* AAction) {
  if (!AAction) {
    FLienAction = nullptr;
    return;
  }
  if (!FLienAction) FLienAction = CreerLienAction();
  FLienAction->SetAction(AAction);
  ActionChange(AAction, false);
}

void TControle::ActionChange(TBasicAction* AAction, bool ACheckDefaults) {
  const auto* a = dynamic_cast<const TCustomAction*>(AAction);
  if (!a) return;
  if (!ACheckDefaults || TexteAction().empty() || TexteAction() == Name()) SetTexteAction(a->Caption());
  if (!ACheckDefaults || Enabled()) SetEnabled(a->Enabled());
  if (!ACheckDefaults || Hint().empty()) SetHint(a->Hint());
  // A window's visibility is its showing: it stays the program's.
  if ((!ACheckDefaults || Visible()) && Widget() && !Widget()->isWindow() && Visible() != a->Visible())
    SetVisible(a->Visible());
}

void TControle::InitiateAction() {
  if (FLienAction) FLienAction->Update();
}

QWidget* TControle::Widget() const { return FEtat->Widget.data(); }

TControle* TControle::DeWidget(const QWidget* AWidget) {
  if (!AWidget) return nullptr;
  const QVariant v = AWidget->property(Controles::ProprieteControle);
  return v.isValid() ? reinterpret_cast<TControle*>(v.value<quintptr>()) : nullptr;
}

void TControle::LibererWidget() {
  QWidget* w = FEtat->Widget.data();
  if (!w) return;
  // Controls docked here that this control does not own go back to their owners, undocked.
  const auto descendants = w->findChildren<QWidget*>();
  for (QWidget* d : descendants) {
    TControle* c = DeWidget(d);
    if (!c || c == this) continue;
    bool possede = false;
    for (const TComposant* o = c->Owner(); o; o = o->Owner())
      if (o == this) { possede = true; break; }
    if (!possede && d->parentWidget() && d->parentWidget()->isAncestorOf(d)) {
      d->hide();
      d->setParent(nullptr);
      c->FParent = nullptr;
    }
  }
  // Owned controls' widgets go with this one; they must not claim it afterwards.
  w->setProperty(Controles::ProprieteControle, QVariant());
  FEtat->Widget = nullptr;
  if (Controles::Occupe(w)) {
    Controles::LibererDepuisLaBoucle(w);
    return;
  }
  if (!Controles::WidgetsOccupes().empty())
    for (QWidget* d : w->findChildren<QWidget*>())
      if (Controles::Occupe(d)) Controles::LibererDepuisLaBoucle(d);
  delete w;
}

bool TControle::AppelDansOperationDuWidget(QWidget* AWidget, const std::function<void()>& AAppel) {
  if (!AWidget) {
    AAppel();
    return false;
  }
  const QPointer<QWidget> garde(AWidget);
  const TControle* avant = DeWidget(AWidget);
  auto& occupes = Controles::WidgetsOccupes();
  occupes.push_back(AWidget);
  struct TFin {
    std::vector<const QWidget*>& Occupes;
    const QWidget* Widget;
    ~TFin() { Occupes.erase(std::find(Occupes.begin(), Occupes.end(), Widget)); }
  } fin{occupes, AWidget};
  AAppel();
  return garde && DeWidget(garde) == avant;
}

void TControle::SetParent(TControle* AParent) {
  FParent = AParent;
  SetParentWidget(AParent ? AParent->Widget() : nullptr);
}

// --- alignment ---

TAlign TControle::Align() const { return FEtat->Alignement.Align; }
TAnchors TControle::Anchors() const { return FEtat->Alignement.Anchors; }

void TControle::SetAlign(TAlign AValeur) {
  if (FEtat->Alignement.Align == AValeur) return;
  FEtat->Alignement.Align = AValeur;
  ReferencerAncrage();
  SuivreAlignement();
}

void TControle::SetAnchors(TAnchors AValeur) {
  FEtat->Alignement.Anchors = AValeur;
  ReferencerAncrage();
  SuivreAlignement();
}

void TControle::Realign() { AlignerEnfants(Widget()); }

void TControle::ReferencerAncrage() {
  Controles::TEtatAlignement& a = FEtat->Alignement;
  const QWidget* w = Widget();
  if (!w) return;
  a.Reference = PontQt::DepuisQRect(w->geometry());
  a.DernierePlace = a.Reference;
  a.TailleParentReference = w->parentWidget() ? Controles::TailleClient(w->parentWidget()) : TSize{};
  a.TailleParentConnue = a.TailleParentReference;
}

void TControle::SuivreAlignement() {
  QWidget* w = Widget();
  if (!w || !FEtat->Alignement.Participe()) return;
  if (auto* f = Controles::FiltreAlignement()) {
    w->installEventFilter(f);
    if (w->parentWidget()) w->parentWidget()->installEventFilter(f);
  }
  if (w->parentWidget()) AlignerEnfants(w->parentWidget(), this);
}

void TControle::AlignerEnfants(QWidget* AParent, const TControle* AControle) {
  if (!AParent) return;
  auto& enCours = Controles::ParentsEnAlignement();
  if (std::find(enCours.begin(), enCours.end(), AParent) != enCours.end()) return;
  std::vector<TControle*> controles;
  for (QObject* o : AParent->children())
    if (o->isWidgetType())
      if (TControle* c = DeWidget(static_cast<QWidget*>(o)); c && c->Widget() && c->FEtat->Alignement.Participe())
        controles.push_back(c);
  if (controles.empty()) return;
  const TSize taille = Controles::TailleClient(AParent);
  std::vector<Alignement::TElement> elements;
  elements.reserve(controles.size());
  Integer indiceControle = -1;
  for (TControle* c : controles) {
    Controles::TEtatAlignement& a = c->FEtat->Alignement;
    const QWidget* w = c->Widget();
    Alignement::TElement e;
    e.Align = a.Align;
    e.Anchors = a.Anchors;
    e.Visible = !w->isHidden();
    e.Bounds = PontQt::DepuisQRect(w->geometry());
    // Placed by hand since the last placing: that place, at the parent's size then, is the
    // anchors' new reference.
    if (e.Bounds != a.DernierePlace) {
      a.Reference = e.Bounds;
      a.TailleParentReference = a.TailleParentConnue;
    }
    // A reference taken before the parent had a size: its first size is the reference.
    if (a.TailleParentReference.cx <= 0 || a.TailleParentReference.cy <= 0) {
      a.Reference = e.Bounds;
      a.TailleParentReference = taille;
    }
    e.Reference = a.Reference;
    e.TailleParentReference = a.TailleParentReference;
    if (c == AControle) indiceControle = Integer(elements.size());
    elements.push_back(e);
  }
  enCours.push_back(AParent);
  struct TFin {
    std::vector<const QWidget*>& Liste;
    ~TFin() { Liste.pop_back(); }
  } fin{enCours};
  Alignement::Aligner(PontQt::DepuisQRect(AParent->contentsRect()), taille, elements, indiceControle);
  for (std::size_t i = 0; i < controles.size(); ++i) {
    TControle* c = controles[i];
    QWidget* w = c->Widget();
    if (!w) continue;
    const TRect& r = elements[i].Bounds;
    Controles::TEtatAlignement& a = c->FEtat->Alignement;
    a.DernierePlace = r;
    a.TailleParentConnue = taille;
    if (PontQt::DepuisQRect(w->geometry()) == r) continue;
    w->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    // A widget not shown gets its resize event only when shown: its children are placed now.
    if (!w->isVisible()) AlignerEnfants(w);
  }
}

void TControle::SetParentWidget(QWidget* AHote) {
  QWidget* w = Widget();
  if (!w) return;
  const bool visible = !w->isHidden();
  w->setParent(AHote);
  if (!AHote) FParent = nullptr;
  // Qt hides a widget whose parent changes; keep what the control asked for.
  if (visible) w->show();
  if (FEtat->Alignement.Participe()) {
    ReferencerAncrage();
    SuivreAlignement();
  }
}

HRESULT TControle::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  void* p = detail::ConvertirInterface(static_cast<IInterface*>(this), iid);
  if (!p) return E_NOINTERFACE;
  *obj = p;
  return S_OK;
}

std::vector<TControle*> TControle::Controls() const {
  std::vector<TControle*> enfants;
  if (const QWidget* w = Widget())
    for (QObject* o : w->children())
      if (auto* e = qobject_cast<QWidget*>(o))
        if (TControle* c = DeWidget(e)) enfants.push_back(c);
  return enfants;
}

void TControle::SetFont(const TFont& APolice) {
  FFont = APolice;
  if (QWidget* w = Widget()) w->setFont(PontQt::VersQFont(APolice));
}

String TControle::Hint() const { return Widget() ? PontQt::DepuisQString(Widget()->toolTip()) : String(); }
void TControle::SetHint(StringView AHint) {
  if (Widget()) Widget()->setToolTip(PontQt::VersQString(AHint));
}

TPoint TControle::ClientToScreen(TPoint APoint) const {
  if (!Widget()) return APoint;
  const QPoint p = Widget()->mapToGlobal(QPoint(APoint.X, APoint.Y));
  return {p.x(), p.y()};
}

void TControle::SetName(const String& ANom) {
  TComposant::SetName(ANom);
  if (QWidget* w = Widget()) w->setObjectName(PontQt::VersQString(ANom));
}

bool TControle::Visible() const { return Widget() && !Widget()->isHidden(); }
void TControle::SetVisible(bool AValeur) {
  if (Widget()) Widget()->setVisible(AValeur);
}
// The control's own setting, as the class library keeps it: a control inside a disabled one
// keeps its own value.
bool TControle::Enabled() const {
  return Widget() && !Widget()->testAttribute(Qt::WA_ForceDisabled);
}
void TControle::SetEnabled(bool AValeur) {
  if (Widget()) Widget()->setEnabled(AValeur);
}
TRect TControle::BoundsRect() const {
  return Widget() ? PontQt::DepuisQRect(Widget()->geometry()) : TRect{};
}
void TControle::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  QWidget* w = Widget();
  if (!w) return;
  w->setGeometry(ALeft, ATop, AWidth, AHeight);
  if (FEtat->Alignement.Participe()) {
    if (FEtat->Alignement.Align == TAlign::alNone)
      ReferencerAncrage();
    else
      AlignerEnfants(w->parentWidget(), this);
  }
  // Not shown: no resize event comes before it is, its children are placed now.
  if (!w->isVisible()) AlignerEnfants(w);
}
void TControle::SetCursor(Integer ACurseur) {
  if (Widget()) Widget()->setCursor(Curseurs::Curseur(ACurseur));
}
void TControle::Invalidate() {
  if (Widget()) Widget()->update();
}

// --- TFiche ---

namespace Controles {
std::vector<TFiche*>& FichesExistantes() {
  static std::vector<TFiche*> fiches;
  return fiches;
}

// The window of a form: asks the form before closing.
class TDialogueFiche : public QDialog {
 public:
  explicit TDialogueFiche(TFiche* fiche) : FFiche(fiche) {}
  TFiche* FFiche;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (TFiche* f = FFiche; f && f->OnCloseQuery) {
      bool accepte = true;
      // The handler may free the form: Qt goes on closing this window, which goes from the loop.
      TControle::AppelDansOperationDuWidget(this, [f, &accepte] { accepte = f->OnCloseQuery(f); });
      if (!accepte) {
        e->ignore();
        return;
      }
    }
    QDialog::closeEvent(e);
  }
};
}  // namespace Controles

TFiche::TFiche(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<Controles::TDialogueFiche>(nullptr)) {
  static_cast<Controles::TDialogueFiche*>(Widget())->FFiche = this;
  Controles::FichesExistantes().push_back(this);
}

TFiche::~TFiche() {
  auto& fiches = Controles::FichesExistantes();
  fiches.erase(std::remove(fiches.begin(), fiches.end(), this), fiches.end());
  if (auto* d = dynamic_cast<Controles::TDialogueFiche*>(Dialogue())) d->FFiche = nullptr;
}

std::vector<TFiche*> TFiche::Fiches() { return Controles::FichesExistantes(); }

QDialog* TFiche::Dialogue() const { return static_cast<QDialog*>(Widget()); }

String TFiche::Caption() const {
  return Dialogue() ? PontQt::DepuisQString(Dialogue()->windowTitle()) : String();
}
void TFiche::SetCaption(StringView ATexte) {
  if (Dialogue()) Dialogue()->setWindowTitle(PontQt::VersQString(ATexte));
}
namespace Controles {
namespace {
QPointer<QWidget>& DerniereReference() {
  static QPointer<QWidget> derniere;
  return derniere;
}
}  // namespace

QWidget* FenetreDeReference(const QWidget* AExclue) {
  auto convient = [AExclue](QWidget* w) {
    return w && w != AExclue && w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup &&
           w->windowType() != Qt::ToolTip;
  };
  if (QWidget* active = QApplication::activeWindow(); convient(active)) return active;
  if (const TApplication* a = ApplicationVcl::Application())
    if (const TFiche* principale = a->MainForm(); principale && convient(principale->Dialogue()))
      return principale->Dialogue();
  const auto& fiches = FichesExistantes();
  for (auto it = fiches.rbegin(); it != fiches.rend(); ++it)
    if (convient((*it)->Dialogue())) return (*it)->Dialogue();
  // No window active (a box just closed and the window system has not given the activation
  // back yet): the window the last one belonged to.
  if (QWidget* derniere = DerniereReference(); convient(derniere)) return derniere;
  return nullptr;
}

void PlacerSurFenetre(QWidget* AFenetre, QWidget* AReference) {
  if (!AFenetre || !AReference || AFenetre == AReference) return;
  DerniereReference() = AReference;
  AFenetre->winId();
  if (QWindow* w = AFenetre->windowHandle()) w->setTransientParent(AReference->windowHandle());
  const QRect ref = AReference->frameGeometry();
  const QSize taille = AFenetre->frameGeometry().size();
  QPoint coin = ref.center() - QPoint(taille.width() / 2, taille.height() / 2);
  // The whole window stays on the reference's screen.
  if (const QScreen* ecran = AReference->screen()) {
    const QRect zone = ecran->availableGeometry();
    coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() + 1 - taille.width())));
    coin.setY(std::max(zone.top(), std::min(coin.y(), zone.bottom() + 1 - taille.height())));
  }
  AFenetre->move(coin);
}
}  // namespace Controles

void TFiche::Show() {
  if (!Dialogue()) return;
  if (CentrerSurFenetre && !Dialogue()->isVisible())
    Controles::PlacerSurFenetre(Dialogue(), Controles::FenetreDeReference(Dialogue()));
  Dialogue()->show();
}
void TFiche::Hide() {
  if (Dialogue()) Dialogue()->hide();
}

TModalResult TFiche::ShowModal() {
  FModalResult = TModalResult::mrNone;
  if (!Dialogue()) return TModalResult::mrCancel;
  // No one to answer it (a run without a person, or the application terminating): Cancel.
  if (ApplicationVcl::FenetreModaleSansReponse()) {
    if (ApplicationVcl::SansPersonne()) {
      // What the window says: its caption and its labels' texts.
      String texte = Caption();
      for (const QLabel* l : Dialogue()->findChildren<QLabel*>())
        if (!l->text().isEmpty()) texte += u" | " + PontQt::DepuisQString(l->text());
      ApplicationVcl::SignalerSansReponse(u"Fenêtre", texte);
    }
    FModalResult = TModalResult::mrCancel;
    return FModalResult;
  }
  const QPointer<QWidget> garde(Dialogue());
  if (CentrerSurFenetre && !Dialogue()->isVisible())
    Controles::PlacerSurFenetre(Dialogue(), Controles::FenetreDeReference(Dialogue()));
  const int r = Dialogue()->exec();
  // A handler run by the form's loop may have freed the form.
  if (!garde || DeWidget(garde) != this) return TModalResult::mrCancel;
  if (FModalResult == TModalResult::mrNone)
    FModalResult = r == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
  return FModalResult;
}

void TFiche::SetModalResult(TModalResult AValeur) {
  FModalResult = AValeur;
  if (AValeur != TModalResult::mrNone && Dialogue() && Dialogue()->isVisible())
    Dialogue()->done(static_cast<int>(AValeur));
}

void TFiche::Close() {
  if (Dialogue()) Dialogue()->close();
}
bool TFiche::Maximise() const { return Dialogue() && Dialogue()->isMaximized(); }
void TFiche::SetMaximise(bool AValeur) {
  if (!Dialogue()) return;
  Dialogue()->setWindowState(AValeur ? (Dialogue()->windowState() | Qt::WindowMaximized)
                                     : (Dialogue()->windowState() & ~Qt::WindowMaximized));
}

TCadre::TCadre(TComposant* AOwner) : TControle(AOwner) {}

}  // namespace ql
