#include "ui/vcl/Edits.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/vcl/PontQt.h"

namespace ql {

namespace Edits {

class TLigne : public QLineEdit {
 public:
  TEditLigne* Edit = nullptr;
  bool SansSignal = false;
  TLigne() {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
      if (Edit && !SansSignal) Edit->Change();
    });
  }

 protected:
  bool event(QEvent* e) override {
    if (Edit && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && Edit->ToucheSpeciale(VK_TAB)) {
        keyPressEvent(k);
        return true;
      }
    }
    return QLineEdit::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!Edit) return QLineEdit::keyPressEvent(e);
    TEditLigne* edit = Edit;
    Word cle = Clavier::ToucheDepuisQt(e->key());
    const TShiftState etat = Clavier::ShiftDepuisQt(static_cast<int>(e->modifiers()));
    if (cle != 0 && (cle < u'0' || cle > u'Z')) {
      edit->KeyDown(cle, etat);
      if (cle == 0) return;
    }
    const QString texte = e->text();
    if (e->key() == Qt::Key_Backspace || (!texte.isEmpty() && texte.at(0).isPrint())) {
      edit->Taper(e->key() == Qt::Key_Backspace ? static_cast<Char>(VK_BACK) : static_cast<Char>(texte.at(0).unicode()));
      return;
    }
    if (!texte.isEmpty() && !texte.at(0).isPrint() && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter &&
        e->key() != Qt::Key_Escape && e->key() != Qt::Key_Tab) {
      // Control characters (clipboard shortcuts among them) go through the filter too.
      Char c = static_cast<Char>(texte.at(0).unicode());
      edit->KeyPress(c);
      if (c == 0) return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (Edit) Edit->Sortir();
  }
};

}  // namespace Edits

struct TEditLigne::TEtat {
  Edits::TLigne* Ligne = nullptr;
};

TEditLigne::TEditLigne(TComposant* AOwner) : TEditLigne(AOwner, false) {}

TEditLigne::TEditLigne(TComposant* AOwner, bool) : TControle(AOwner, std::make_unique<Edits::TLigne>()), FEtatEdit(std::make_unique<TEtat>()) {
  FEtatEdit->Ligne = static_cast<Edits::TLigne*>(Widget());
  FEtatEdit->Ligne->Edit = this;
}

TEditLigne::~TEditLigne() {
  if (FEtatEdit->Ligne) FEtatEdit->Ligne->Edit = nullptr;
}

String TEditLigne::Text() const { return PontQt::DepuisQString(FEtatEdit->Ligne->text()); }

void TEditLigne::SetText(StringView ATexte) {
  const QString t = PontQt::VersQString(ATexte);
  if (t == FEtatEdit->Ligne->text()) return;
  FEtatEdit->Ligne->setText(t);
}

Integer TEditLigne::SelStart() const {
  const QLineEdit* l = FEtatEdit->Ligne;
  return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
}

Integer TEditLigne::SelLength() const { return static_cast<Integer>(FEtatEdit->Ligne->selectedText().size()); }

void TEditLigne::SetSelection(Integer ADebut, Integer ALongueur) {
  QLineEdit* l = FEtatEdit->Ligne;
  if (ALongueur > 0)
    l->setSelection(ADebut, ALongueur);
  else {
    l->deselect();
    l->setCursorPosition(ADebut);
  }
}

void TEditLigne::SelectAll() { FEtatEdit->Ligne->selectAll(); }

Integer TEditLigne::MaxLength() const { return FEtatEdit->Ligne->maxLength(); }

void TEditLigne::SetMaxLength(Integer ALongueur) { FEtatEdit->Ligne->setMaxLength(ALongueur > 0 ? ALongueur : 32767); }

void TEditLigne::SetAlignementDroite(bool ADroite) {
  FEtatEdit->Ligne->setAlignment(ADroite ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TEditLigne::SetSansBordure(bool ASans) { FEtatEdit->Ligne->setFrame(!ASans); }

bool TEditLigne::Focused() const { return FEtatEdit->Ligne->hasFocus(); }

void TEditLigne::SetFocus() { FEtatEdit->Ligne->setFocus(Qt::OtherFocusReason); }

void TEditLigne::KeyPress(Char& AKey) {
  if (OnKeyPress) OnKeyPress(this, AKey);
}

void TEditLigne::Change() {
  if (OnChange) OnChange(this);
}

void TEditLigne::DoExit() {
  if (OnExit) OnExit(this);
}

void TEditLigne::Sortir() { DoExit(); }

void TEditLigne::Taper(Char AKey) {
  KeyPress(AKey);
  if (AKey == 0) return;
  String t = Text();
  Integer debut = SelStart();
  Integer longueur = SelLength();
  if (AKey == VK_BACK) {
    if (longueur == 0 && debut > 0) {
      --debut;
      longueur = 1;
    }
    t.erase(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
  } else {
    if (MaxLength() > 0 && static_cast<Integer>(t.size()) - longueur >= MaxLength()) return;
    t.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur), 1, AKey);
    ++debut;
  }
  SetText(t);
  SetSelection(debut, 0);
}

void TEditLigne::Touche(Word AKey, TShiftState AShift) {
  KeyDown(AKey, AShift);
  if (AKey == 0) return;
  const Integer debut = SelStart();
  const Integer n = static_cast<Integer>(Text().size());
  switch (AKey) {
    case VK_LEFT: SetSelection(std::max(0, debut - 1), 0); break;
    case VK_RIGHT: SetSelection(std::min(n, debut + SelLength() + 1), 0); break;
    case VK_HOME: SetSelection(0, 0); break;
    case VK_END: SetSelection(n, 0); break;
    default: break;
  }
}

}  // namespace ql
