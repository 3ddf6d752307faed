#include "ui/vcl/Menus.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include "ui/vcl/Canvas.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

// --- TImageList ---

TImageList::TImageList(TComposant* AOwner, Integer AWidth, Integer AHeight)
    : TComposant(AOwner), FWidth(AWidth), FHeight(AHeight) {}
TImageList::~TImageList() = default;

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

TMenuItem::~TMenuItem() { Clear(); }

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

TPopupMenu::TPopupMenu(TComposant* AOwner) : TComposant(AOwner), FItems(Construire<TMenuItem>()) {}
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
  TFenetreMenu(TPopupMenu& menu, TMenuItem* racine, TFenetreMenu* parent)
      : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint), FMenu(menu), FParent(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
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
    FMenu.AjusterFenetre(this);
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
    TMenuItem* avant = FSurvole;
    FSurvole = ItemEn(e->position().toPoint().y());
    if (avant == FSurvole) return;
    update();
    if (FSousMenu && FSousMenuDe != FSurvole) {
      FSousMenu->close();
      delete FSousMenu.data();
    }
    if (FSurvole && FSurvole->Count() > 0 && FSurvole->Enabled && !FSousMenu) {
      FSousMenu = new TFenetreMenu(FMenu, FSurvole, this);
      FSousMenuDe = FSurvole;
      for (const auto& l : FLignes)
        if (l.Item == FSurvole) FSousMenu->Montrer(mapToGlobal(QPoint(l.R.Right, l.R.Top)));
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
  TPopupMenu& FMenu;
  TFenetreMenu* FParent;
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

TMenuItem* AfficherParDefaut(TPopupMenu& AMenu, Integer X, Integer Y) {
  QPointer<TFenetreMenu> f = new TFenetreMenu(AMenu, AMenu.Items(), nullptr);
  f->Montrer(QPoint(X, Y));
  QEventLoop boucle;
  while (f && !f->Ferme && f->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
  TMenuItem* choisi = f ? f->Choisi : nullptr;
  delete f.data();
  return choisi;
}
}  // namespace Menus

void TPopupMenu::Montrer(Integer X, Integer Y) {
  TMenuItem* choisi = Menus::Affichage() ? Menus::Affichage()(*this, X, Y) : Menus::AfficherParDefaut(*this, X, Y);
  if (choisi) choisi->Click();
}

}  // namespace ql
