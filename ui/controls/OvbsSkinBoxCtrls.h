// The program's subclasses of the skin pack's boxes: the combo box whose drop-down list widens
// to its items, the edits with the program's context menu and the start of their text shown when
// they lose the focus, and the numeric edit's range-correction event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/I_PersonnalisationCalendrier.h"
#include "ui/controls/OvbsSkinCtrls.h"

namespace ql {

class TOvSkinPopupMenu;
class TOvbsSkinPopupMonthCalendar;
struct TFormatSettings;

namespace OvbsSkinBoxCtrls {
// The drop-down list's width: 0 (the combo box's own) when the combo box is as wide as its
// widest item + 20; otherwise that width, plus the scroll bar's when the items exceed the
// drop-down count, at most three times the combo box's width.
Integer LargeurListe(Integer ALargeurCombo, Integer ALargeurItemMax, Integer ANombreItems,
                     Integer ADropDownCount, Integer ALargeurBarre);
// A typed "." becomes the decimal separator of the user's settings.
Char ToucheNumerique(Char ATouche);
// Whether a numeric edit takes a character typed over [ADebut, AFin) of its text: the text it
// gives must read as a number being typed (a minus sign first, digits, in floating mode one
// decimal separator followed by at most ADecimales digits).
bool CaractereNumeriquePermis(StringView ATexte, Integer ADebut, Integer AFin, Char ACaractere, bool AFlottant,
                              Integer ADecimales, Char ASeparateur);
// Whether a date edit accepts its text (blanks stand for positions not typed yet), with the
// user's date settings: the shape of the longest date tells which part is the day, the month
// and the year; an unfinished text is accepted when each part is valid or still holds a
// blank; a finished one when it is an existing date that AInterdite does not refuse.
bool TexteDateAcceptable(StringView ATexte, const TFormatSettings& AReglages,
                         const std::function<bool(TDateTime)>& AInterdite);
// The date of a finished text (false when it is none).
bool DateDuTexte(StringView ATexte, const TFormatSettings& AReglages, TDateTime& ADate);
}  // namespace OvbsSkinBoxCtrls

class TOvbsSkinComboBox : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinComboBox, TControle)

 public:
  explicit TOvbsSkinComboBox(TComposant* AOwner);
  ~TOvbsSkinComboBox() override;

  void AjouterItem(StringView ATexte);
  Integer ItemCount() const;
  String Item(Integer AIndex) const;
  Integer ItemIndex() const;
  // Selects the item; OnChange and OnClick fire.
  void SetItemIndex(Integer AIndex);
  // The index of the text among the items, -1 when absent.
  Integer IndexDe(StringView ATexte) const;
  // Selects the text's item when present; answers its index (-1 when absent).
  Integer SelectionnerTexte(StringView ATexte);
  void SetItemIndexSansEvenement(Integer AIndex);
  void SetItemIndexAvecEvenements(Integer AIndex);
  static void ViderComboBox(TOvbsSkinComboBox* ACombo);

  bool AutoListSize = true;
  Integer DropDownCount = 8;
  // The list's width at its last drop-down (0: the combo box's own).
  Integer ListBoxWidth() const { return FListBoxWidth; }
  // What happens just before the list drops down (the width computed).
  void AvantDeroulement();
  std::function<void(TObject*)> OnChange, OnClick;

 private:
  Integer FListBoxWidth = 0;
  bool FSansEvenement = false;
};

// The edit: the program's context menu, the start of the text shown when it loses the focus.
class TOvbsSkinEdit : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinEdit, TControle)

 public:
  explicit TOvbsSkinEdit(TComposant* AOwner);
  ~TOvbsSkinEdit() override;
  String Text() const;
  void SetText(StringView ATexte);
  bool ReadOnly() const;
  void SetReadOnly(bool AValeur);
  // Builds the context menu (the previous one freed) and shows it at a screen point.
  void MenuContextuel(Integer X, Integer Y);
  TOvSkinPopupMenu* Menu() const { return FMenu.get(); }
  // Leaving the edit: a Home key first, then the descendant's handling.
  virtual void SortieFocus();

 protected:
  TOvbsSkinEdit(TComposant* AOwner, std::unique_ptr<QWidget> AWidget);

 private:
  void Preparer();
  Possede<TOvSkinPopupMenu> FMenu;
};

class TOvbsSkinMaskEdit : public TOvbsSkinEdit {
  QL_CLASS(TOvbsSkinMaskEdit, TOvbsSkinEdit)

 public:
  using TOvbsSkinEdit::TOvbsSkinEdit;
  void SetEditMask(StringView AMasque);
};

class TOvbsSkinPasswordEdit : public TOvbsSkinEdit {
  QL_CLASS(TOvbsSkinPasswordEdit, TOvbsSkinEdit)

 public:
  explicit TOvbsSkinPasswordEdit(TComposant* AOwner);
};

enum class TValueType : Byte { vtInteger, vtFloat };

class TOvbsSkinNumericEdit : public TOvbsSkinEdit {
  QL_CLASS(TOvbsSkinNumericEdit, TOvbsSkinEdit)

 public:
  explicit TOvbsSkinNumericEdit(TComposant* AOwner);
  TValueType ValueType = TValueType::vtInteger;
  Extended MinValue = 0;
  Extended MaxValue = 0;
  // What the up and down keys add or take away (when UseUpDownKeys), within the range when
  // there is one.
  Extended Increment = 1;
  bool UseUpDownKeys = true;
  // Decimals kept in floating mode (the value shown is rounded to them, typing stops there).
  Integer Decimal = 2;
  Extended Value() const { return FValeur; }
  void SetValue(Extended AValeur);
  // A typed character, as the pack receives it (a "." becomes the decimal separator); one that
  // would not leave a number is dropped with a beep. Answers whether it was taken.
  bool ToucheTapee(Char ATouche);
  // The up (true) or down key: the value read from the text moves by Increment.
  void AppliquerIncrement(bool AMonter);
  // Leaving the edit: the range event for a number outside the range, then the value brought
  // back into it.
  void SortieFocus() override;
  std::function<void(TObject*)> OnAutoCorrectionMinMax;

 private:
  // The number the text reads (the last value when it reads none).
  Extended ValeurDuTexte() const;
  Extended FValeur = 0;
};

// The spin edit: a whole number with arrows.
class TOvbsSkinSpinEdit : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinSpinEdit, TControle)

 public:
  explicit TOvbsSkinSpinEdit(TComposant* AOwner);
  ~TOvbsSkinSpinEdit() override;
  Integer Value() const;
  void SetValue(Integer AValeur);
  void SetMinValue(Integer AValeur);
  void SetMaxValue(Integer AValeur);
  std::function<void(TObject*)> OnChange;
};

// The up-down arrows alone, moving a position.
class TOvbsSkinUpDown : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinUpDown, TControle)

 public:
  explicit TOvbsSkinUpDown(TComposant* AOwner);
  ~TOvbsSkinUpDown() override;
  Integer Position() const;
  void SetPosition(Integer AValeur);
  void SetMin(Integer AValeur);
  void SetMax(Integer AValeur);
  // The position changed (by the arrows or the program).
  std::function<void(TObject*)> OnChange;
};

// The slider: it fills its background with the skin's lightest colour once its link is
// initialised.
class TOvbsSkinSlider : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinSlider, TControle)

 public:
  explicit TOvbsSkinSlider(TComposant* AOwner);
  Integer Value() const;
  void SetValue(Integer AValeur);
  void SetMinValue(Integer AValeur);
  void SetMaxValue(Integer AValeur);
  TColor CouleurFond() const { return FCouleurFond; }

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
  TColor FCouleurFond = clBtnFace;
};

// The list view of the screens (17 high at first).
class TOvbsSkinListView : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinListView, TControle)

 public:
  explicit TOvbsSkinListView(TComposant* AOwner);
  void AjouterItem(StringView ATexte);
  Integer ItemCount() const;
  String Item(Integer AIndex) const;
};

// The date edit: typed dates that are not acceptable are refused, the drop-down calendar
// picks a date, forbidden days (bounds, weekdays, dates) can be chosen neither way.
class TOvbsSkinDateEdit : public TOvbsSkinEdit, public IGestionCalendrier {
  QL_CLASS(TOvbsSkinDateEdit, TOvbsSkinEdit)

 public:
  explicit TOvbsSkinDateEdit(TComposant* AOwner);
  ~TOvbsSkinDateEdit() override;

  // 0 while the text holds no finished date.
  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime ADate);
  // Sets the date with OnChange set aside (given back even on error).
  void SetDateSansEvenement(TDateTime ADate);
  TbsDaysOfWeeks JoursInterdits() const { return FJoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks AJours);
  TDateTime MinDate() const { return FMinDate; }
  void SetMinDate(TDateTime ADate);
  TDateTime MaxDate() const { return FMaxDate; }
  void SetMaxDate(TDateTime ADate);
  bool EstDateInterdite(TDateTime ADate) const;
  bool TexteAcceptable(StringView ATexte) const;
  // A text typed into the edit (blanks for positions not typed): refused texts leave the
  // edit as it was; answers whether it was taken.
  bool Taper(StringView ATexte);
  // Drops the calendar down under the edit, on the edit's date (today when none).
  void DeroulerCalendrier();
  TOvbsSkinPopupMonthCalendar* Calendrier() const { return FCalendrier; }
  // The window takes the rounded shape while the skin is there, none without it; again at every
  // size change.
  void AppliquerFormeFenetre();
  void SetSkinDataPack(TOvbsSkinData* ASkinData) override;

  // IGestionCalendrier, forwarded to the drop-down calendar.
  bool AjouterDateInterdite(TDateTime ADate) override;
  void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
  void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void DefinirDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override { SetMinDate(ADate); }
  void SetDateMax(TDateTime ADate) override { SetMaxDate(ADate); }
  void AjouterJourInterdit(TbsDaysOfWeek AJour) override;

  std::function<void(TObject*)> OnChange;

 private:
  void AfficherDate();
  void SurTexteEdite();
  void SurChoixCalendrier(TObject*);
  TOvbsSkinPopupMonthCalendar* FCalendrier = nullptr;
  TbsDaysOfWeeks FJoursInterdits;
  TDateTime FMinDate;
  TDateTime FMaxDate;
  TDateTime FDate;
  String FTexteAccepte;
  bool FEdition = false;
};

}  // namespace ql
