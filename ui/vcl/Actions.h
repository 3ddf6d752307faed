// Actions of the class layer: commands with a caption, hint, enabled and checked states, a
// picture number and a short-cut, run by OnExecute and brought up to date by OnUpdate; the action
// lists that own them; and the action links through which a control or a menu item follows its
// action (the properties it still shares with the action change with it, a click runs it).
//
// A link belongs to its client and is freed with it; an action freed first leaves its links
// without action. The idle update reaches the actions of the clients on show (a control shown
// on screen, an item of a main menu's bar), each action once per idle turn; the items of a menu
// update their actions when the menu opens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/Controles.h"

namespace ql {

class TActionList;
class TBasicAction;
class TCustomAction;
class TImageList;
class TMenuItem;

// A key with its shift keys as the class library packs it: the virtual-key code in the low byte,
// Shift 0x2000, Ctrl 0x4000, Alt 0x8000; 0 for none.
using TShortCut = Word;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(Word AKey, TShiftState AShift);
void ShortCutToKey(TShortCut AShortCut, Word& AKey, TShiftState& AShift);
// "Ctrl+Maj+S", "F2", "Suppr"...: the text a menu shows beside its item (empty for none).
String ShortCutToText(TShortCut AShortCut);

// What ties a client (a control, a menu item) to an action.
class TBasicActionLink : public TObject {
  QL_CLASS(TBasicActionLink, TObject)

 public:
  explicit TBasicActionLink(TObject* AClient);
  ~TBasicActionLink() override;
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;

  TObject* Client() const { return FClient; }
  TBasicAction* Action() const { return FAction; }
  virtual void SetAction(TBasicAction* AValue);
  // Runs the action for the client (the action's ActionComponent meanwhile); true when a handler
  // ran.
  virtual bool Execute(TObject* AComponent = nullptr);
  // Brings the action up to date; true when a handler ran.
  virtual bool Update();
  // Whether the idle update reaches the action through this client now.
  virtual bool AMettreAJour() const { return false; }
  // Called after a property of the action changed (the action given).
  std::function<void(TBasicAction*)> OnChange;

 protected:
  friend class TBasicAction;
  virtual void Change() {
    if (OnChange) OnChange(FAction);
  }
  // The action is being freed: the link stays, without action.
  virtual void ActionLiberee() { FAction = nullptr; }
  TObject* FClient;
  TBasicAction* FAction = nullptr;

 private:
  // While Execute runs: set when the handler frees this link (with its client).
  bool* FLibereEnExecution = nullptr;
};

// A link to a custom action: each property of the client follows the action's while the client
// still shows the action's value (IsXLinked); the setters apply a new value to such a client.
class TActionLink : public TBasicActionLink {
  QL_CLASS(TActionLink, TBasicActionLink)

 public:
  using TBasicActionLink::TBasicActionLink;
  virtual bool IsCaptionLinked() const { return EstPersonnalisee(); }
  virtual bool IsCheckedLinked() const { return EstPersonnalisee(); }
  virtual bool IsEnabledLinked() const { return EstPersonnalisee(); }
  virtual bool IsGroupIndexLinked() const { return EstPersonnalisee(); }
  virtual bool IsHintLinked() const { return EstPersonnalisee(); }
  virtual bool IsImageIndexLinked() const { return EstPersonnalisee(); }
  virtual bool IsShortCutLinked() const { return EstPersonnalisee(); }
  virtual bool IsVisibleLinked() const { return EstPersonnalisee(); }
  virtual void SetCaption(StringView) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetGroupIndex(Integer) {}
  virtual void SetHint(StringView) {}
  virtual void SetImageIndex(Integer) {}
  virtual void SetShortCut(TShortCut) {}
  virtual void SetVisible(bool) {}

 protected:
  // The action as a custom action (nil for another kind or none).
  TCustomAction* ActionPersonnalisee() const;
  bool EstPersonnalisee() const { return ActionPersonnalisee() != nullptr; }
};

// The link of a control: caption (the control's text), enabled state, hint and visibility.
class TControlActionLink : public TActionLink {
  QL_CLASS(TControlActionLink, TActionLink)

 public:
  explicit TControlActionLink(TControle* AClient) : TActionLink(AClient), FControle(AClient) {}
  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;
  void SetCaption(StringView AValue) override;
  void SetEnabled(bool AValue) override;
  void SetHint(StringView AValue) override;
  void SetVisible(bool AValue) override;
  // A control shown on screen (visible and in a shown window).
  bool AMettreAJour() const override;

 protected:
  TControle* FControle;
};

// The link of a menu item: every property of the item; the menu is told of each change.
class TMenuActionLink : public TActionLink {
  QL_CLASS(TMenuActionLink, TActionLink)

 public:
  explicit TMenuActionLink(TMenuItem* AClient);
  bool IsCaptionLinked() const override;
  bool IsCheckedLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsImageIndexLinked() const override;
  bool IsShortCutLinked() const override;
  bool IsVisibleLinked() const override;
  void SetCaption(StringView AValue) override;
  void SetChecked(bool AValue) override;
  void SetEnabled(bool AValue) override;
  void SetImageIndex(Integer AValue) override;
  void SetShortCut(TShortCut AValue) override;
  void SetVisible(bool AValue) override;
  // A visible item of a main menu's bar while the bar shows.
  bool AMettreAJour() const override;

 private:
  // Sets an item's property when it is linked, and tells its menu.
  template <typename T>
  void Appliquer(bool ALie, T& AChamp, T AValeur);
  TMenuItem* FItem;
};

class TBasicAction : public TComposant {
  QL_CLASS(TBasicAction, TComposant)

 public:
  explicit TBasicAction(TComposant* AOwner);
  // The links lose the action.
  ~TBasicAction() override;

  std::function<void(TObject*)> OnExecute;
  std::function<void(TObject*)> OnUpdate;
  // Called after a property changed.
  std::function<void(TObject*)> OnChange;
  // Runs OnExecute; true when it ran.
  virtual bool Execute();
  // Runs OnUpdate; true when it ran.
  virtual bool Update();
  // The client that runs the action, while a link runs it.
  TObject* ActionComponent = nullptr;
  Integer ClientCount() const { return static_cast<Integer>(FClients.size()); }
  TBasicActionLink* Clients(Integer AIndex) const { return FClients.at(static_cast<std::size_t>(AIndex)); }

 protected:
  // OnChange, then every link's change notification.
  virtual void Change();
  // Watches the action while handlers run: Libere tells whether one of them freed it (watches
  // nest; the destructor tells them all).
  class TGarde {
   public:
    explicit TGarde(TBasicAction& AAction);
    ~TGarde();
    TGarde(const TGarde&) = delete;
    TGarde& operator=(const TGarde&) = delete;
    bool Libere() const { return FLibere; }

   private:
    TBasicAction& FAction;
    bool* FEnglobante;
    bool FLibere = false;
  };

 private:
  friend class TBasicActionLink;
  std::vector<TBasicActionLink*> FClients;
  bool* FLibere = nullptr;
};

// An action of an action list: the list may run and update it first.
class TContainedAction : public TBasicAction {
  QL_CLASS(TContainedAction, TBasicAction)

 public:
  // An owner that is an action list takes the action into its list.
  explicit TContainedAction(TComposant* AOwner);
  ~TContainedAction() override;
  TActionList* ActionList() const { return FActionList; }
  // Moves the action into that list, which then owns it (nil: out of any list, owned by no one
  // but its holder).
  void SetActionList(TActionList* AValue);
  String Category;
  // The place in its list (-1 outside a list).
  Integer Index() const;
  // The list's OnExecute, else the action's own.
  bool Execute() override;
  // The list's OnUpdate, else the action's own.
  bool Update() override;

 private:
  friend class TActionList;
  TActionList* FActionList = nullptr;
};

class TCustomAction : public TContainedAction {
  QL_CLASS(TCustomAction, TContainedAction)

 public:
  explicit TCustomAction(TComposant* AOwner);

  const String& Caption() const { return FCaption; }
  void SetCaption(StringView AValue);
  bool Checked() const { return FChecked; }
  // Checking an action of a group (GroupIndex > 0) unchecks the others of its list's group.
  void SetChecked(bool AValue);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue);
  Integer GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer AValue);
  const String& Hint() const { return FHint; }
  void SetHint(StringView AValue);
  // The picture's number in the list's Images (-1: none).
  Integer ImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer AValue);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut AValue);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue);
  // Execute toggles the check mark first (a checked action of a group stays checked).
  bool AutoCheck = false;
  // An update that no handler answers disables the action when it has no OnExecute.
  bool DisableIfNoHandler = false;

  // Brings the action up to date, then runs it when it is enabled; true when a handler ran.
  bool Execute() override;
  bool Update() override;

 private:
  // Sets a property: the links first, then the value, then the change notification; false when
  // the value was already that.
  template <typename T, typename V>
  bool Changer(T& AChamp, const T& AValeur, void (TActionLink::*ALien)(V));
  // The other actions of its list with the same group (none for group 0).
  std::vector<TCustomAction*> AutresDuGroupe() const;
  String FCaption, FHint;
  bool FChecked = false, FEnabled = true, FVisible = true;
  Integer FGroupIndex = 0, FImageIndex = -1;
  TShortCut FShortCut = 0;
};

// The action of the forms: an update that nothing answers disables an action without OnExecute.
class TAction : public TCustomAction {
  QL_CLASS(TAction, TCustomAction)

 public:
  explicit TAction(TComposant* AOwner) : TCustomAction(AOwner) { DisableIfNoHandler = true; }
};

// The actions of a form, owned by the list; their pictures come from Images. Made with a control
// as owner (or a component of one), the list takes the keys left unused inside that control for
// its short-cuts.
class TActionList : public TComposant {
  QL_CLASS(TActionList, TComposant)

 public:
  explicit TActionList(TComposant* AOwner);
  ~TActionList() override;

  Integer ActionCount() const { return static_cast<Integer>(FActions.size()); }
  TContainedAction* Actions(Integer AIndex) const { return FActions.at(static_cast<std::size_t>(AIndex)); }
  TImageList* Images = nullptr;  // not owned
  // Run first for each action of the list; setting Handled stops the action's own handler.
  std::function<void(TBasicAction*, bool& Handled)> OnExecute;
  std::function<void(TBasicAction*, bool& Handled)> OnUpdate;
  // True when OnExecute (OnUpdate) ran and handled the action.
  virtual bool ExecuteAction(TBasicAction* AAction);
  virtual bool UpdateAction(TBasicAction* AAction);
  // Runs the visible action of that short-cut (brought up to date, when enabled); true when one
  // has it.
  bool IsShortCut(TShortCut AShortCut);

 private:
  friend class TContainedAction;
  struct TFiltreRaccourcis;
  std::vector<TContainedAction*> FActions;
  std::unique_ptr<TFiltreRaccourcis> FFiltre;
};

class TBitmap;

namespace Actions {
// The picture AImageIndex of the action's list drawn on a background of AFond, of the list's
// size, transparent in AFond; false (AImage untouched) when the action is no custom action of a
// list with images or the number is out of range.
bool ImageDeLAction(const TBasicAction* AAction, Integer AImageIndex, TColor AFond, TBitmap& AImage);
// One idle update: every action reached by a client on show, once (the loop runs it when idle).
void MettreAJourAuRepos();
// An image list is being freed: the action lists showing its pictures lose it.
void ImagesLiberees(const TImageList* AImages);
}  // namespace Actions

}  // namespace ql
