// Single-line and multi-line edits of the class layer: text, selection, a key filter that can
// drop or replace a character, a key-down hook, change and exit notifications. The typing entry
// points are public so that tests drive an edit key by key without a keyboard.
#pragma once

#include <functional>

#include "platform/rtl/String.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/Controles.h"

namespace ql {

class TEditLigne : public TControle {
  QL_CLASS(TEditLigne, TControle)

 public:
  explicit TEditLigne(TComposant* AOwner);
  ~TEditLigne() override;

  String Text() const;
  void SetText(StringView ATexte);
  Integer SelStart() const;
  Integer SelLength() const;
  void SetSelection(Integer ADebut, Integer ALongueur);
  void SelectAll();
  Integer MaxLength() const;
  void SetMaxLength(Integer ALongueur);
  void SetAlignementDroite(bool ADroite);
  void SetSansBordure(bool ASans);
  bool Focused() const;
  void SetFocus();

  std::function<void(TObject*)> OnChange;
  std::function<void(TObject*)> OnExit;
  std::function<void(TObject*, Char&)> OnKeyPress;

  // A typed character: the key filter runs (0 drops it), then the character replaces the
  // selection; Backspace deletes the selection or the character before the caret.
  void Taper(Char AKey);
  // A key down: the hook runs first (a key set to 0 is handled); then the edit's own moves.
  void Touche(Word AKey, TShiftState AShift);
  // Focus moving to another control.
  void Sortir();

  // Hooks of the descendants.
  virtual void KeyPress(Char& AKey);
  virtual void KeyDown(Word& AKey, TShiftState AShift) {}
  virtual void Change();
  virtual void DoExit();
  // Keys the edit wants for itself rather than the form's navigation (Tab, Enter...).
  virtual bool ToucheSpeciale(Word) const { return false; }
  // Several lines (a memo): Enter typed inserts a line break (CR LF in the text).
  bool Multiligne() const;
  // The memo's text rectangle inside the control (left and right margins).
  void SetMargesTexte(Integer AGauche, Integer ADroite);

 protected:
  TEditLigne(TComposant* AOwner, bool AMemo);

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtatEdit;
};

}  // namespace ql
