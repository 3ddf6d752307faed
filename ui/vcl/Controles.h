// Components, controls, forms and frames of the class layer.
//
// Ownership is explicit and separate from Qt's parent: a component frees the components it
// owns (last created first); a control's Qt widget is created and freed by the control, and its
// Qt parent is only where it shows. A form's content can so be docked into another window and
// taken back: before a host control goes, the widgets of controls it does not own are taken out
// of it (undocked, hidden), so that Qt never frees a widget behind its owner's back.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Alignement.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Geometrie.h"

class QWidget;
class QDialog;

namespace ql {

class TBasicAction;
class TControlActionLink;

// The reading order a control or menu asks for (the class library's values).
enum class TBiDiMode : Byte { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TComposant : public TObject {
  QL_CLASS(TComposant, TObject)

 public:
  // The owner, when given, frees this component with itself.
  explicit TComposant(TComposant* AOwner);
  ~TComposant() override;

  TComposant* Owner() const { return FOwner; }
  const String& Name() const { return FName; }
  virtual void SetName(const String& ANom);
  Integer ComponentCount() const { return static_cast<Integer>(FComposants.size()); }
  TComposant* Components(Integer AIndex) const { return FComposants.at(AIndex); }
  // The owned component of that name (exact), or nil.
  TComposant* FindComponent(StringView ANom) const;
  // Hands the component to another owner (nil: nobody frees it but its holder).
  void ChangerProprietaire(TComposant* ANouveau);
  // True from the start of its freeing (the class library's destroying state).
  bool EnDestruction() const { return FEnDestruction; }
  void BeforeDestruction() override {
    FEnDestruction = true;
    TObject::BeforeDestruction();
  }

 private:
  void Inserer(TComposant* c);
  void Retirer(TComposant* c);
  TComposant* FOwner = nullptr;
  String FName;
  std::vector<TComposant*> FComposants;
  bool FEnDestruction = false;
};

// Controls answer the interfaces they implement (skin link, rounded outline, activation
// relay...) without counting references: their owner decides their lifetime.
class TControle : public TComposant, public virtual IInterface {
  QL_CLASS(TControle, TComposant)

 public:
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
  // Creates a plain widget; descendants hand their own widget to the second constructor.
  explicit TControle(TComposant* AOwner);
  ~TControle() override;

  QWidget* Widget() const;
  // The control whose widget shows this one (visual parent only), or nil.
  TControle* Parent() const { return FParent; }
  virtual void SetParent(TControle* AParent);
  // The controls shown inside this one, in the order they were placed.
  std::vector<TControle*> Controls() const;
  // False for controls drawn without a window of their own in the class library (graphic
  // controls): they hold no children and take no window region.
  virtual bool EstControleFenetre() const { return true; }
  // Docks the widget into a bare host widget (a panel of another window).
  void SetParentWidget(QWidget* AHote);
  void SetName(const String& ANom) override;

  bool Visible() const;
  void SetVisible(bool AValeur);
  bool Enabled() const;
  virtual void SetEnabled(bool AValeur);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& APolice);
  // The hint shown over the control (its tooltip).
  String Hint() const;
  void SetHint(StringView AHint);
  TRect BoundsRect() const;
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
  Integer Width() const { return BoundsRect().Width(); }
  Integer Height() const { return BoundsRect().Height(); }
  // The cursor by the class library's number (ui/vcl/Curseurs.h).
  void SetCursor(Integer ACurseur);
  void Invalidate();

  // Alignment in the parent's client area (its widget's contents rectangle) and anchors; the
  // parent places its aligned and anchored children again whenever it is resized, its margins
  // change or one of them is shown, hidden, moved or resized.
  TAlign Align() const;
  void SetAlign(TAlign AValeur);
  TAnchors Anchors() const;
  void SetAnchors(TAnchors AValeur);
  // Places the aligned and anchored children now.
  void Realign();
  // Places the aligned and anchored controls among a widget's children (a control's or a bare
  // host's); AControle, when given, is the child just placed by hand (first among its equals).
  static void AlignerEnfants(QWidget* AParent, const TControle* AControle = nullptr);

  // The control that owns a widget, or nil when the widget is no control's.
  static TControle* DeWidget(const QWidget* AWidget);
  // Screen coordinates of a point of the control's client area.
  TPoint ClientToScreen(TPoint APoint) const;
  // Runs a handler from inside one of the widget's own operations (a signal or an event filter
  // of Qt's, which goes on with the widget afterwards): a control freed meanwhile leaves that
  // widget hidden, out of its window, to be freed from the loop. Answers whether the widget
  // still belongs to the control it belonged to before.
  static bool AppelDansOperationDuWidget(QWidget* AWidget, const std::function<void()>& AAppel);

  // The action the control follows (not owned; nil: none). Linking copies the action's
  // properties into the control (ActionChange); a click then runs it.
  TBasicAction* Action() const;
  void SetAction(TBasicAction* AAction);
  TControlActionLink* ActionLink() const;
  // The text an action gives the control (its caption, for the controls that have one).
  virtual String TexteAction() const { return {}; }
  virtual void SetTexteAction(StringView) {}
  // Copies the action's caption, enabled state, hint and visibility (with ACheckDefaults only
  // those the control still has at their defaults); descendants copy more.
  virtual void ActionChange(TBasicAction* AAction, bool ACheckDefaults);
  // Brings the linked action up to date.
  void InitiateAction();

 protected:
  TControle(TComposant* AOwner, std::unique_ptr<QWidget> AWidget);
  // The link the control makes to follow an action (descendants follow more properties).
  virtual Possede<TControlActionLink> CreerLienAction();

 private:
  void LibererWidget();
  // The anchors' reference becomes the current place and parent size.
  void ReferencerAncrage();
  void SuivreAlignement();
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  TControle* FParent = nullptr;
  TFont FFont;  // The link to the action the control follows (freed with the control).
  Possede<TControlActionLink> FLienAction;
};

enum class TModalResult : Integer {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
  mrYes = 6, mrNo = 7, mrClose = 8, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14
};

// A top-level window (a Qt dialog, so that ShowModal runs its own loop).
class TFiche : public TControle {
  QL_CLASS(TFiche, TControle)

 public:
  explicit TFiche(TComposant* AOwner);
  ~TFiche() override;

  QDialog* Dialogue() const;
  String Caption() const;
  void SetCaption(StringView ATexte);
  void Show();
  void Hide();
  // Runs the window's own loop until ModalResult is set or it is closed (mrCancel then).
  TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  // A result other than mrNone ends ShowModal.
  void SetModalResult(TModalResult AValeur);
  String TexteAction() const override { return Caption(); }
  void SetTexteAction(StringView ATexte) override { SetCaption(ATexte); }
  void Close();
  bool Maximise() const;
  void SetMaximise(bool AValeur);

  // Asked before the window closes (true lets it close).
  std::function<bool(TFiche*)> OnCloseQuery;
  // Shown (modal or not), the form belongs to the window the user works in (the active
  // window, else the main form) and opens centred over it; a form that places itself clears it.
  bool CentrerSurFenetre = true;

  // The forms that exist, in the order they were made (the screen's forms).
  static std::vector<TFiche*> Fiches();

 private:
  TModalResult FModalResult = TModalResult::mrNone;
};

namespace Controles {
// The window a dialog opened now belongs to: the active window, else the application's main
// form when shown, else the last form shown; never AExclue; nil when there is none.
QWidget* FenetreDeReference(const QWidget* AExclue);
// Makes AFenetre a window of AReference (the window system keeps it above and may place it)
// and centres it over it, inside AReference's screen; nothing without a reference.
void PlacerSurFenetre(QWidget* AFenetre, QWidget* AReference);
}  // namespace Controles

// A panel made to be placed inside another control (a frame of the class library).
class TCadre : public TControle {
  QL_CLASS(TCadre, TControle)

 public:
  explicit TCadre(TComposant* AOwner);
};

}  // namespace ql
