#include "ui/vcl/ControlesStandard.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/vcl/PontQt.h"

namespace ql {

TButton::TButton(TComposant* AOwner) : TControle(AOwner, std::make_unique<QPushButton>()) {}

String TButton::Caption() const {
  return PontQt::DepuisQString(static_cast<QPushButton*>(Widget())->text());
}
void TButton::SetCaption(StringView ATexte) {
  static_cast<QPushButton*>(Widget())->setText(PontQt::VersQString(ATexte));
}

TComboBox::TComboBox(TComposant* AOwner) : TControle(AOwner, std::make_unique<QComboBox>()) {
  auto* c = static_cast<QComboBox*>(Widget());
  c->setEditable(true);
  c->setCurrentIndex(-1);
}

namespace {
namespace ControlesStandard_ {
QComboBox* Combo(const TControle* c) { return static_cast<QComboBox*>(c->Widget()); }
}  // namespace ControlesStandard_
}  // namespace

void TComboBox::AjouterItem(StringView ATexte) {
  QComboBox* c = ControlesStandard_::Combo(this);
  const QString texte = c->currentText();
  const int index = c->currentIndex();
  c->addItem(PontQt::VersQString(ATexte));
  // Adding an item selects nothing and keeps the edit text.
  c->setCurrentIndex(index);
  if (index < 0) c->setEditText(texte);
}
Integer TComboBox::ItemCount() const { return ControlesStandard_::Combo(this)->count(); }
String TComboBox::Item(Integer AIndex) const {
  return PontQt::DepuisQString(ControlesStandard_::Combo(this)->itemText(AIndex));
}
Integer TComboBox::ItemIndex() const { return ControlesStandard_::Combo(this)->currentIndex(); }
void TComboBox::SetItemIndex(Integer AIndex) { ControlesStandard_::Combo(this)->setCurrentIndex(AIndex); }
String TComboBox::Text() const { return PontQt::DepuisQString(ControlesStandard_::Combo(this)->currentText()); }
void TComboBox::SetText(StringView ATexte) {
  ControlesStandard_::Combo(this)->setEditText(PontQt::VersQString(ATexte));
}

}  // namespace ql
