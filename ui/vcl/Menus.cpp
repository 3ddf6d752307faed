#include "ui/vcl/Menus.h"

#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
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
#include "ui/vcl/PontQt.h"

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
  // Left (-1) or right (+1) from a drop-down of a menu bar: answers true when the bar takes
  // the keyboard to its neighbour (the chain then closes without choice).
  using TNavigation = std::function<bool(int)>;
  TFenetreMenu(TAjustement ajuster, TMenuItem* racine, TFenetreMenu* parent, bool droiteAGauche = false,
               TSurvolHors survolHors = {}, TNavigation navigation = {}, bool clavier = false)
      : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint),
        FAjuster(std::move(ajuster)),
        FParent(parent),
        FDroiteAGauche(droiteAGauche),
        FSurvolHors(std::move(survolHors)),
        FNavigation(std::move(navigation)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A press outside only closes the menu: replayed on the bar it would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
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
    // Opened from the keyboard: the first command is the current one, as menus do.
    if (clavier) FSurvole = Voisin(-1, 1);
  }
  ~TFenetreMenu() override { delete FSousMenu.data(); }
  TMenuItem* Choisi = nullptr;
  bool Ferme = false;
  TFenetreMenu* SousMenu() const { return FSousMenu.data(); }
  TMenuItem* Survole() const { return FSurvole; }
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
    activateWindow();
    setFocus(Qt::PopupFocusReason);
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
    TMenuItem* i = ItemEn(e->position().toPoint().y());
    if (!i && !rect().contains(e->position().toPoint())) return;  // the keyboard's choice stays
    Survoler(i, true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    TMenuItem* i = ItemEn(e->position().toPoint().y());
    if (!i || !i->Enabled || i->EstSeparateur() || i->Count() > 0) return;
    Choisir(i);
  }
  // The keys of an open menu: the arrows move through the commands (left and right also into
  // and out of sub-menus, and across the menu bar), Enter and Space run the current command or
  // open its sub-menu, Escape closes one level, a command's underlined letter runs it.
  void keyPressEvent(QKeyEvent* e) override {
    NettoyerSousMenu();
    const int avant = FDroiteAGauche ? -1 : 1;
    switch (e->key()) {
      case Qt::Key_Down:
        Survoler(Voisin(Indice(FSurvole), 1), false);
        return;
      case Qt::Key_Up:
        Survoler(Voisin(Indice(FSurvole) < 0 ? static_cast<int>(FLignes.size()) : Indice(FSurvole), -1), false);
        return;
      case Qt::Key_Home:
        Survoler(Voisin(-1, 1), false);
        return;
      case Qt::Key_End:
        Survoler(Voisin(static_cast<int>(FLignes.size()), -1), false);
        return;
      case Qt::Key_Right:
      case Qt::Key_Left: {
        const int sens = (e->key() == Qt::Key_Right ? 1 : -1) * avant;
        if (sens > 0 && FSurvole && FSurvole->Count() > 0 && FSurvole->Enabled) {
          OuvrirSousMenu(true);
        } else if (sens < 0 && FParent) {
          close();
        } else if (FNavigation && FNavigation(sens)) {
          Choisir(nullptr);
        }
        return;
      }
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        Executer();
        return;
      case Qt::Key_Escape:
        if (FParent)
          close();
        else
          Choisir(nullptr);
        return;
      case Qt::Key_F10:
      case Qt::Key_Alt:
        Choisir(nullptr);
        return;
      default:
        break;
    }
    if (e->modifiers() & Qt::ControlModifier) return;
    const QString t = e->text();
    if (t.size() != 1 || !t[0].isLetterOrNumber()) return;
    const Char lettre = Menus::Majuscule(static_cast<Char>(t[0].unicode()));
    std::vector<int> candidats;
    for (int i = 0; i < static_cast<int>(FLignes.size()); ++i)
      if (Selectionnable(i) && Menus::Accelerateur(FLignes[static_cast<std::size_t>(i)].Item->Caption) == lettre)
        candidats.push_back(i);
    if (candidats.empty()) return;
    // Several commands under one letter: each press moves to the next of them.
    if (candidats.size() > 1) {
      const int ici = Indice(FSurvole);
      const auto suivant = std::upper_bound(candidats.begin(), candidats.end(), ici);
      Survoler(FLignes[static_cast<std::size_t>(suivant == candidats.end() ? candidats.front() : *suivant)].Item, false);
      return;
    }
    Survoler(FLignes[static_cast<std::size_t>(candidats.front())].Item, false);
    Executer();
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
  int Indice(const TMenuItem* item) const {
    for (int i = 0; i < static_cast<int>(FLignes.size()); ++i)
      if (FLignes[static_cast<std::size_t>(i)].Item == item) return i;
    return -1;
  }
  // A line the keyboard stops on: an enabled item that is no separator.
  bool Selectionnable(int i) const {
    const TMenuItem* item = FLignes[static_cast<std::size_t>(i)].Item;
    return item->Enabled && !item->EstSeparateur();
  }
  // The next line the keyboard stops on from line i in that direction, round the menu; nil
  // when there is none.
  TMenuItem* Voisin(int i, int sens) const {
    const int n = static_cast<int>(FLignes.size());
    for (int pas = 1; pas <= n; ++pas) {
      const int j = ((i + sens * pas) % n + n) % n;
      if (Selectionnable(j)) return FLignes[static_cast<std::size_t>(j)].Item;
    }
    return nullptr;
  }
  // A sub-menu closed from the keyboard goes before anything else happens here.
  void NettoyerSousMenu() {
    if (FSousMenu && !FSousMenu->isVisible()) {
      delete FSousMenu.data();
      FSousMenuDe = nullptr;
    }
  }
  // The current line becomes that item; the mouse resting on an item opens its sub-menu, the
  // keyboard asks for it (right arrow, Enter).
  void Survoler(TMenuItem* item, bool parSouris) {
    NettoyerSousMenu();
    if (item == FSurvole) return;
    FSurvole = item;
    update();
    if (FSousMenu && FSousMenuDe != FSurvole) {
      FSousMenu->close();
      delete FSousMenu.data();
      FSousMenuDe = nullptr;
    }
    if (parSouris) OuvrirSousMenu(false);
  }
  void OuvrirSousMenu(bool clavier) {
    NettoyerSousMenu();
    if (!FSurvole || FSurvole->Count() == 0 || !FSurvole->Enabled || FSousMenu) return;
    FSurvole->InitiateActions();
    FSousMenu = new TFenetreMenu(FAjuster, FSurvole, this, FDroiteAGauche, FSurvolHors, {}, clavier);
    FSousMenuDe = FSurvole;
    // Sub-menus open on the reading side: to the left when reading right to left.
    for (const auto& l : FLignes)
      if (l.Item == FSurvole)
        FSousMenu->Montrer(FDroiteAGauche ? mapToGlobal(QPoint(l.R.Left - FSousMenu->width(), l.R.Top))
                                          : mapToGlobal(QPoint(l.R.Right, l.R.Top)));
  }
  void Executer() {
    if (!FSurvole || !FSurvole->Enabled || FSurvole->EstSeparateur()) return;
    if (FSurvole->Count() > 0)
      OuvrirSousMenu(true);
    else
      Choisir(FSurvole);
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
  TNavigation FNavigation;
  std::vector<TLigne> FLignes;
  TMenuItem* FSurvole = nullptr;
  QPointer<TFenetreMenu> FSousMenu;
  TMenuItem* FSousMenuDe = nullptr;
};
}  // namespace

Char Majuscule(Char ACaractere) {
  const QString s = QString(QChar(ACaractere)).toUpper();
  return s.size() == 1 ? static_cast<Char>(s[0].unicode()) : ACaractere;
}

Char Accelerateur(StringView ACaption) {
  for (std::size_t i = 0; i + 1 < ACaption.size(); ++i) {
    if (ACaption[i] != u'&') continue;
    if (ACaption[i + 1] != u'&') return Majuscule(ACaption[i + 1]);
    ++i;  // "&&" shows one ampersand
  }
  return 0;
}

TAffichageMenu DefinirAffichage(TAffichageMenu AAffichage) {
  TAffichageMenu ancien = std::move(Affichage());
  Affichage() = std::move(AAffichage);
  return ancien;
}

namespace {
// Shows the items under a root from a point and waits until the chain closes; answers the
// chosen item. The window's left edge is at X, or its right edge when ADroiteAGauche.
TMenuItem* MontrerItems(TFenetreMenu::TAjustement ajuster, TMenuItem* racine, QPoint point, bool droiteAGauche,
                        TFenetreMenu::TSurvolHors survolHors, TFenetreMenu::TNavigation navigation = {},
                        bool clavier = false) {
  QPointer<TFenetreMenu> f = new TFenetreMenu(std::move(ajuster), racine, nullptr, droiteAGauche,
                                              std::move(survolHors), std::move(navigation), clavier);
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
    // The keys that come up unused to the bar's window open its menus.
    if (QWidget* fenetre = parent ? parent->window() : nullptr) fenetre->installEventFilter(this);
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
  // After the loop: only an item the mouse really stands over stays lit.
  void RecalculerSurvol() {
    const QPoint p = mapFromGlobal(QCursor::pos());
    FSurvole = rect().contains(p) && underMouse() ? ItemEn(p) : nullptr;
    update();
  }
  // The item of the bar after (sens +1) or before (-1) that one in reading order, round the
  // bar, that opens a drop-down; nil when none.
  TMenuItem* Voisin(const TMenuItem* item, int sens) const {
    const int n = static_cast<int>(FCases.size());
    int ici = -1;
    for (int i = 0; i < n; ++i)
      if (FCases[static_cast<std::size_t>(i)].Item == item) ici = i;
    if (ici < 0 || n == 0) return nullptr;
    for (int pas = 1; pas < n; ++pas) {
      TMenuItem* autre = FCases[static_cast<std::size_t>(((ici + sens * pas) % n + n) % n)].Item;
      if (autre->Enabled && autre->Count() > 0) return autre;
    }
    return nullptr;
  }
  TMenuItem* Premier() const {
    for (const auto& c : FCases)
      if (c.Item->Enabled) return c.Item;
    return nullptr;
  }
  TMenuItem* DeLettre(Char lettre) const {
    for (const auto& c : FCases)
      if (c.Item->Enabled && Menus::Accelerateur(c.Item->Caption) == lettre) return c.Item;
    return nullptr;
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
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !FMenu || !isVisible() || objet != window()) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers();
    return FMenu->TraiterTouche(k->key(), m & Qt::AltModifier, m & Qt::ControlModifier, m & Qt::ShiftModifier,
                                PontQt::DepuisQString(k->text()));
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

bool TMainMenu::TraiterTouche(int ATouche, bool AAlt, bool ACtrl, bool AShift, StringView ATexte) {
  auto* barre = static_cast<TBarreMenuPrincipal*>(FBarre);
  if (!barre || FBoucleEnCours || ACtrl) return false;
  if (ATouche == Qt::Key_F10 && !AAlt && !AShift) {
    TMenuItem* premier = barre->Premier();
    if (!premier) return false;
    OuvrirMenuDeroulant(premier, true);
    return true;
  }
  if (!AAlt) return false;
  // The letter of the key (Alt may change the text a key gives: the key code stands for it).
  Char lettre = 0;
  if (ATexte.size() == 1 && ATexte[0] > u' ') lettre = Menus::Majuscule(ATexte[0]);
  else if ((ATouche >= Qt::Key_A && ATouche <= Qt::Key_Z) || (ATouche >= Qt::Key_0 && ATouche <= Qt::Key_9))
    lettre = static_cast<Char>(ATouche);
  TMenuItem* item = lettre ? barre->DeLettre(lettre) : nullptr;
  if (!item) return false;
  OuvrirMenuDeroulant(item, true);
  return true;
}

void TMainMenu::OuvrirMenuDeroulant(TMenuItem* AItem, bool AClavier) {
  if (!AItem || !AItem->Enabled || FBoucleEnCours) return;
  auto* barre = static_cast<TBarreMenuPrincipal*>(FBarre);
  FBoucleEnCours = true;
  BoucleMenu(true);
  const bool rtl = Menus::LectureDroiteAGauche(BiDiMode);
  TMenuItem* choisi = nullptr;
  TMenuItem* ouvert = AItem;
  bool clavier = AClavier;
  while (ouvert) {
    if (ouvert->Count() == 0) {  // an item of the bar without drop-down is a command
      choisi = ouvert;
      break;
    }
    ouvert->InitiateActions();
    TMenuItem* suivant = nullptr;
    bool suivantAuClavier = false;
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
    Menus::TFenetreMenu::TNavigation navigation = [&, barre](int sens) {
      TMenuItem* autre = barre ? barre->Voisin(ouvert, sens) : nullptr;
      if (!autre || autre == ouvert) return false;
      suivant = autre;
      suivantAuClavier = true;
      return true;
    };
    choisi = Menus::MontrerItems([this](QWidget* w) { AjusterFenetre(w); }, ouvert, point, rtl, survol, navigation,
                                 clavier);
    if (choisi) break;
    ouvert = suivant;
    clavier = suivantAuClavier;
  }
  // The bar may have gone with its window while the menu showed.
  barre = static_cast<TBarreMenuPrincipal*>(FBarre);
  if (barre) {
    barre->SetOuvert(nullptr);
    barre->RecalculerSurvol();
  }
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
