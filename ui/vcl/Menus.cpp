#include "ui/vcl/Menus.h"

#include <QEventLoop>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include "ui/vcl/Actions.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

// --- TImageList ---

TImageList::TImageList(TComposant* AOwner, Integer AWidth, Integer AHeight)
    : TComposant(AOwner), FWidth(AWidth), FHeight(AHeight) {}
TImageList::~TImageList() { Actions::ImagesLiberees(this); }

Integer TImageList::Add(Possede<TBitmap> ABitmap) {
  FImages.push_back(std::move(ABitmap));
  return Count() - 1;
}

void TImageList::Draw(TCanvas& ACanvas, Integer X, Integer Y, Integer AIndex, bool AEnabled) const {
  if (AIndex < 0 || AIndex >= Count()) return;
  const TBitmap& b = *FImages[static_cast<std::size_t>(AIndex)];
  if (AEnabled || !ACanvas.Painter()) {
    Graphiques::Dessiner(ACanvas, X, Y, b);
    return;
  }
  TBitmap gris;
  gris.Assign(&b);
  for (Integer y = 0; y < gris.Height(); ++y)
    for (Integer x = 0; x < gris.Width(); ++x) {
      const TColor c = gris.Pixel(x, y);
      if (b.Transparent && c == b.TransparentColor) continue;
      const Integer l = ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3 / 2 + 0x60;
      gris.SetPixel(x, y, l | (l << 8) | (l << 16));
    }
  Graphiques::Dessiner(ACanvas, X, Y, gris);
}

// --- TMenuItem ---

TMenuItem::TMenuItem() = default;

TMenuItem::~TMenuItem() {
  FActionLink = nullptr;
  Clear();
}

void TMenuItem::Click() {
  // A handler of the item's own comes before its action.
  if (OnClick)
    OnClick(this);
  else if (FActionLink)
    FActionLink->Execute(this);
}

TBasicAction* TMenuItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* AAction) {
  if (!AAction) {
    FActionLink = nullptr;
    return;
  }
  if (!FActionLink) FActionLink = Possede<TMenuActionLink>(Construire<TMenuActionLink>(this));
  FActionLink->SetAction(AAction);
  if (const auto* a = dynamic_cast<const TCustomAction*>(AAction)) {
    Caption = a->Caption();
    Checked = a->Checked();
    Enabled = a->Enabled();
    ImageIndex = a->ImageIndex();
    ShortCutText = ShortCutToText(a->ShortCut());
    Visible = a->Visible();
    MenuChanged();
  }
}

void TMenuItem::InitiateAction() {
  if (FActionLink) FActionLink->Update();
}

void TMenuItem::InitiateActions() {
  // An update may rebuild the menu: each item is taken from the list as it is now.
  for (std::size_t i = 0; i < FItems.size(); ++i) FItems[i]->InitiateAction();
}

TComposant* TMenuItem::GetParentMenu() const {
  const TMenuItem* racine = this;
  while (racine->FParent) racine = racine->FParent;
  return racine->FMenu;
}

void TMenuItem::MenuChanged() {
  if (auto* m = dynamic_cast<TMainMenu*>(GetParentMenu())) m->DisposerBarre();
}

TMenuItem* TMenuItem::Add(TMenuItem* AItem) {
  AItem->FParent = this;
  FItems.push_back(AItem);
  return AItem;
}

Integer TMenuItem::MenuIndex() const {
  if (!FParent) return 0;
  const auto& freres = FParent->FItems;
  return static_cast<Integer>(std::find(freres.begin(), freres.end(), this) - freres.begin());
}

TMenuItem* TMenuItem::Extraire(Integer AIndex) {
  if (AIndex < 0 || AIndex >= Count()) return nullptr;
  TMenuItem* item = FItems[static_cast<std::size_t>(AIndex)];
  FItems.erase(FItems.begin() + AIndex);
  item->FParent = nullptr;
  return item;
}

void TMenuItem::Clear() {
  std::vector<TMenuItem*> items;
  items.swap(FItems);
  for (TMenuItem* i : items) TObject::Free(i);
}

// --- TPopupMenu ---

TPopupMenu::TPopupMenu(TComposant* AOwner) : TComposant(AOwner), FItems(Construire<TMenuItem>()) {
  FItems->FMenu = this;
}
TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(Integer X, Integer Y) {
  if (OnPopup) OnPopup(this);
  Montrer(X, Y);
}

namespace Menus {
namespace {
TAffichageMenu& Affichage() {
  static TAffichageMenu a;
  return a;
}

// The window of a shown menu: the visible items one under the other, drawn and measured by
// their handlers; hovering an item with sub-items opens them beside it in a window of the same
// kind; a click on an enabled item that is no separator and has no sub-items chooses it and
// closes the whole chain.
class TFenetreMenu : public QWidget {
 public:
  using TAjustement = std::function<void(QWidget*)>;
  // Answers true when the mouse, outside every window of the chain, stands over something that
  // takes the menu over (another item of the menu bar): the chain then closes without choice.
  using TSurvolHors = std::function<bool(QPoint)>;
  TFenetreMenu(TAjustement ajuster, TMenuItem* racine, TFenetreMenu* parent, bool droiteAGauche = false,
               TSurvolHors survolHors = {})
      : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint),
        FAjuster(std::move(ajuster)),
        FParent(parent),
        FDroiteAGauche(droiteAGauche),
        FSurvolHors(std::move(survolHors)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A press outside only closes the menu: replayed on the bar it would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setMouseTracking(true);
    TCanvas mesure(nullptr);
    Integer largeur = 0, y = 0;
    for (Integer i = 0; i < racine->Count(); ++i) {
      TMenuItem* item = racine->Items(i);
      if (!item->Visible) continue;
      Integer w = 80, h = 20;
      if (item->OnMeasureItem) item->OnMeasureItem(item, mesure, w, h);
      FLignes.push_back({item, Rect(0, y, 0, y + h)});
      y += h;
      largeur = std::max(largeur, w);
    }
    for (auto& l : FLignes) l.R.Right = largeur;
    resize(std::max<Integer>(largeur, 1), std::max<Integer>(y, 1));
  }
  ~TFenetreMenu() override { delete FSousMenu.data(); }
  TMenuItem* Choisi = nullptr;
  bool Ferme = false;
  TFenetreMenu* SousMenu() const { return FSousMenu.data(); }
  // The place of an item (window coordinates), for tests that drive the mouse.
  QPoint CentreDe(const TMenuItem* item) const {
    for (const auto& l : FLignes)
      if (l.Item == item) return QPoint((l.R.Left + l.R.Right) / 2, (l.R.Top + l.R.Bottom) / 2);
    return QPoint(-1, -1);
  }
  void Montrer(QPoint position) {
    move(position);
    if (FAjuster) FAjuster(this);
    show();
  }
  void Choisir(TMenuItem* item) {
    for (TFenetreMenu* f = this; f; f = f->FParent) {
      f->Choisi = item;
      f->close();
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    TCanvas c(&p);
    for (const auto& l : FLignes)
      if (l.Item->OnAdvancedDrawItem) l.Item->OnAdvancedDrawItem(l.Item, c, l.R, l.Item == FSurvole);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!rect().contains(e->position().toPoint()) && !SousMenuSous(e->globalPosition().toPoint()) && FSurvolHors &&
        FSurvolHors(e->globalPosition().toPoint())) {
      Choisir(nullptr);
      return;
    }
    TMenuItem* avant = FSurvole;
    FSurvole = ItemEn(e->position().toPoint().y());
    if (avant == FSurvole) return;
    update();
    if (FSousMenu && FSousMenuDe != FSurvole) {
      FSousMenu->close();
      delete FSousMenu.data();
    }
    if (FSurvole && FSurvole->Count() > 0 && FSurvole->Enabled && !FSousMenu) {
      FSurvole->InitiateActions();
      FSousMenu = new TFenetreMenu(FAjuster, FSurvole, this, FDroiteAGauche, FSurvolHors);
      FSousMenuDe = FSurvole;
      // Sub-menus open on the reading side: to the left when reading right to left.
      for (const auto& l : FLignes)
        if (l.Item == FSurvole)
          FSousMenu->Montrer(FDroiteAGauche ? mapToGlobal(QPoint(l.R.Left - FSousMenu->width(), l.R.Top))
                                            : mapToGlobal(QPoint(l.R.Right, l.R.Top)));
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    TMenuItem* i = ItemEn(e->position().toPoint().y());
    if (!i || !i->Enabled || i->EstSeparateur() || i->Count() > 0) return;
    Choisir(i);
  }
  void closeEvent(QCloseEvent* e) override {
    Ferme = true;
    QWidget::closeEvent(e);
  }

 private:
  TMenuItem* ItemEn(int y) const {
    for (const auto& l : FLignes)
      if (y >= l.R.Top && y < l.R.Bottom) return l.Item;
    return nullptr;
  }
  struct TLigne {
    TMenuItem* Item;
    TRect R;
  };
  bool SousMenuSous(QPoint global) const {
    for (const TFenetreMenu* f = FSousMenu.data(); f; f = f->FSousMenu.data())
      if (f->geometry().contains(global)) return true;
    return false;
  }
  TAjustement FAjuster;
  TFenetreMenu* FParent;
  bool FDroiteAGauche;
  TSurvolHors FSurvolHors;
  std::vector<TLigne> FLignes;
  TMenuItem* FSurvole = nullptr;
  QPointer<TFenetreMenu> FSousMenu;
  TMenuItem* FSousMenuDe = nullptr;
};
}  // namespace

TAffichageMenu DefinirAffichage(TAffichageMenu AAffichage) {
  TAffichageMenu ancien = std::move(Affichage());
  Affichage() = std::move(AAffichage);
  return ancien;
}

namespace {
// Shows the items under a root from a point and waits until the chain closes; answers the
// chosen item. The window's left edge is at X, or its right edge when ADroiteAGauche.
TMenuItem* MontrerItems(TFenetreMenu::TAjustement ajuster, TMenuItem* racine, QPoint point, bool droiteAGauche,
                        TFenetreMenu::TSurvolHors survolHors) {
  QPointer<TFenetreMenu> f = new TFenetreMenu(std::move(ajuster), racine, nullptr, droiteAGauche, std::move(survolHors));
  if (droiteAGauche) point.rx() -= f->width();
  f->Montrer(point);
  QEventLoop boucle;
  while (f && !f->Ferme && f->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
  TMenuItem* choisi = f ? f->Choisi : nullptr;
  delete f.data();
  return choisi;
}

TSystemeDroiteAGauche& SystemeDroiteAGauche() {
  static TSystemeDroiteAGauche s;
  return s;
}
}  // namespace

TMenuItem* AfficherParDefaut(TPopupMenu& AMenu, Integer X, Integer Y) {
  return MontrerItems([&AMenu](QWidget* w) { AMenu.AjusterFenetre(w); }, AMenu.Items(), QPoint(X, Y),
                      LectureDroiteAGauche(AMenu.BiDiMode), {});
}

bool LectureDroiteAGauche(TBiDiMode AMode) {
  if (AMode == TBiDiMode::bdLeftToRight) return false;
  if (SystemeDroiteAGauche()) return SystemeDroiteAGauche()();
  return QLocale::system().textDirection() == Qt::RightToLeft;
}

TSystemeDroiteAGauche DefinirSystemeDroiteAGauche(TSystemeDroiteAGauche ASysteme) {
  TSystemeDroiteAGauche ancien = std::move(SystemeDroiteAGauche());
  SystemeDroiteAGauche() = std::move(ASysteme);
  return ancien;
}
}  // namespace Menus

// --- TMainMenu ---

// The bar of a main menu: the visible items side by side (from the right edge when the menu
// reads right to left), measured and drawn by their handlers on the menu's bar colour.
class TBarreMenuPrincipal : public QWidget {
 public:
  TBarreMenuPrincipal(TMainMenu& menu, QWidget* parent) : QWidget(parent), FMenu(&menu) {
    setMouseTracking(true);
    Disposer();
  }
  ~TBarreMenuPrincipal() override {
    if (FMenu) FMenu->FBarre = nullptr;
  }
  void Oublier() { FMenu = nullptr; }
  // Places the items again (after items were added or changed).
  void Disposer() {
    FCases.clear();
    if (!FMenu) return;
    TCanvas mesure(nullptr);
    const bool rtl = Menus::LectureDroiteAGauche(FMenu->BiDiMode);
    Integer x = 0, hauteur = 1;
    for (Integer i = 0; i < FMenu->Items()->Count(); ++i) {
      TMenuItem* item = FMenu->Items()->Items(i);
      if (!item->Visible) continue;
      Integer w = 80, h = 20;
      if (item->OnMeasureItem) item->OnMeasureItem(item, mesure, w, h);
      w += MargeItem;
      FCases.push_back({item, Rect(x, 0, x + w, h)});
      x += w;
      hauteur = std::max(hauteur, h);
    }
    for (auto& c : FCases) {
      c.R.Bottom = hauteur;
      if (rtl) c.R = Rect(width() - c.R.Right, 0, width() - c.R.Left, hauteur);
    }
    setMinimumHeight(hauteur);
    setFixedHeight(hauteur);
    update();
  }
  TMenuItem* ItemEn(QPoint p) const {
    for (const auto& c : FCases)
      if (p.x() >= c.R.Left && p.x() < c.R.Right && p.y() >= c.R.Top && p.y() < c.R.Bottom) return c.Item;
    return nullptr;
  }
  TRect RectDe(const TMenuItem* item) const {
    for (const auto& c : FCases)
      if (c.Item == item) return c.R;
    return Rect(0, 0, 0, 0);
  }
  void SetOuvert(TMenuItem* item) {
    FOuvert = item;
    update();
  }
  // Windows add room around the captions of the bar beyond what the item measures.
  static constexpr Integer MargeItem = 12;

 protected:
  void resizeEvent(QResizeEvent*) override { Disposer(); }
  void paintEvent(QPaintEvent*) override {
    if (!FMenu) return;
    QPainter p(this);
    TCanvas c(&p);
    c.Brush.Color = FMenu->CouleurBarre();
    c.FillRect(Rect(0, 0, width(), height()));
    for (const auto& k : FCases) {
      const bool choisi = k.Item == FOuvert || (!FOuvert && k.Item == FSurvole);
      if (k.Item->OnAdvancedDrawItem) {
        // The item draws its caption from its left edge: centre it in the room the bar adds.
        TRect r = k.R;
        r.Left += MargeItem / 2;
        r.Right -= MargeItem / 2;
        if (choisi) {
          c.Brush.Color = FMenu->CouleurBarre();
          c.FillRect(k.R);
        }
        k.Item->OnAdvancedDrawItem(k.Item, c, r, choisi);
      } else {
        c.Brush.Style = TBrushStyle::bsClear;
        c.Font.Color = k.Item->Enabled ? clMenuText : clGray;
        TRect r = k.R;
        c.DrawText(k.Item->Caption, r, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
      }
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    TMenuItem* i = ItemEn(e->position().toPoint());
    if (i != FSurvole) {
      FSurvole = i;
      update();
    }
  }
  void leaveEvent(QEvent*) override {
    FSurvole = nullptr;
    update();
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !FMenu) return;
    if (TMenuItem* i = ItemEn(e->position().toPoint())) FMenu->OuvrirMenuDeroulant(i);
  }

 private:
  struct TCase {
    TMenuItem* Item;
    TRect R;
  };
  TMainMenu* FMenu;
  std::vector<TCase> FCases;
  TMenuItem* FSurvole = nullptr;
  TMenuItem* FOuvert = nullptr;
};

TMainMenu::TMainMenu(TComposant* AOwner) : TComposant(AOwner), FItems(Construire<TMenuItem>()) {
  FItems->FMenu = this;
}

TMainMenu::~TMainMenu() {
  if (auto* b = static_cast<TBarreMenuPrincipal*>(FBarre)) {
    b->Oublier();
    delete b;
  }
}

TColor TMainMenu::CouleurBarre() const { return clBtnFace; }

QWidget* TMainMenu::CreerBarre(QWidget* AParent) {
  if (!FBarre) FBarre = new TBarreMenuPrincipal(*this, AParent);  // owned by AParent
  DisposerBarre();
  return FBarre;
}

void TMainMenu::DisposerBarre() {
  if (FBarre) static_cast<TBarreMenuPrincipal*>(FBarre)->Disposer();
}

void TMainMenu::OuvrirMenuDeroulant(TMenuItem* AItem) {
  if (!AItem || !AItem->Enabled || FBoucleEnCours) return;
  auto* barre = static_cast<TBarreMenuPrincipal*>(FBarre);
  FBoucleEnCours = true;
  BoucleMenu(true);
  const bool rtl = Menus::LectureDroiteAGauche(BiDiMode);
  TMenuItem* choisi = nullptr;
  TMenuItem* ouvert = AItem;
  while (ouvert) {
    if (ouvert->Count() == 0) {  // an item of the bar without drop-down is a command
      choisi = ouvert;
      break;
    }
    ouvert->InitiateActions();
    TMenuItem* suivant = nullptr;
    QPoint point(0, 0);
    if (barre) {
      const TRect r = barre->RectDe(ouvert);
      point = barre->mapToGlobal(QPoint(rtl ? r.Right : r.Left, r.Bottom));
      barre->SetOuvert(ouvert);
    }
    Menus::TFenetreMenu::TSurvolHors survol = [&, barre](QPoint global) {
      if (!barre) return false;
      TMenuItem* autre = barre->ItemEn(barre->mapFromGlobal(global));
      if (!autre || autre == ouvert || !autre->Enabled || autre->Count() == 0) return false;
      suivant = autre;
      return true;
    };
    choisi = Menus::MontrerItems([this](QWidget* w) { AjusterFenetre(w); }, ouvert, point, rtl, survol);
    if (choisi) break;
    ouvert = suivant;
  }
  if (barre) barre->SetOuvert(nullptr);
  FBoucleEnCours = false;
  BoucleMenu(false);
  if (choisi) choisi->Click();
}


void TPopupMenu::Montrer(Integer X, Integer Y) {
  FItems->InitiateActions();
  TMenuItem* choisi = Menus::Affichage() ? Menus::Affichage()(*this, X, Y) : Menus::AfficherParDefaut(*this, X, Y);
  if (choisi) choisi->Click();
}

}  // namespace ql
