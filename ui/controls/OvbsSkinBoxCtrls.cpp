#include "ui/controls/OvbsSkinBoxCtrls.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPalette>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvSkinMenu.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvbsSkinBoxCtrls {

Integer LargeurListe(Integer ALargeurCombo, Integer ALargeurItemMax, Integer ANombreItems, Integer ADropDownCount,
                     Integer ALargeurBarre) {
  const Integer l = ALargeurItemMax + 20;
  if (ALargeurCombo >= l) return 0;
  return std::min(l + (ANombreItems > ADropDownCount ? ALargeurBarre : 0), 3 * ALargeurCombo);
}

Char ToucheNumerique(Char ATouche) {
  return ATouche == u'.' ? TFormatSettings::Courant().DecimalSeparator : ATouche;
}

// The combo box's widget: the list's width computed before it drops down.
class TComboQt : public QComboBox {
 public:
  TOvbsSkinComboBox* Combo = nullptr;
  void showPopup() override {
    if (Combo) Combo->AvantDeroulement();
    QComboBox::showPopup();
  }
};

// The edits' widget: the context menu, leaving, typed characters.
class TEditQt : public QLineEdit {
 public:
  TOvbsSkinEdit* Edit = nullptr;

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (Edit) Edit->MenuContextuel(e->globalPos().x(), e->globalPos().y());
  }
  void focusOutEvent(QFocusEvent* e) override {
    if (Edit) Edit->SortieFocus();
    QLineEdit::focusOutEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    auto* n = dynamic_cast<TOvbsSkinNumericEdit*>(Edit);
    if (n && e->text() == QStringLiteral(".")) {
      n->ToucheTapee(u'.');
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
};

}  // namespace OvbsSkinBoxCtrls

namespace {
QComboBox* Combo(const TControle* c) { return static_cast<QComboBox*>(c->Widget()); }
QLineEdit* Ligne(const TControle* c) { return static_cast<QLineEdit*>(c->Widget()); }
}  // namespace

// --- combo box ---

TOvbsSkinComboBox::TOvbsSkinComboBox(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<OvbsSkinBoxCtrls::TComboQt>()), TLienSkinPack(this) {
  auto* c = static_cast<OvbsSkinBoxCtrls::TComboQt*>(Widget());
  c->Combo = this;
  SetBounds(0, 0, 145, 17);
  QObject::connect(c, &QComboBox::activated, c, [this](int) {
    if (OnChange) OnChange(this);
    if (OnClick) OnClick(this);
  });
}

TOvbsSkinComboBox::~TOvbsSkinComboBox() {
  if (auto* c = static_cast<OvbsSkinBoxCtrls::TComboQt*>(Widget())) {
    c->Combo = nullptr;
    QObject::disconnect(c, nullptr, nullptr, nullptr);
  }
}

void TOvbsSkinComboBox::AjouterItem(StringView ATexte) { Combo(this)->addItem(PontQt::VersQString(ATexte)); }
Integer TOvbsSkinComboBox::ItemCount() const { return Combo(this)->count(); }
String TOvbsSkinComboBox::Item(Integer AIndex) const { return PontQt::DepuisQString(Combo(this)->itemText(AIndex)); }
Integer TOvbsSkinComboBox::ItemIndex() const { return Combo(this)->currentIndex(); }

void TOvbsSkinComboBox::SetItemIndex(Integer AIndex) {
  Combo(this)->setCurrentIndex(AIndex);
  if (FSansEvenement) return;
  if (OnChange) OnChange(this);
  if (OnClick) OnClick(this);
}

Integer TOvbsSkinComboBox::IndexDe(StringView ATexte) const {
  return Combo(this)->findText(PontQt::VersQString(ATexte), Qt::MatchExactly);
}

Integer TOvbsSkinComboBox::SelectionnerTexte(StringView ATexte) {
  const Integer i = IndexDe(ATexte);
  if (i >= 0) SetItemIndex(i);
  return i;
}

void TOvbsSkinComboBox::SetItemIndexSansEvenement(Integer AIndex) {
  // Both handlers set aside, and given back even on error.
  struct TGarde {
    bool& Drapeau;
    ~TGarde() { Drapeau = false; }
  } garde{FSansEvenement};
  FSansEvenement = true;
  SetItemIndex(AIndex);
}

void TOvbsSkinComboBox::SetItemIndexAvecEvenements(Integer AIndex) {
  SetItemIndexSansEvenement(AIndex);
  if (OnChange) OnChange(this);
  if (OnClick) OnClick(this);
}

void TOvbsSkinComboBox::ViderComboBox(TOvbsSkinComboBox* ACombo) {
  if (!ACombo) return;
  Combo(ACombo)->setCurrentIndex(-1);
  Combo(ACombo)->clear();
}

void TOvbsSkinComboBox::AvantDeroulement() {
  if (!AutoListSize) return;
  QComboBox* c = Combo(this);
  const QFontMetrics m(c->view() ? c->view()->font() : c->font());
  Integer plusLarge = 0;
  for (int i = 0; i < c->count(); ++i) plusLarge = std::max<Integer>(plusLarge, m.horizontalAdvance(c->itemText(i)));
  FListBoxWidth = OvbsSkinBoxCtrls::LargeurListe(Width(), plusLarge, c->count(), DropDownCount,
                                                 TOvbsSkinScrollBar::Epaisseur());
  c->setMaxVisibleItems(DropDownCount);
  if (c->view()) c->view()->setMinimumWidth(FListBoxWidth > 0 ? FListBoxWidth : Width());
}

// --- edits ---

TOvbsSkinEdit::TOvbsSkinEdit(TComposant* AOwner)
    : TOvbsSkinEdit(AOwner, std::make_unique<OvbsSkinBoxCtrls::TEditQt>()) {}

TOvbsSkinEdit::TOvbsSkinEdit(TComposant* AOwner, std::unique_ptr<QWidget> AWidget)
    : TControle(AOwner, std::move(AWidget)), TLienSkinPack(this) {
  Preparer();
}

void TOvbsSkinEdit::Preparer() {
  if (auto* e = dynamic_cast<OvbsSkinBoxCtrls::TEditQt*>(Widget())) e->Edit = this;
  SetBounds(0, 0, 121, 17);
}

TOvbsSkinEdit::~TOvbsSkinEdit() {
  if (auto* e = dynamic_cast<OvbsSkinBoxCtrls::TEditQt*>(Widget())) e->Edit = nullptr;
}

String TOvbsSkinEdit::Text() const { return PontQt::DepuisQString(Ligne(this)->text()); }
void TOvbsSkinEdit::SetText(StringView ATexte) { Ligne(this)->setText(PontQt::VersQString(ATexte)); }
bool TOvbsSkinEdit::ReadOnly() const { return Ligne(this)->isReadOnly(); }
void TOvbsSkinEdit::SetReadOnly(bool AValeur) { Ligne(this)->setReadOnly(AValeur); }

void TOvbsSkinEdit::SortieFocus() { Ligne(this)->home(false); }

void TOvbsSkinEdit::MenuContextuel(Integer X, Integer Y) {
  QLineEdit* e = Ligne(this);
  FMenu = Possede<TOvSkinPopupMenu>(Construire<TOvSkinPopupMenu>(this));
  FMenu->PopupComponent = this;
  OvbsSkinCtrls::TEtatEdition etat;
  etat.PeutAnnuler = e->isUndoAvailable();
  etat.Selection = e->hasSelectedText();
  etat.LectureSeule = e->isReadOnly();
  etat.TextePressePapiers = QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
  // The whole text selected: from 0 to its length.
  etat.ToutSelectionne = e->hasSelectedText() && e->selectionStart() == 0 && e->selectedText().size() == e->text().size();
  etat.Annuler = [e] { e->undo(); };
  etat.Couper = [e] { e->cut(); };
  etat.Copier = [e] { e->copy(); };
  etat.Coller = [e] { e->paste(); };
  etat.Supprimer = [e] { e->del(); };
  etat.SelectionnerTout = [e] { e->selectAll(); };
  OvbsSkinCtrls::RemplirMenuEdition(*FMenu, etat);
  FMenu->Popup(X, Y);
}

void TOvbsSkinMaskEdit::SetEditMask(StringView AMasque) { Ligne(this)->setInputMask(PontQt::VersQString(AMasque)); }

TOvbsSkinPasswordEdit::TOvbsSkinPasswordEdit(TComposant* AOwner) : TOvbsSkinEdit(AOwner) {
  Ligne(this)->setEchoMode(QLineEdit::Password);
}

TOvbsSkinNumericEdit::TOvbsSkinNumericEdit(TComposant* AOwner) : TOvbsSkinEdit(AOwner) { SetValue(0); }

void TOvbsSkinNumericEdit::SetValue(Extended AValeur) {
  FValeur = AValeur;
  SetText(ValueType == TValueType::vtFloat ? FloatToStr(AValeur) : FloatToStrF(AValeur, TFloatFormat::ffFixed, 18, 0));
}

void TOvbsSkinNumericEdit::ToucheTapee(Char ATouche) {
  Ligne(this)->insert(PontQt::VersQString(String(1, OvbsSkinBoxCtrls::ToucheNumerique(ATouche))));
}

void TOvbsSkinNumericEdit::SortieFocus() {
  TOvbsSkinEdit::SortieFocus();
  if (!OnAutoCorrectionMinMax && MaxValue == MinValue) return;
  Extended v = FValeur;
  if (ValueType == TValueType::vtFloat) {
    Extended lu;
    if (TryStrToFloat(Text(), lu)) v = lu;
  } else {
    Integer lu;
    if (TryStrToInt(Text(), lu)) v = lu;
  }
  if (OnAutoCorrectionMinMax && (v < MinValue || v > MaxValue)) OnAutoCorrectionMinMax(this);
  // The pack's handling: the value brought back into the range.
  if (MaxValue != MinValue) v = std::clamp(v, MinValue, MaxValue);
  SetValue(v);
}

// --- spin edit, up-down, slider, list view ---

namespace {
QSpinBox* Spin(const TControle* c) { return static_cast<QSpinBox*>(c->Widget()); }
QSlider* Curseur(const TControle* c) { return static_cast<QSlider*>(c->Widget()); }
}  // namespace

TOvbsSkinSpinEdit::TOvbsSkinSpinEdit(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<QSpinBox>()), TLienSkinPack(this) {
  SetBounds(0, 0, 121, 17);
  QObject::connect(Spin(this), &QSpinBox::valueChanged, Widget(), [this](int) {
    if (OnChange) OnChange(this);
  });
}
TOvbsSkinSpinEdit::~TOvbsSkinSpinEdit() {
  // No more painting nor events while the window goes.
  if (Widget()) {
    Widget()->setUpdatesEnabled(false);
    QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
  }
}
Integer TOvbsSkinSpinEdit::Value() const { return Spin(this)->value(); }
void TOvbsSkinSpinEdit::SetValue(Integer AValeur) { Spin(this)->setValue(AValeur); }
void TOvbsSkinSpinEdit::SetMinValue(Integer AValeur) { Spin(this)->setMinimum(AValeur); }
void TOvbsSkinSpinEdit::SetMaxValue(Integer AValeur) { Spin(this)->setMaximum(AValeur); }

TOvbsSkinUpDown::TOvbsSkinUpDown(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<QSpinBox>()), TLienSkinPack(this) {
  // The arrows alone: no text to type.
  if (auto* texte = Widget()->findChild<QLineEdit*>()) texte->setVisible(false);
  Spin(this)->setRange(0, 100);
  SetBounds(0, 0, 17, 25);
}
Integer TOvbsSkinUpDown::Position() const { return Spin(this)->value(); }
void TOvbsSkinUpDown::SetPosition(Integer AValeur) { Spin(this)->setValue(AValeur); }
void TOvbsSkinUpDown::SetMin(Integer AValeur) { Spin(this)->setMinimum(AValeur); }
void TOvbsSkinUpDown::SetMax(Integer AValeur) { Spin(this)->setMaximum(AValeur); }

TOvbsSkinSlider::TOvbsSkinSlider(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<QSlider>(Qt::Horizontal)), TLienSkinPack(this) {
  SetBounds(0, 0, 150, 17);
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvbsSkinSlider::SurSkinData));
}
Integer TOvbsSkinSlider::Value() const { return Curseur(this)->value(); }
void TOvbsSkinSlider::SetValue(Integer AValeur) { Curseur(this)->setValue(AValeur); }
void TOvbsSkinSlider::SetMinValue(Integer AValeur) { Curseur(this)->setMinimum(AValeur); }
void TOvbsSkinSlider::SetMaxValue(Integer AValeur) { Curseur(this)->setMaximum(AValeur); }
void TOvbsSkinSlider::SurSkinData(TOvbsSkinData* ASkinData) {
  FCouleurFond = ASkinData->SkinJeuxCouleurs().CouleurLight;
  Widget()->setAutoFillBackground(true);
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Window, PontQt::VersQColor(FCouleurFond));
  Widget()->setPalette(p);
}

TOvbsSkinListView::TOvbsSkinListView(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<QListWidget>()), TLienSkinPack(this) {
  SetBounds(0, 0, 250, 17);
}
void TOvbsSkinListView::AjouterItem(StringView ATexte) {
  static_cast<QListWidget*>(Widget())->addItem(PontQt::VersQString(ATexte));
}
Integer TOvbsSkinListView::ItemCount() const { return static_cast<QListWidget*>(Widget())->count(); }
String TOvbsSkinListView::Item(Integer AIndex) const {
  const QListWidgetItem* i = static_cast<QListWidget*>(Widget())->item(AIndex);
  return i ? PontQt::DepuisQString(i->text()) : String();
}

}  // namespace ql
