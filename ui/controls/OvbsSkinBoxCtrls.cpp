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
#include <QPointer>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QAction>

#include <algorithm>
#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvSkinMenu.h"
#include "ui/controls/OvbsSkinBoxCtrlsEx.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/RegionArrondie.h"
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

bool CaractereNumeriquePermis(StringView ATexte, Integer ADebut, Integer AFin, Char ACaractere, bool AFlottant,
                              Integer ADecimales, Char ASeparateur) {
  const Integer n = Integer(ATexte.size());
  ADebut = std::clamp<Integer>(ADebut, 0, n);
  AFin = std::clamp<Integer>(AFin, ADebut, n);
  String t = String(ATexte.substr(0, std::size_t(ADebut))) + ACaractere + String(ATexte.substr(std::size_t(AFin)));
  std::size_t i = 0;
  if (i < t.size() && t[i] == u'-') ++i;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
  if (i == t.size()) return true;
  if (!AFlottant || t[i] != ASeparateur) return false;
  const std::size_t separateur = i++;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
  return i == t.size() && Integer(t.size() - separateur - 1) <= std::max<Integer>(0, ADecimales);
}

// The parts of a text between the separators.
std::vector<String> DecouperDate(StringView ATexte, Char ASeparateur) {
  std::vector<String> parties(1);
  for (const Char c : ATexte) {
    if (c == ASeparateur)
      parties.emplace_back();
    else
      parties.back() += c;
  }
  return parties;
}

bool EstNombreDate(StringView ATexte) {
  return !ATexte.empty() && std::all_of(ATexte.begin(), ATexte.end(), [](Char c) { return c >= u'0' && c <= u'9'; });
}

// Which part of a short date is the day, the month and the year, from the longest date's shape.
struct TFormeDate {
  Integer Jour = -1, Mois = -1, Annee = -1;
  Integer AnneeMax = 0;
  Integer ChiffresAnnee = 0;
  String Longue;
};

TFormeDate FormeDate(const TFormatSettings& AReglages) {
  TFormeDate f;
  f.Longue = FormatDateTime(AReglages.ShortDateFormat, EncodeDate(9999, 12, 31), AReglages);
  const std::vector<String> parties = DecouperDate(f.Longue, AReglages.DateSeparator);
  if (parties.size() != 3) return f;
  for (Integer i = 0; i < 3; ++i) {
    const String& p = parties[i];
    if (p == u"31") {
      f.Jour = i;
    } else if (p == u"12" || !EstNombreDate(p)) {
      f.Mois = i;
    } else if (p == u"99" || p == u"9999") {
      f.Annee = i;
      f.AnneeMax = StrToInt(p);
      f.ChiffresAnnee = static_cast<Integer>(p.size());
    }
  }
  return f;
}

// The month number of a month written in letters (long or short name, case ignored), 0 if none.
Word MoisEnLettres(StringView ATexte, const TFormatSettings& AReglages) {
  for (Word m = 0; m < 12; ++m)
    if (AnsiSameText(ATexte, AReglages.LongMonthNames[m]) || AnsiSameText(ATexte, AReglages.ShortMonthNames[m]))
      return static_cast<Word>(m + 1);
  return 0;
}

// The value of a run of digits, or -1 when it is too long to be a year (it would not convert).
Integer ValeurChiffres(StringView p) {
  Int64 v = 0;
  for (const Char c : p) {
    v = v * 10 + (c - u'0');
    if (v > 99999) return -1;
  }
  return static_cast<Integer>(v);
}
bool AnneeValide(StringView p, const TFormeDate& f) {
  return EstNombreDate(p) && ValeurChiffres(p) > 0 && ValeurChiffres(p) <= f.AnneeMax;
}
bool MoisValide(StringView p) {
  if (p.empty()) return false;
  if (!EstNombreDate(p)) return true;  // in letters
  if (p.size() == 1) return StrToInt(p) < 2;
  return p.size() == 2 && StrToInt(p) >= 1 && StrToInt(p) <= 12;
}
bool JourValide(StringView p) {
  if (!EstNombreDate(p)) return false;
  if (p.size() == 1) return StrToInt(p) < 4;
  return p.size() == 2 && StrToInt(p) >= 1 && StrToInt(p) <= 31;
}

bool DateDesParties(const std::vector<String>& AParties, const TFormeDate& f, const TFormatSettings& AReglages,
                    TDateTime& ADate) {
  const String& pm = AParties[f.Mois];
  const Word mois = EstNombreDate(pm) ? static_cast<Word>(StrToInt(pm)) : MoisEnLettres(pm, AReglages);
  Integer annee = ValeurChiffres(AParties[f.Annee]);
  // A two-digit year stays in the current century.
  if (f.ChiffresAnnee == 2) annee += CurrentYear() / 100 * 100;
  return mois != 0 && annee > 0 && annee <= 9999 &&
         TryEncodeDate(static_cast<Word>(annee), mois, static_cast<Word>(StrToInt(AParties[f.Jour])), ADate);
}

bool TexteDateAcceptable(StringView ATexte, const TFormatSettings& AReglages,
                         const std::function<bool(TDateTime)>& AInterdite) {
  const TFormeDate f = FormeDate(AReglages);
  if (f.Jour < 0 || f.Mois < 0 || f.Annee < 0) return false;
  const Char sep = AReglages.DateSeparator;
  auto chiffresSeulement = [sep](StringView s) {
    return std::all_of(s.begin(), s.end(), [sep](Char c) { return (c >= u'0' && c <= u'9') || c == u' ' || c == sep; });
  };
  if (chiffresSeulement(ATexte) != chiffresSeulement(f.Longue)) return false;
  String sansBlancs;
  for (const Char c : ATexte)
    if (c != u' ') sansBlancs += c;
  std::vector<String> parties = DecouperDate(sansBlancs, sep);
  std::vector<String> tapees = DecouperDate(ATexte, sep);
  if (parties.size() > 3 || tapees.size() > 3) return false;
  parties.resize(3);
  tapees.resize(3);
  bool valide[3];
  valide[f.Annee] = AnneeValide(parties[f.Annee], f);
  valide[f.Mois] = MoisValide(parties[f.Mois]);
  valide[f.Jour] = JourValide(parties[f.Jour]);
  if (ATexte.find(u' ') != StringView::npos) {
    for (Integer i = 0; i < 3; ++i)
      if (!valide[i] && tapees[i].find(u' ') == String::npos) return false;
    return true;
  }
  if (!valide[0] || !valide[1] || !valide[2]) return false;
  TDateTime date;
  if (!DateDesParties(parties, f, AReglages, date)) return false;
  return !(AInterdite && AInterdite(date));
}

bool DateDuTexte(StringView ATexte, const TFormatSettings& AReglages, TDateTime& ADate) {
  if (ATexte.find(u' ') != StringView::npos) return false;
  const TFormeDate f = FormeDate(AReglages);
  if (f.Jour < 0 || f.Mois < 0 || f.Annee < 0) return false;
  std::vector<String> parties = DecouperDate(ATexte, AReglages.DateSeparator);
  if (parties.size() != 3 || !JourValide(parties[f.Jour]) || !MoisValide(parties[f.Mois]) ||
      !AnneeValide(parties[f.Annee], f))
    return false;
  return DateDesParties(parties, f, AReglages, ADate);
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
    // The range event may free the edit, and this widget with it.
    const QPointer<QWidget> garde(this);
    if (Edit) Edit->SortieFocus();
    if (garde) QLineEdit::focusOutEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QLineEdit::resizeEvent(e);
    if (auto* d = dynamic_cast<TOvbsSkinDateEdit*>(Edit)) d->AppliquerFormeFenetre();
  }
  void keyPressEvent(QKeyEvent* e) override {
    auto* n = dynamic_cast<TOvbsSkinNumericEdit*>(Edit);
    if (n && n->UseUpDownKeys && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      n->AppliquerIncrement(e->key() == Qt::Key_Up);
      return;
    }
    // A typed character (not a shortcut) is checked before it enters.
    if (n && e->text().size() == 1 && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
      n->ToucheTapee(e->text().at(0).unicode());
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
  QObject::connect(c, &QComboBox::activated, c, [this, c](int) {
    // Either handler may free the box: Qt goes on with the widget, nothing else follows.
    TControle::AppelDansOperationDuWidget(c, [this, c] {
      const QPointer<QWidget> garde(c);
      if (OnChange) OnChange(this);
      if (garde && TControle::DeWidget(garde) == this && OnClick) OnClick(this);
    });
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
  const QPointer<QWidget> garde(Widget());
  if (OnChange) OnChange(this);
  // OnChange may have freed the box.
  if (garde && TControle::DeWidget(garde) == this && OnClick) OnClick(this);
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
  const QPointer<QWidget> garde(Widget());
  if (OnChange) OnChange(this);
  if (garde && TControle::DeWidget(garde) == this && OnClick) OnClick(this);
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
  if (ValueType == TValueType::vtFloat) {
    // Rounded to the decimals kept, while the scaled value stays exact in a 64-bit integer.
    const Extended echelle = std::pow(Extended(10), Extended(std::clamp<Integer>(Decimal, 0, 18)));
    if (std::fabs(AValeur) * echelle < Extended(9e18)) AValeur = std::round(AValeur * echelle) / echelle;
  }
  FValeur = AValeur;
  SetText(ValueType == TValueType::vtFloat ? FloatToStr(AValeur) : FloatToStrF(AValeur, TFloatFormat::ffFixed, 18, 0));
}

bool TOvbsSkinNumericEdit::ToucheTapee(Char ATouche) {
  QLineEdit* e = Ligne(this);
  const Char c = OvbsSkinBoxCtrls::ToucheNumerique(ATouche);
  const Integer debut = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  const Integer fin = e->hasSelectedText() ? e->selectionEnd() : e->cursorPosition();
  if (!OvbsSkinBoxCtrls::CaractereNumeriquePermis(PontQt::DepuisQString(e->text()), debut, fin, c,
                                                  ValueType == TValueType::vtFloat, Decimal,
                                                  TFormatSettings::Courant().DecimalSeparator)) {
    QApplication::beep();
    return false;
  }
  e->insert(PontQt::VersQString(String(1, c)));
  return true;
}

Extended TOvbsSkinNumericEdit::ValeurDuTexte() const {
  if (ValueType == TValueType::vtFloat) {
    Extended lu;
    if (TryStrToFloat(Text(), lu)) return lu;
  } else {
    Int64 lu;
    if (TryStrToInt64(Text(), lu)) return Extended(lu);
  }
  return FValeur;
}

void TOvbsSkinNumericEdit::AppliquerIncrement(bool AMonter) {
  Extended v = ValeurDuTexte();
  v += AMonter ? Increment : -Increment;
  if (MaxValue != MinValue) v = std::clamp(v, MinValue, MaxValue);
  SetValue(v);
}

void TOvbsSkinNumericEdit::SortieFocus() {
  TOvbsSkinEdit::SortieFocus();
  if (!OnAutoCorrectionMinMax && MaxValue == MinValue) return;
  Extended v = ValeurDuTexte();
  if (OnAutoCorrectionMinMax && (v < MinValue || v > MaxValue)) {
    const QPointer<QWidget> garde(Widget());
    OnAutoCorrectionMinMax(this);
    // Freed by its handler: nothing left to correct.
    if (!garde || TControle::DeWidget(garde) != this) return;
  }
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
    if (OnChange) TControle::AppelDansOperationDuWidget(Widget(), [this] { OnChange(this); });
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
  QObject::connect(Spin(this), &QSpinBox::valueChanged, Widget(), [this](int) {
    if (OnChange) TControle::AppelDansOperationDuWidget(Widget(), [this] { OnChange(this); });
  });
}
TOvbsSkinUpDown::~TOvbsSkinUpDown() {
  if (Widget()) QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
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

// --- date edit ---

TOvbsSkinDateEdit::TOvbsSkinDateEdit(TComposant* AOwner) : TOvbsSkinEdit(AOwner) {
  FCalendrier = Construire<TOvbsSkinPopupMonthCalendar>(this);
  FCalendrier->OnNumberClick = [this](TObject* s) { SurChoixCalendrier(s); };
  QLineEdit* e = Ligne(this);
  // The positions not typed yet show as blanks, as the acceptance rule reads them. Only a date of
  // digits and separators has a mask: a month in letters would be fixed in it (and some letters are
  // the mask's own codes); a separator that is one is escaped.
  const String longue = FormatDateTime(TFormatSettings::Courant().ShortDateFormat, EncodeDate(9999, 12, 31));
  const QString qlongue = PontQt::VersQString(longue);
  if (OvbsSkinBoxCtrls::EstNombreDate(StringView(longue).substr(0, 1)) &&
      std::none_of(qlongue.begin(), qlongue.end(), [](QChar c) { return c.isLetter(); })) {
    QString masque;
    for (const QChar c : qlongue) {
      if (c.isDigit()) {
        masque += QChar(u'9');
        continue;
      }
      if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};").contains(c)) masque += QChar(u'\\');
      masque += c;
    }
    e->setInputMask(masque + QStringLiteral("; "));
  }
  FTexteAccepte = PontQt::DepuisQString(e->displayText());
  QAction* bouton = e->addAction(e->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  QObject::connect(bouton, &QAction::triggered, e, [this] { DeroulerCalendrier(); });
  QObject::connect(e, &QLineEdit::textEdited, e,
                   [this, e](const QString&) { TControle::AppelDansOperationDuWidget(e, [this] { SurTexteEdite(); }); });
}

TOvbsSkinDateEdit::~TOvbsSkinDateEdit() {
  if (Widget()) QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
  FCalendrier->OnNumberClick = nullptr;
}

bool TOvbsSkinDateEdit::EstDateInterdite(TDateTime ADate) const {
  return OvbsCalendar::EstDateInterdite(ADate, FMinDate, FMaxDate, FJoursInterdits, &FCalendrier->DatesInterdites());
}

bool TOvbsSkinDateEdit::TexteAcceptable(StringView ATexte) const {
  return OvbsSkinBoxCtrls::TexteDateAcceptable(ATexte, TFormatSettings::Courant(),
                                              [this](TDateTime d) { return EstDateInterdite(d); });
}

bool TOvbsSkinDateEdit::Taper(StringView ATexte) {
  if (!TexteAcceptable(ATexte)) return false;
  FTexteAccepte = String(ATexte);
  TDateTime d;
  const TDateTime avant = FDate;
  FDate = OvbsSkinBoxCtrls::DateDuTexte(ATexte, TFormatSettings::Courant(), d) ? d : TDateTime();
  if (!FEdition) {
    FEdition = true;
    Ligne(this)->setText(PontQt::VersQString(ATexte));
    FEdition = false;
  }
  if (!(avant == FDate) && OnChange) OnChange(this);
  return true;
}

void TOvbsSkinDateEdit::SurTexteEdite() {
  if (FEdition) return;
  QLineEdit* e = Ligne(this);
  const String texte = PontQt::DepuisQString(e->displayText());
  FEdition = true;
  const QPointer<QWidget> garde(e);
  const bool accepte = Taper(texte);
  // OnChange may have freed the edit.
  if (!garde || TControle::DeWidget(garde) != this) return;
  if (!accepte) {
    // Refused: the edit goes back to its last acceptable text, with a beep.
    const int curseur = e->cursorPosition();
    e->setText(PontQt::VersQString(FTexteAccepte));
    e->setCursorPosition(std::max(0, curseur - 1));
    QApplication::beep();
  }
  FEdition = false;
}

void TOvbsSkinDateEdit::AfficherDate() {
  const String texte = FDate.EstVide() ? String() : FormatDateTime(TFormatSettings::Courant().ShortDateFormat, FDate);
  FEdition = true;
  Ligne(this)->setText(PontQt::VersQString(texte));
  FEdition = false;
  FTexteAccepte = PontQt::DepuisQString(Ligne(this)->displayText());
}

void TOvbsSkinDateEdit::SetDate(TDateTime ADate) {
  const bool change = !(ADate == FDate);
  FDate = ADate;
  AfficherDate();
  if (change && OnChange) OnChange(this);
}

void TOvbsSkinDateEdit::SetDateSansEvenement(TDateTime ADate) {
  auto evenement = std::move(OnChange);
  OnChange = nullptr;
  struct TRestaure {
    TOvbsSkinDateEdit* Edit;
    std::function<void(TObject*)>& Evenement;
    ~TRestaure() { Edit->OnChange = std::move(Evenement); }
  } restaure{this, evenement};
  SetDate(ADate);
}

void TOvbsSkinDateEdit::SetJoursInterdits(TbsDaysOfWeeks AJours) {
  FJoursInterdits = AJours;
  FCalendrier->SetJoursInterdits(AJours);
}

void TOvbsSkinDateEdit::SetMinDate(TDateTime ADate) {
  FMinDate = ADate;
  FCalendrier->SetDateMin(ADate);
}

void TOvbsSkinDateEdit::SetMaxDate(TDateTime ADate) {
  FMaxDate = ADate;
  FCalendrier->SetDateMax(ADate);
}

bool TOvbsSkinDateEdit::AjouterDateInterdite(TDateTime ADate) { return FCalendrier->AjouterDateInterdite(ADate); }
void TOvbsSkinDateEdit::AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) {
  FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
}
void TOvbsSkinDateEdit::AjouterDatesInterdites(const std::vector<TDateTime>& ADates) {
  FCalendrier->AjouterDatesInterdites(ADates);
}
void TOvbsSkinDateEdit::DefinirDatesInterdites(const std::vector<TDateTime>& ADates) {
  FCalendrier->DefinirDatesInterdites(ADates);
}
void TOvbsSkinDateEdit::AjouterJourInterdit(TbsDaysOfWeek AJour) {
  FJoursInterdits.Include(AJour);
  FCalendrier->AjouterJourInterdit(AJour);
}

void TOvbsSkinDateEdit::SetSkinDataPack(TOvbsSkinData* ASkinData) {
  TOvbsSkinEdit::SetSkinDataPack(ASkinData);
  AppliquerFormeFenetre();
}

void TOvbsSkinDateEdit::AppliquerFormeFenetre() {
  QWidget* w = Widget();
  if (!w) return;
  if (GetSkinDataPack())
    w->setMask(RegionArrondie::VersQRegion(OvbsSkinCtrls::FormeArrondie(Width(), Height())));
  else
    w->clearMask();
}

void TOvbsSkinDateEdit::DeroulerCalendrier() {
  FCalendrier->SetDate(FDate.EstVide() ? Now() : FDate);
  FCalendrier->Deroulee(ClientToScreen(TPoint{0, Height()}));
}

void TOvbsSkinDateEdit::SurChoixCalendrier(TObject*) {
  FCalendrier->SetVisible(false);
  SetDate(TDateTime(std::floor(FCalendrier->Date().Valeur)));
}

}  // namespace ql
