#include "ui/vcl/Edits.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

#include "ui/vcl/PontQt.h"

namespace ql {

namespace Edits {

// Whether the edit outlived the handler just called (guarded by its widget, taken before).
bool Vivant(const QPointer<QWidget>& AWidget, const TEditLigne* AEdit) {
  return AWidget && TControle::DeWidget(AWidget) == AEdit;
}

class TLigne : public QLineEdit {
 public:
  TEditLigne* Edit = nullptr;
  bool SansSignal = false;
  TLigne() {
    // Qt goes on with the widget after the signal: OnChange may free the edit, not the widget.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
      if (TEditLigne* e = Edit; e && !SansSignal) TControle::AppelDansOperationDuWidget(this, [e] { e->Change(); });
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
    const QPointer<QWidget> garde(this);
    Word cle = Clavier::ToucheDepuisQt(e->key());
    const TShiftState etat = Clavier::ShiftDepuisQt(static_cast<int>(e->modifiers()));
    if (cle != 0 && (cle < u'0' || cle > u'Z')) {
      edit->KeyDown(cle, etat);
      // The hook may free the edit (a key that ends an input): nothing of it is touched then.
      if (cle == 0 || !Vivant(garde, edit)) return;
    }
    const QString texte = e->text();
    // Enter and Escape reach the key filter as typed characters, as the system's edits send them.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
      edit->Taper(static_cast<Char>(e->key() == Qt::Key_Escape ? VK_ESCAPE : VK_RETURN));
      return;
    }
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

// The memo: the same plumbing over a plain-text editor.
class TMemo : public QPlainTextEdit {
 public:
  TEditLigne* Edit = nullptr;
  bool SansSignal = false;
  void DefinirMarges(int gauche, int droite) { setViewportMargins(gauche, 0, droite, 0); }
  TMemo() {
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
      if (TEditLigne* e = Edit; e && !SansSignal) TControle::AppelDansOperationDuWidget(this, [e] { e->Change(); });
    });
  }

 protected:
  bool event(QEvent* e) override {
    if (Edit && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
        if (Edit->ToucheSpeciale(VK_TAB)) {
          keyPressEvent(k);
          return true;
        }
        // Tab moves the focus rather than typing a tab.
        return focusNextPrevChild(k->key() == Qt::Key_Tab);
      }
    }
    return QPlainTextEdit::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!Edit) return QPlainTextEdit::keyPressEvent(e);
    const QPointer<QWidget> garde(this);
    Word cle = Clavier::ToucheDepuisQt(e->key());
    const TShiftState etat = Clavier::ShiftDepuisQt(static_cast<int>(e->modifiers()));
    if (cle != 0 && (cle < u'0' || cle > u'Z')) {
      Edit->KeyDown(cle, etat);
      if (cle == 0 || !garde || !Edit) return;
    }
    const QString texte = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape ||
        e->key() == Qt::Key_Backspace || (!texte.isEmpty() && texte.at(0).isPrint())) {
      const Char c = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? static_cast<Char>(VK_RETURN)
                     : e->key() == Qt::Key_Escape                            ? static_cast<Char>(VK_ESCAPE)
                     : e->key() == Qt::Key_Backspace                         ? static_cast<Char>(VK_BACK)
                                                                             : static_cast<Char>(texte.at(0).unicode());
      Edit->Taper(c);
      return;
    }
    QPlainTextEdit::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QPlainTextEdit::focusOutEvent(e);
    if (Edit) Edit->Sortir();
  }
};

}  // namespace Edits

struct TEditLigne::TEtat {
  Edits::TLigne* Ligne = nullptr;
  Edits::TMemo* Memo = nullptr;
  Integer LongueurMax = 0;
};

TEditLigne::TEditLigne(TComposant* AOwner) : TEditLigne(AOwner, false) {}

namespace Edits {
std::unique_ptr<QWidget> Creer(bool AMemo) {
  if (AMemo) return std::make_unique<TMemo>();
  return std::make_unique<TLigne>();
}
// The memo's text with CR LF line breaks, and back.
String VersTexte(const QString& q) {
  String s = PontQt::DepuisQString(q);
  String r;
  for (Char c : s) {
    if (c == u'\n') r += u'\r';
    r += c;
  }
  return r;
}
QString DepuisTexte(StringView t) {
  String s;
  for (Char c : t)
    if (c != u'\r') s += c;
  return PontQt::VersQString(s);
}
// A position in the text (CR LF counted as two) from a position in the memo, and back.
Integer VersPosition(const QString& q, int p) {
  Integer n = p;
  for (int i = 0; i < p && i < q.size(); ++i)
    if (q.at(i) == QLatin1Char('\n')) ++n;
  return n;
}
int DepuisPosition(const QString& q, Integer p) {
  int i = 0;
  Integer n = 0;
  while (i < q.size() && n < p) {
    n += q.at(i) == QLatin1Char('\n') ? 2 : 1;
    ++i;
  }
  return i;
}
}  // namespace Edits

TEditLigne::TEditLigne(TComposant* AOwner, bool AMemo)
    : TControle(AOwner, Edits::Creer(AMemo)), FEtatEdit(std::make_unique<TEtat>()) {
  if (AMemo) {
    FEtatEdit->Memo = static_cast<Edits::TMemo*>(Widget());
    FEtatEdit->Memo->Edit = this;
  } else {
    FEtatEdit->Ligne = static_cast<Edits::TLigne*>(Widget());
    FEtatEdit->Ligne->Edit = this;
  }
}

TEditLigne::~TEditLigne() {
  if (FEtatEdit->Ligne) FEtatEdit->Ligne->Edit = nullptr;
  if (FEtatEdit->Memo) FEtatEdit->Memo->Edit = nullptr;
}

bool TEditLigne::Multiligne() const { return FEtatEdit->Memo != nullptr; }

String TEditLigne::Text() const {
  if (FEtatEdit->Memo) return Edits::VersTexte(FEtatEdit->Memo->toPlainText());
  return PontQt::DepuisQString(FEtatEdit->Ligne->text());
}

void TEditLigne::SetText(StringView ATexte) {
  if (FEtatEdit->Memo) {
    const QString t = Edits::DepuisTexte(ATexte);
    if (t != FEtatEdit->Memo->toPlainText()) FEtatEdit->Memo->setPlainText(t);
    return;
  }
  const QString t = PontQt::VersQString(ATexte);
  if (t == FEtatEdit->Ligne->text()) return;
  FEtatEdit->Ligne->setText(t);
}

Integer TEditLigne::SelStart() const {
  if (const Edits::TMemo* m = FEtatEdit->Memo)
    return Edits::VersPosition(m->toPlainText(), m->textCursor().selectionStart());
  const QLineEdit* l = FEtatEdit->Ligne;
  return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
}

Integer TEditLigne::SelLength() const {
  if (const Edits::TMemo* m = FEtatEdit->Memo) {
    const QTextCursor c = m->textCursor();
    const QString q = m->toPlainText();
    return Edits::VersPosition(q, c.selectionEnd()) - Edits::VersPosition(q, c.selectionStart());
  }
  return static_cast<Integer>(FEtatEdit->Ligne->selectedText().size());
}

void TEditLigne::SetSelection(Integer ADebut, Integer ALongueur) {
  if (Edits::TMemo* m = FEtatEdit->Memo) {
    const QString q = m->toPlainText();
    QTextCursor c = m->textCursor();
    c.setPosition(Edits::DepuisPosition(q, ADebut));
    if (ALongueur > 0) c.setPosition(Edits::DepuisPosition(q, ADebut + ALongueur), QTextCursor::KeepAnchor);
    m->setTextCursor(c);
    return;
  }
  QLineEdit* l = FEtatEdit->Ligne;
  if (ALongueur > 0)
    l->setSelection(ADebut, ALongueur);
  else {
    l->deselect();
    l->setCursorPosition(ADebut);
  }
}

void TEditLigne::SelectAll() {
  if (FEtatEdit->Memo)
    FEtatEdit->Memo->selectAll();
  else
    FEtatEdit->Ligne->selectAll();
}

Integer TEditLigne::MaxLength() const {
  return FEtatEdit->Memo ? FEtatEdit->LongueurMax : FEtatEdit->Ligne->maxLength();
}

void TEditLigne::SetMaxLength(Integer ALongueur) {
  if (FEtatEdit->Memo)
    FEtatEdit->LongueurMax = std::max(ALongueur, 0);
  else
    FEtatEdit->Ligne->setMaxLength(ALongueur > 0 ? ALongueur : 32767);
}

void TEditLigne::SetAlignementDroite(bool ADroite) {
  if (FEtatEdit->Ligne)
    FEtatEdit->Ligne->setAlignment(ADroite ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void TEditLigne::SetSansBordure(bool ASans) {
  if (FEtatEdit->Memo)
    FEtatEdit->Memo->setFrameStyle(ASans ? QFrame::NoFrame : QFrame::StyledPanel);
  else
    FEtatEdit->Ligne->setFrame(!ASans);
}

void TEditLigne::SetMargesTexte(Integer AGauche, Integer ADroite) {
  if (FEtatEdit->Memo) FEtatEdit->Memo->DefinirMarges(AGauche, ADroite);
}

bool TEditLigne::Focused() const { return Widget()->hasFocus(); }

void TEditLigne::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

void TEditLigne::KeyPress(Char& AKey) {
  if (!OnKeyPress) return;
  const QPointer<QWidget> garde(Widget());
  OnKeyPress(this, AKey);
  // An edit freed by its handler takes the key no further (its descendants stop on a nil key).
  if (!Edits::Vivant(garde, this)) AKey = 0;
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
      // A line break goes whole.
      const bool saut = debut >= 2 && t[static_cast<std::size_t>(debut - 1)] == u'\n' && t[static_cast<std::size_t>(debut - 2)] == u'\r';
      longueur = saut ? 2 : 1;
      debut -= longueur;
    }
    t.erase(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
  } else if (AKey == VK_RETURN || AKey == VK_ESCAPE) {
    if (AKey == VK_ESCAPE || !Multiligne()) return;
    t.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur), u"\r\n");
    debut += 2;
  } else {
    if (MaxLength() > 0 && static_cast<Integer>(t.size()) - longueur >= MaxLength()) return;
    t.replace(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur), 1, AKey);
    ++debut;
  }
  const QPointer<QWidget> garde(Widget());
  SetText(t);
  // OnChange may have freed the edit.
  if (Edits::Vivant(garde, this)) SetSelection(debut, 0);
}

void TEditLigne::Touche(Word AKey, TShiftState AShift) {
  const QPointer<QWidget> garde(Widget());
  KeyDown(AKey, AShift);
  if (AKey == 0 || !Edits::Vivant(garde, this)) return;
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
