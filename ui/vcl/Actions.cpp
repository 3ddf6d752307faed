#include "ui/vcl/Actions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Menus.h"

namespace ql {

namespace Actions {
namespace {
// The links alive, for the idle update; the idle handler is installed while there is one.
std::vector<TBasicActionLink*>& Liens() {
  static std::vector<TBasicActionLink*> liens;
  return liens;
}
TIdentifiantBoucle& TraitementRepos() {
  static TIdentifiantBoucle id = 0;
  return id;
}
void Inscrire(TBasicActionLink* ALien) {
  Liens().push_back(ALien);
  if (TraitementRepos() == 0) TraitementRepos() = BoucleEvenements::AjouterTraitementInactif(&MettreAJourAuRepos);
}
// The action lists alive, for an image list that goes (kept to the very end: image lists may
// go during the program's exit).
std::vector<TActionList*>& ListesVivantes() {
  static auto* listes = new std::vector<TActionList*>;
  return *listes;
}
void Desinscrire(TBasicActionLink* ALien) {
  auto& liens = Liens();
  liens.erase(std::remove(liens.begin(), liens.end(), ALien), liens.end());
  if (liens.empty() && TraitementRepos() != 0)
    BoucleEvenements::RetirerTraitementInactif(std::exchange(TraitementRepos(), 0));
}
}  // namespace

bool ImageDeLAction(const TBasicAction* AAction, Integer AImageIndex, TColor AFond, TBitmap& AImage) {
  const auto* a = dynamic_cast<const TCustomAction*>(AAction);
  const TImageList* images = a && a->ActionList() ? a->ActionList()->Images : nullptr;
  if (!images || AImageIndex < 0 || AImageIndex >= images->Count()) return false;
  AImage.SetSize(images->Width(), images->Height());
  TCanvas& c = *AImage.Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = AFond;
  c.FillRect(Rect(0, 0, images->Width(), images->Height()));
  images->Draw(c, 0, 0, AImageIndex);
  AImage.Transparent = true;
  AImage.TransparentColor = AFond;
  return true;
}

void ImagesLiberees(const TImageList* AImages) {
  for (TActionList* l : ListesVivantes())
    if (l->Images == AImages) l->Images = nullptr;
}

void MettreAJourAuRepos() {
  // An update may free links or actions: each link is taken again from the live list.
  std::vector<TBasicActionLink*> liens = Liens();
  std::vector<TBasicAction*> faites;
  for (TBasicActionLink* l : liens) {
    const auto& vivants = Liens();
    if (std::find(vivants.begin(), vivants.end(), l) == vivants.end()) continue;
    TBasicAction* a = l->Action();
    if (!a || std::find(faites.begin(), faites.end(), a) != faites.end() || !l->AMettreAJour()) continue;
    faites.push_back(a);
    l->Update();
  }
}
}  // namespace Actions

// --- Short-cuts ---

TShortCut ShortCut(Word AKey, TShiftState AShift) {
  if ((AKey & 0xFF00) != 0) return 0;
  TShortCut r = AKey;
  if (AShift.Contains(TShiftStateItem::ssShift)) r |= scShift;
  if (AShift.Contains(TShiftStateItem::ssCtrl)) r |= scCtrl;
  if (AShift.Contains(TShiftStateItem::ssAlt)) r |= scAlt;
  return r;
}

void ShortCutToKey(TShortCut AShortCut, Word& AKey, TShiftState& AShift) {
  AKey = AShortCut & 0xFF;
  AShift = TShiftState{};
  if (AShortCut & scShift) AShift.Include(TShiftStateItem::ssShift);
  if (AShortCut & scCtrl) AShift.Include(TShiftStateItem::ssCtrl);
  if (AShortCut & scAlt) AShift.Include(TShiftStateItem::ssAlt);
}

namespace Actions {
namespace {
// The names of the keys that are not a letter, digit or function key (French keyboard).
String NomTouche(Word ATouche) {
  if ((ATouche >= 'A' && ATouche <= 'Z') || (ATouche >= '0' && ATouche <= '9')) return String(1, Char(ATouche));
  if (ATouche >= 0x70 && ATouche <= 0x87) return u"F" + IntToStr(ATouche - 0x6F);
  if (ATouche >= 0x60 && ATouche <= 0x69) return u"Num " + IntToStr(ATouche - 0x60);
  switch (ATouche) {
    case VK_BACK: return u"Retour arrière";
    case VK_TAB: return u"Tab";
    case VK_RETURN: return u"Entrée";
    case VK_ESCAPE: return u"Échap";
    case VK_SPACE: return u"Espace";
    case VK_PRIOR: return u"Pg. préc";
    case VK_NEXT: return u"Pg. suiv";
    case VK_END: return u"Fin";
    case VK_HOME: return u"Origine";
    case VK_LEFT: return u"Gauche";
    case VK_UP: return u"Haut";
    case VK_RIGHT: return u"Droite";
    case VK_DOWN: return u"Bas";
    case VK_INSERT: return u"Inser";
    case VK_DELETE: return u"Suppr";
    case 0x6A: return u"Num *";
    case 0x6B: return u"Num +";
    case 0x6D: return u"Num -";
    case 0x6F: return u"Num /";
    default: return {};
  }
}
}  // namespace
}  // namespace Actions

String ShortCutToText(TShortCut AShortCut) {
  const String nom = Actions::NomTouche(AShortCut & 0xFF);
  if (nom.empty()) return {};
  String r;
  if (AShortCut & scCtrl) r += u"Ctrl+";
  if (AShortCut & scShift) r += u"Maj+";
  if (AShortCut & scAlt) r += u"Alt+";
  return r + nom;
}

// --- Links ---

TBasicActionLink::TBasicActionLink(TObject* AClient) : FClient(AClient) { Actions::Inscrire(this); }

TBasicActionLink::~TBasicActionLink() {
  // Freed by the handler Execute runs: the action, still alive, forgets the client now.
  if (FLibereEnExecution) {
    *FLibereEnExecution = true;
    if (FAction) FAction->ActionComponent = nullptr;
  }
  SetAction(nullptr);
  Actions::Desinscrire(this);
}

void TBasicActionLink::SetAction(TBasicAction* AValue) {
  if (AValue == FAction) return;
  if (FAction) {
    auto& c = FAction->FClients;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  FAction = AValue;
  if (FAction) FAction->FClients.push_back(this);
}

bool TBasicActionLink::Execute(TObject* AComponent) {
  if (!FAction) return false;
  TBasicAction* a = FAction;
  a->ActionComponent = AComponent;
  // The handler may free the action, or this link with its client: neither is touched then.
  bool libere = false;
  bool* const englobant = std::exchange(FLibereEnExecution, &libere);
  const auto finir = [&] {
    if (libere) {
      if (englobant) *englobant = true;
      return;
    }
    FLibereEnExecution = englobant;
    if (FAction == a) a->ActionComponent = nullptr;
  };
  bool r = false;
  try {
    r = a->Execute();
  } catch (...) {
    finir();
    throw;
  }
  finir();
  return r;
}

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }

TCustomAction* TActionLink::ActionPersonnalisee() const { return dynamic_cast<TCustomAction*>(FAction); }

namespace Actions {
namespace {
// Whether a client's value is the custom action's (read by AValeurAction).
template <typename T, typename F>
bool Partage(const TCustomAction* AAction, const T& AValeurClient, F AValeurAction) {
  return AAction && AValeurClient == AValeurAction(*AAction);
}
}  // namespace
}  // namespace Actions

bool TControlActionLink::IsCaptionLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FControle->TexteAction(),
                          [](const TCustomAction& a) { return a.Caption(); });
}
bool TControlActionLink::IsEnabledLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FControle->Enabled(),
                          [](const TCustomAction& a) { return a.Enabled(); });
}
bool TControlActionLink::IsHintLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FControle->Hint(),
                          [](const TCustomAction& a) { return a.Hint(); });
}
bool TControlActionLink::IsVisibleLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FControle->Visible(),
                          [](const TCustomAction& a) { return a.Visible(); });
}
void TControlActionLink::SetCaption(StringView AValue) {
  if (IsCaptionLinked()) FControle->SetTexteAction(AValue);
}
void TControlActionLink::SetEnabled(bool AValue) {
  if (IsEnabledLinked()) FControle->SetEnabled(AValue);
}
void TControlActionLink::SetHint(StringView AValue) {
  if (IsHintLinked()) FControle->SetHint(AValue);
}
void TControlActionLink::SetVisible(bool AValue) {
  // A window's visibility is its showing: it stays the program's.
  if (IsVisibleLinked() && FControle->Widget() && !FControle->Widget()->isWindow()) FControle->SetVisible(AValue);
}
bool TControlActionLink::AMettreAJour() const {
  const QWidget* w = FControle->Widget();
  return w && w->isVisible();
}

TMenuActionLink::TMenuActionLink(TMenuItem* AClient) : TActionLink(AClient), FItem(AClient) {}

bool TMenuActionLink::IsCaptionLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FItem->Caption,
                          [](const TCustomAction& a) { return a.Caption(); });
}
bool TMenuActionLink::IsCheckedLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FItem->Checked,
                          [](const TCustomAction& a) { return a.Checked(); });
}
bool TMenuActionLink::IsEnabledLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FItem->Enabled,
                          [](const TCustomAction& a) { return a.Enabled(); });
}
bool TMenuActionLink::IsImageIndexLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FItem->ImageIndex,
                          [](const TCustomAction& a) { return a.ImageIndex(); });
}
bool TMenuActionLink::IsShortCutLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FItem->ShortCutText,
                          [](const TCustomAction& a) { return ShortCutToText(a.ShortCut()); });
}
bool TMenuActionLink::IsVisibleLinked() const {
  return Actions::Partage(ActionPersonnalisee(), FItem->Visible,
                          [](const TCustomAction& a) { return a.Visible(); });
}

template <typename T>
void TMenuActionLink::Appliquer(bool ALie, T& AChamp, T AValeur) {
  if (!ALie) return;
  AChamp = std::move(AValeur);
  FItem->MenuChanged();
}
void TMenuActionLink::SetCaption(StringView AValue) { Appliquer(IsCaptionLinked(), FItem->Caption, String(AValue)); }
void TMenuActionLink::SetChecked(bool AValue) { Appliquer(IsCheckedLinked(), FItem->Checked, AValue); }
void TMenuActionLink::SetEnabled(bool AValue) { Appliquer(IsEnabledLinked(), FItem->Enabled, AValue); }
void TMenuActionLink::SetImageIndex(Integer AValue) { Appliquer(IsImageIndexLinked(), FItem->ImageIndex, AValue); }
void TMenuActionLink::SetShortCut(TShortCut AValue) {
  Appliquer(IsShortCutLinked(), FItem->ShortCutText, ShortCutToText(AValue));
}
void TMenuActionLink::SetVisible(bool AValue) { Appliquer(IsVisibleLinked(), FItem->Visible, AValue); }
bool TMenuActionLink::AMettreAJour() const {
  auto* menu = dynamic_cast<TMainMenu*>(FItem->GetParentMenu());
  return menu && FItem->Visible && FItem->Parent() == menu->Items() && menu->Barre() && menu->Barre()->isVisible();
}

// --- Actions ---

TBasicAction::TBasicAction(TComposant* AOwner) : TComposant(AOwner) {}

TBasicAction::~TBasicAction() {
  if (FLibere) *FLibere = true;
  for (TBasicActionLink* l : std::exchange(FClients, {})) l->ActionLiberee();
}

TBasicAction::TGarde::TGarde(TBasicAction& AAction)
    : FAction(AAction), FEnglobante(std::exchange(AAction.FLibere, &FLibere)) {}

TBasicAction::TGarde::~TGarde() {
  if (FLibere) {
    if (FEnglobante) *FEnglobante = true;
  } else {
    FAction.FLibere = FEnglobante;
  }
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::Change() {
  // The handler, or a client's change, may free the action: it is not touched then.
  const TGarde garde(*this);
  if (OnChange) OnChange(this);
  if (garde.Libere()) return;  // not even the list of clients: it went with the action
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(FClients))
    if (!garde.Libere() && std::find(FClients.begin(), FClients.end(), l) != FClients.end()) l->Change();
}

TContainedAction::TContainedAction(TComposant* AOwner) : TBasicAction(AOwner) {
  if (auto* liste = dynamic_cast<TActionList*>(AOwner)) {
    FActionList = liste;
    liste->FActions.push_back(this);
  }
}

TContainedAction::~TContainedAction() {
  if (FActionList) {
    auto& a = FActionList->FActions;
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
  }
}

void TContainedAction::SetActionList(TActionList* AValue) {
  if (AValue == FActionList) return;
  if (FActionList) {
    auto& a = FActionList->FActions;
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
  }
  FActionList = AValue;
  if (FActionList) FActionList->FActions.push_back(this);
  ChangerProprietaire(AValue);
  Change();
}

Integer TContainedAction::Index() const {
  if (!FActionList) return -1;
  const auto& a = FActionList->FActions;
  return static_cast<Integer>(std::find(a.begin(), a.end(), this) - a.begin());
}

bool TContainedAction::Execute() {
  if (FActionList && FActionList->ExecuteAction(this)) return true;
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (FActionList && FActionList->UpdateAction(this)) return true;
  return TBasicAction::Update();
}

TCustomAction::TCustomAction(TComposant* AOwner) : TContainedAction(AOwner) {}

namespace Actions {
namespace {
// The links to an action that are action links (the others follow no property).
template <typename F>
void PourLiens(TBasicAction& AAction, F AFaire) {
  for (Integer i = AAction.ClientCount() - 1; i >= 0; --i)
    if (i < AAction.ClientCount())
      if (auto* l = dynamic_cast<TActionLink*>(AAction.Clients(i))) AFaire(*l);
}
}  // namespace
}  // namespace Actions

// Each setter hands the new value to the links while the action still holds the old one, so
// that a link tells which clients still show the action's value.
template <typename T, typename V>
bool TCustomAction::Changer(T& AChamp, const T& AValeur, void (TActionLink::*ALien)(V)) {
  if (AChamp == AValeur) return false;
  Actions::PourLiens(*this, [&](TActionLink& l) { (l.*ALien)(AValeur); });
  AChamp = AValeur;
  Change();
  return true;
}

void TCustomAction::SetCaption(StringView AValue) { Changer(FCaption, String(AValue), &TActionLink::SetCaption); }

void TCustomAction::SetChecked(bool AValue) {
  const TGarde garde(*this);
  if (!Changer(FChecked, AValue, &TActionLink::SetChecked) || !AValue || garde.Libere()) return;
  // One checked action per group of the list.
  for (TCustomAction* a : AutresDuGroupe())
    if (a->FChecked) a->SetChecked(false);
}

void TCustomAction::SetEnabled(bool AValue) { Changer(FEnabled, AValue, &TActionLink::SetEnabled); }

void TCustomAction::SetGroupIndex(Integer AValue) {
  const TGarde garde(*this);
  if (!Changer(FGroupIndex, AValue, &TActionLink::SetGroupIndex) || garde.Libere() || !FChecked) return;
  // Joining a group where another is checked: only one stays checked.
  for (TCustomAction* a : AutresDuGroupe())
    if (a->FChecked) {
      SetChecked(false);
      break;
    }
}

std::vector<TCustomAction*> TCustomAction::AutresDuGroupe() const {
  std::vector<TCustomAction*> r;
  if (FGroupIndex <= 0 || !ActionList()) return r;
  for (Integer i = 0; i < ActionList()->ActionCount(); ++i)
    if (auto* a = dynamic_cast<TCustomAction*>(ActionList()->Actions(i));
        a && a != this && a->FGroupIndex == FGroupIndex)
      r.push_back(a);
  return r;
}

void TCustomAction::SetHint(StringView AValue) { Changer(FHint, String(AValue), &TActionLink::SetHint); }

void TCustomAction::SetImageIndex(Integer AValue) { Changer(FImageIndex, AValue, &TActionLink::SetImageIndex); }

void TCustomAction::SetShortCut(TShortCut AValue) { Changer(FShortCut, AValue, &TActionLink::SetShortCut); }

void TCustomAction::SetVisible(bool AValue) { Changer(FVisible, AValue, &TActionLink::SetVisible); }

bool TCustomAction::Execute() {
  const TGarde garde(*this);
  Update();
  // OnUpdate may have freed the action.
  if (garde.Libere() || !FEnabled) return false;
  // A checked action of a group stays checked: the group's other action unchecks it.
  if (AutoCheck && (!FChecked || FGroupIndex == 0)) SetChecked(!FChecked);
  if (garde.Libere()) return false;
  return TContainedAction::Execute();
}

bool TCustomAction::Update() {
  const bool r = TContainedAction::Update();
  // Only ever disables: an action the program disabled stays so.
  if (!r && DisableIfNoHandler && FEnabled && !OnExecute) SetEnabled(false);
  return r;
}

// --- Action lists ---

// The keys that reach the owner control's widget unused (they went up from its children).
struct TActionList::TFiltreRaccourcis : QObject {
  TActionList* Liste = nullptr;
  QPointer<QWidget> Widget;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Widget && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      Word touche = Clavier::ToucheDepuisQt(k->key());
      if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F24) touche = static_cast<Word>(0x70 + (k->key() - Qt::Key_F1));
      const TShortCut raccourci = touche ? ShortCut(touche, Clavier::ShiftDepuisQt(k->modifiers())) : 0;
      if (raccourci && Liste->IsShortCut(raccourci)) {
        k->accept();
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }
  ~TFiltreRaccourcis() override {
    if (Widget) Widget->removeEventFilter(this);
  }
};

TActionList::TActionList(TComposant* AOwner) : TComposant(AOwner) {
  Actions::ListesVivantes().push_back(this);
  for (TComposant* o = AOwner; o; o = o->Owner())
    if (auto* c = dynamic_cast<TControle*>(o); c && c->Widget()) {
      FFiltre = std::make_unique<TFiltreRaccourcis>();
      FFiltre->Liste = this;
      FFiltre->Widget = c->Widget();
      c->Widget()->installEventFilter(FFiltre.get());
      break;
    }
}

TActionList::~TActionList() {
  auto& listes = Actions::ListesVivantes();
  listes.erase(std::remove(listes.begin(), listes.end(), this), listes.end());
  FFiltre.reset();
  // The actions are freed with the list's components, after this list's members: they must
  // not reach back into it.
  for (TContainedAction* a : std::exchange(FActions, {})) a->FActionList = nullptr;
}

bool TActionList::ExecuteAction(TBasicAction* AAction) {
  if (!OnExecute) return false;
  bool traitee = false;
  OnExecute(AAction, traitee);
  return traitee;
}

bool TActionList::UpdateAction(TBasicAction* AAction) {
  if (!OnUpdate) return false;
  bool traitee = false;
  OnUpdate(AAction, traitee);
  return traitee;
}

bool TActionList::IsShortCut(TShortCut AShortCut) {
  if (AShortCut == 0) return false;
  for (TContainedAction* c : std::vector<TContainedAction*>(FActions)) {
    auto* a = dynamic_cast<TCustomAction*>(c);
    if (!a || a->ShortCut() != AShortCut || !a->Visible()) continue;
    // Execute brings it up to date first; a disabled action leaves the key to others.
    return a->Execute();
  }
  return false;
}

}  // namespace ql
