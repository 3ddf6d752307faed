#include "ui/graphics/OvHint.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "ui/vcl/Couleurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {

using namespace MessagesHint;

// --- THintWindow ---

THintWindow::THintWindow() : TCustomControl(nullptr) {
  Widget()->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  Widget()->setAttribute(Qt::WA_ShowWithoutActivating);
}

TRect THintWindow::CalcHintRect(Integer AMaxWidth, const String& AHint, TOvHintData*) {
  TCanvas c(nullptr);
  c.Font = Font();
  TRect r = Rect(0, 0, AMaxWidth, 0);
  c.DrawText(AHint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::ActivateHint(const TRect& ARect, const String& AHint) {
  Caption = AHint;
  FBounds = ARect;
  SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  Widget()->show();
  Invalidate();
}

void THintWindow::ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData>) {
  ActivateHint(ARect, AHint);
}

bool THintWindow::IsHintMsg(Cardinal m) {
  return (m >= WM_KEYDOWN && m <= WM_KEYLAST) || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN ||
         m == CM_APPSYSCOMMAND || m == WM_COMMAND || (m > WM_MOUSEMOVE && m <= WM_MOUSELAST) || m == WM_NCMOUSEMOVE;
}

bool THintWindow::ShouldHideHint() { return true; }

void THintWindow::Paint() {
  TCanvas& c = *Canvas();
  c.Brush.Color = Color;
  c.FillRect(ClientRect());
  TRect r = Rect(2, 1, Width() - 2, Height() - 1);
  c.DrawText(Caption, r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

// --- TOvHint ---

void TOvHint::ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData) {
  THintWindow::ActivateHintData(ARect, AHint, nullptr);
  if (AData) FProprietes = AData->FProprietes;  // the data object goes with this scope
}

bool TOvHint::IsHintMsg(Cardinal m) {
  if (!FProprietes || FProprietes->FSensibleClavier) return THintWindow::IsHintMsg(m);
  return m == WM_COMMAND || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == CM_APPKEYDOWN || m == CM_APPSYSCOMMAND ||
         (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) || m == WM_NCMOUSEMOVE;
}

bool TOvHint::ShouldHideHint() {
  if (QThread::currentThread() != QApplication::instance()->thread()) return false;
  return THintWindow::ShouldHideHint();
}

void TOvHint::PeindreFond(const TRegionArrondie& ARegion, bool& ARegionEnAttente) {
  if (ARegionEnAttente) {
    Widget()->setMask(RegionArrondie::VersQRegion(ARegion));
    ARegionEnAttente = false;
  }
  TCanvas& c = *Canvas();
  c.Brush.Color = Color;
  c.FillRect(ClientRect());
  RegionArrondie::Encadrer(c, ARegion, clBlack, 1);
}

void TOvHintSansAnimation::ActivateHint(const TRect& ARect, const String& AHint) {
  const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  struct TRemise {
    bool Animation;
    ~TRemise() {
      if (Animation) QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
    }
  } remise{animation};
  TOvHint::ActivateHint(ARect, AHint);
}

namespace {
namespace OvHint_ {
Integer RayonPour(const TRect& r) { return std::min({r.Width() / 2, r.Height() / 2, 8}); }

TRect MoniteurDe(TPoint p) {
  const QScreen* ecran = QGuiApplication::screenAt(QPoint(p.X, p.Y));
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  return ecran ? PontQt::DepuisQRect(ecran->geometry()) : Rect(0, 0, 1024, 768);
}
}  // namespace OvHint_
}  // namespace

// --- TOvHintBulle ---

TRect TOvHintBulle::CalcHintRect(Integer, const String& AHint, TOvHintData* AData) {
  TRect r = THintWindow::CalcHintRect(200, AHint, AData);
  FRayon = OvHint_::RayonPour(r);
  r.Right += 2 * FRayon + 10;
  r.Bottom += 10;
  return r;
}

Integer TOvHintBulle::Placer(TRect& R, TPoint P1, TPoint P2, const TRect& M) {
  const Integer w = R.Width(), h = R.Height();
  auto deplacer = [&](Integer x, Integer y) { R = Rect(x, y, x + w, y + h); };
  if (R.Top > P2.Y)
    deplacer(R.Left, P2.Y);
  else if (R.Bottom < P1.Y)
    deplacer(R.Left, P1.Y - h);
  if (R.Bottom > M.Bottom) deplacer(R.Left, M.Bottom - h);
  if (R.Right > M.Right) deplacer(M.Right - w, R.Top);
  if (R.Left < M.Left) deplacer(M.Left, R.Top);
  if (R.Top < M.Top) deplacer(R.Left, M.Top);
  bool queueDroite;
  if (R.Left < P1.X && R.Right > P2.X) {
    deplacer((P1.X + P2.X) / 2 - w, R.Top);
    queueDroite = true;
  } else {
    queueDroite = R.Left < P1.X;
  }
  bool queueHaut;
  if (R.Top >= P1.Y) {
    queueHaut = true;
  } else {
    queueHaut = false;
    if (R.Bottom > P2.Y) deplacer(R.Left, (P1.Y + P2.Y) / 2 - h);
  }
  return (queueHaut ? 0 : 2) + (queueDroite ? 1 : 0);
}

TRegionArrondie TOvHintBulle::RegionBulle(Integer APosition, Integer W, Integer H, Integer r) {
  const Integer d = 2 * r;
  TRegionArrondie region;
  switch (APosition) {
    case 0:
      region = RegionArrondie::RectangleArrondi(Rect(10, 10, W + 1, H + 1), d);
      region.Triangles.push_back({TPoint{10, r + 10}, TPoint{0, 0}, TPoint{r + 10, 10}});
      break;
    case 1:
      region = RegionArrondie::RectangleArrondi(Rect(0, 10, W - 9, H + 1), d);
      region.Triangles.push_back({TPoint{W - r - 10, 10}, TPoint{W, 0}, TPoint{W - 10, r + 10}});
      break;
    case 2:
      region = RegionArrondie::RectangleArrondi(Rect(10, 0, W + 1, H - 9), d);
      region.Triangles.push_back({TPoint{10, H - r - 10}, TPoint{0, H}, TPoint{r + 10, H - 10}});
      break;
    default:
      region = RegionArrondie::RectangleArrondi(Rect(0, 0, W - 9, H - 9), d);
      region.Triangles.push_back({TPoint{W - 10, H - r - 10}, TPoint{W, H}, TPoint{W - r - 10, H - 10}});
      break;
  }
  return region;
}

void TOvHintBulle::ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData) {
  TRect r = ARect;
  if (AData && AData->FHintControl) {
    TControle* c = AData->FHintControl;
    const TPoint p1 = c->ClientToScreen({0, 0});
    const TPoint p2 = c->ClientToScreen({c->Width(), c->Height()});
    FPosition = Placer(r, p1, p2, OvHint_::MoniteurDe({r.Left, r.Top}));
  }
  FRayon = OvHint_::RayonPour(Rect(0, 0, r.Width() - 2 * FRayon - 10, r.Height() - 10));
  TOvHintSansAnimation::ActivateHintData(r, AHint, std::move(AData));
  FRegionEnAttente = true;
}

void TOvHintBulle::Paint() {
  PeindreFond(RegionBulle(FPosition, Width(), Height(), FRayon), FRegionEnAttente);
  TCanvas& c = *Canvas();
  TRect t = ClientRect();
  if (FPosition == 0 || FPosition == 2) t.Left += 10; else t.Right -= 10;
  if (FPosition == 0 || FPosition == 1) t.Top += 10; else t.Bottom -= 10;
  t = Rect(t.Left + FRayon, t.Top + 1, t.Right - FRayon, t.Bottom - 1);
  c.Brush.Style = TBrushStyle::bsClear;
  c.DrawText(Caption, t, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  c.Brush.Style = TBrushStyle::bsSolid;
}

// --- TOvHintArrondi ---

TRect TOvHintArrondi::CalcHintRect(Integer AMaxWidth, const String& AHint, TOvHintData* AData) {
  TRect r = THintWindow::CalcHintRect(AMaxWidth, AHint, AData);
  FRayon = OvHint_::RayonPour(r);
  r.Right += 2 * FRayon;
  return r;
}

void TOvHintArrondi::ActivateHintData(const TRect& ARect, const String& AHint, Possede<TOvHintData> AData) {
  TOvHintSansAnimation::ActivateHintData(ARect, AHint, std::move(AData));
  FRegionEnAttente = true;
}

void TOvHintArrondi::Paint() {
  PeindreFond(RegionArrondie::RectangleArrondi(Rect(0, 0, Width() + 1, Height() + 1), 2 * FRayon), FRegionEnAttente);
  DessinerTexte(Rect(FRayon, 2, Width() - FRayon, Height() - 1));
}

void TOvHintArrondi::DessinerTexte(const TRect& ARect) {
  TCanvas& c = *Canvas();
  TRect r = ARect;
  c.Brush.Style = TBrushStyle::bsClear;
  c.DrawText(Caption, r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  c.Brush.Style = TBrushStyle::bsSolid;
}

void TOvHintArrondiBlanc::Paint() {
  Color = clWhite;
  TOvHintArrondi::Paint();
}

// --- THintManager ---

THintManager::THintManager()
    : FDefautTypeHint(THintWindow::ClassInfo()),
      FAssociationObjetHint(Construire<TAssociationObjetClasse>()),
      FAssociationClasseHint(Construire<TAssociationClasseClasse>()),
      FHintPropriete(Construire<TOvHintProprietes>()) {}

void THintManager::AjouterAssociationObjetHint(TObject* AObject, TClass AClass) {
  FAssociationObjetHint->Associer(AObject, AClass);
}
void THintManager::SupprimerAssociationObjetHint(TObject* AObject) {
  FAssociationObjetHint->Associer(AObject, TObject::ClassInfo());
}
void THintManager::AjouterAssociationClasseHint(TClass AClasseControle, TClass AClass) {
  FAssociationClasseHint->Associer(AClasseControle, AClass);
}

void THintManager::OnShowHint(String& AHintStr, bool& ACanShow, THintInfo& AHintInfo) {
  if (AHintStr.empty()) return;
  TClass classe = FAssociationObjetHint->GetValeur(AHintInfo.HintControl);
  if (classe == TObject::ClassInfo() && AHintInfo.HintControl)
    classe = FAssociationClasseHint->GetValeur(AHintInfo.HintControl->ClassType());
  if (classe == TObject::ClassInfo()) classe = FDefautTypeHint;
  AHintInfo.HintWindowClass = classe;
  AHintInfo.HintData.reset(Construire<TOvHintData>(FHintPropriete.get(), AHintInfo.HintControl));
}

// The toolkit's tooltip requests go to the manager; the window shown hides on the messages it
// names or after 2,500 ms.
struct THintManager::TAffichage : public QObject {
  explicit TAffichage(THintManager* m) : Manager(m) {
    Minuterie.setSingleShot(true);
    Minuterie.setInterval(2500);
    QObject::connect(&Minuterie, &QTimer::timeout, [this] { Cacher(); });
    qApp->installEventFilter(this);
  }
  ~TAffichage() override {
    qApp->removeEventFilter(this);
    Fenetre = nullptr;
  }
  void Cacher() {
    if (Fenetre && Fenetre->ShouldHideHint()) Fenetre = nullptr;
  }
  static Cardinal Message(QEvent::Type t) {
    switch (t) {
      case QEvent::KeyPress: return WM_KEYDOWN;
      case QEvent::KeyRelease: return WM_KEYUP;
      case QEvent::MouseButtonPress: return WM_LBUTTONDOWN;
      case QEvent::MouseButtonRelease: return WM_LBUTTONDOWN + 1;
      case QEvent::MouseButtonDblClick: return WM_LBUTTONDOWN + 2;
      case QEvent::Wheel: return 0x20A;
      case QEvent::WindowActivate: return CM_ACTIVATE;
      case QEvent::WindowDeactivate: return CM_DEACTIVATE;
      default: return 0;
    }
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (Fenetre) {
      const Cardinal m = Message(e->type());
      if (m && Fenetre->IsHintMsg(m)) Cacher();
    }
    if (e->type() != QEvent::ToolTip) return false;
    auto* w = qobject_cast<QWidget*>(o);
    TControle* c = TControle::DeWidget(w);
    if (!c) return false;
    String texte = c->Hint();
    bool montrer = true;
    THintInfo info;
    info.HintControl = c;
    Manager->OnShowHint(texte, montrer, info);
    if (!montrer || texte.empty() || !info.HintWindowClass || !info.HintWindowClass->Fabrique) return true;
    Fenetre.reset(static_cast<THintWindow*>(info.HintWindowClass->Fabrique()));
    TRect r = Fenetre->CalcHintRect(300, texte, info.HintData.get());
    const QPoint p = static_cast<QHelpEvent*>(e)->globalPos();
    r = Bounds(p.x(), p.y() + 20, r.Width(), r.Height());
    Fenetre->ActivateHintData(r, texte, std::move(info.HintData));
    Minuterie.start();
    return true;
  }
  THintManager* Manager;
  Possede<THintWindow> Fenetre;
  QTimer Minuterie;
};

THintManager::~THintManager() { FAffichage.reset(); }

namespace {
namespace OvHint_ {
// The class library's hint delays: shown after 500 ms, hidden after 2,500 ms.
class TStyleDelaisHint : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == QStyle::SH_ToolTip_WakeUpDelay) return 500;
    if (h == QStyle::SH_ToolTip_FallAsleepDelay) return 2500;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};
}  // namespace OvHint_
}  // namespace

void THintManager::Installer() {
  if (FAffichage || !QApplication::instance()) return;
  FAffichage = std::make_unique<TAffichage>(this);
  if (!dynamic_cast<OvHint_::TStyleDelaisHint*>(QApplication::style()))
    QApplication::setStyle(new OvHint_::TStyleDelaisHint(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace ql
