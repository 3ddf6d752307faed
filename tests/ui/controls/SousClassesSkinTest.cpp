#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <vector>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "../CaptureMenu.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace {

TEST(SousClassesSkin, LargeurDeLaListeDeroulante) {
  using OvbsSkinBoxCtrls::LargeurListe;
  EXPECT_EQ(LargeurListe(100, 150, 5, 8, 16), 170);
  EXPECT_EQ(LargeurListe(100, 150, 9, 8, 16), 186);  // more items than the drop-down count
  EXPECT_EQ(LargeurListe(100, 400, 5, 8, 16), 300);  // at most three times the combo box
  EXPECT_EQ(LargeurListe(200, 150, 5, 8, 16), 0);    // as wide as itself
  EXPECT_EQ(LargeurListe(170, 150, 50, 8, 16), 0);
}

TEST(SousClassesSkin, ComboBoxSansEtAvecEvenements) {
  Possede<TOvbsSkinComboBox> c(Construire<TOvbsSkinComboBox>(nullptr));
  for (const Char* t : {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"}) c->AjouterItem(t);
  std::vector<std::string> evenements;
  c->OnChange = [&](TObject*) { evenements.push_back("change"); };
  c->OnClick = [&](TObject*) { evenements.push_back("clic"); };
  c->SetItemIndexSansEvenement(1);
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_TRUE(evenements.empty());
  c->SetItemIndexAvecEvenements(2);
  EXPECT_EQ(evenements, (std::vector<std::string>{"change", "clic"}));
  EXPECT_EQ(c->IndexDe(u"Trimestre 2"), 1);
  EXPECT_EQ(c->IndexDe(u"Semestre"), -1);
  EXPECT_EQ(c->SelectionnerTexte(u"Semestre"), -1);
  EXPECT_EQ(c->ItemIndex(), 2);
  EXPECT_EQ(c->SelectionnerTexte(u"Trimestre 1"), 0);
  EXPECT_EQ(c->ItemIndex(), 0);
  TOvbsSkinComboBox::ViderComboBox(c.get());
  EXPECT_EQ(c->ItemCount(), 0);
  EXPECT_EQ(c->ItemIndex(), -1);
  // The list's width before it drops down.
  c->SetBounds(0, 0, 60, 17);
  c->AjouterItem(u"Un intitulé de période bien plus long que la boîte");
  c->AvantDeroulement();
  EXPECT_GT(c->ListBoxWidth(), 60);
  EXPECT_LE(c->ListBoxWidth(), 180);
}

TEST(SousClassesSkin, EditionMenuEtDebutDuTexte) {
  essais::TMenusEnregistres menus;
  auto& items = menus.Items;
  Possede<TOvbsSkinEdit> e(Construire<TOvbsSkinEdit>(nullptr));
  e->SetText(u"Dupont Marie");
  auto* ligne = static_cast<QLineEdit*>(e->Widget());
  ligne->setSelection(0, 6);
  e->SetReadOnly(true);
  e->MenuContextuel(0, 0);
  ASSERT_EQ(items.size(), 8u);
  EXPECT_FALSE(items[2].second);  // Couper
  EXPECT_TRUE(items[3].second);   // Copier
  EXPECT_FALSE(items[4].second);  // Coller
  EXPECT_FALSE(items[5].second);  // Supprimer
  EXPECT_TRUE(items[7].second);
  ligne->selectAll();
  e->MenuContextuel(0, 0);
  EXPECT_FALSE(items[7].second);  // the whole text already selected
  // Leaving shows the start of the text.
  ligne->setCursorPosition(8);
  e->SortieFocus();
  EXPECT_EQ(ligne->cursorPosition(), 0);
}

TEST(SousClassesSkin, EditionNumerique) {
  Possede<TOvbsSkinNumericEdit> n(Construire<TOvbsSkinNumericEdit>(nullptr));
  n->ValueType = TValueType::vtFloat;
  n->SetText(u"3");
  static_cast<QLineEdit*>(n->Widget())->end(false);
  n->ToucheTapee(u'.');
  n->ToucheTapee(u'5');
  EXPECT_EQ(n->Text(), String(u"3") + TFormatSettings::Courant().DecimalSeparator + u"5");
  // Range 1–20 with a handler: 25 fires once, then the value is brought back.
  Possede<TOvbsSkinNumericEdit> e(Construire<TOvbsSkinNumericEdit>(nullptr));
  e->MinValue = 1;
  e->MaxValue = 20;
  int corrections = 0;
  e->OnAutoCorrectionMinMax = [&](TObject*) {
    ++corrections;
    EXPECT_EQ(e->Text(), u"25");  // before the correction
  };
  e->SetText(u"25");
  e->SortieFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(e->Value(), 20);
  e->SetText(u"12");
  e->SortieFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(e->Value(), 12);
}

TEST(SousClassesSkin, CaracteresNumeriques) {
  struct TCas {
    const char16_t* Texte;
    Integer Debut, Fin;
    Char Caractere;
    bool Flottant;
    Integer Decimales;
    bool Permis;
  };
  const std::vector<TCas> cas = {
      {u"12", 2, 2, u'3', false, 2, true},     {u"12", 2, 2, u'a', false, 2, false},
      {u"12", 0, 0, u'-', false, 2, true},     {u"12", 1, 1, u'-', false, 2, false},
      {u"-12", 0, 0, u'-', false, 2, false},   {u"12", 2, 2, u',', false, 2, false},
      {u"12", 2, 2, u',', true, 2, true},      {u"1,2", 3, 3, u',', true, 2, false},
      {u"1,25", 4, 4, u'7', true, 2, false},   {u"1,25", 0, 0, u'7', true, 2, true},
      {u"1,25", 2, 4, u'7', true, 2, true},    {u"3,1234567890123", 15, 15, u'4', true, 14, true},
      {u"3,12345678901234", 16, 16, u'5', true, 14, false},
      {u"", 0, 0, u',', true, 0, true},        {u",", 1, 1, u'5', true, 0, false},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const TCas& c = cas[i];
    EXPECT_EQ(OvbsSkinBoxCtrls::CaractereNumeriquePermis(c.Texte, c.Debut, c.Fin, c.Caractere, c.Flottant, c.Decimales, u','),
              c.Permis)
        << "cas " << i;
  }
}

TEST(SousClassesSkin, IncrementEtDecimales) {
  Possede<TOvbsSkinNumericEdit> n(Construire<TOvbsSkinNumericEdit>(nullptr));
  const String sep(1, TFormatSettings::Courant().DecimalSeparator);
  n->ValueType = TValueType::vtFloat;
  n->SetValue(3.14159);
  EXPECT_EQ(n->Text(), u"3" + sep + u"14");  // 2 decimals by default
  n->Decimal = 4;
  n->SetValue(3.14159);
  EXPECT_EQ(n->Text(), u"3" + sep + u"1416");
  // Typing stops at the decimals kept, with a beep.
  auto* ligne = static_cast<QLineEdit*>(n->Widget());
  ligne->end(false);
  EXPECT_FALSE(n->ToucheTapee(u'7'));
  EXPECT_EQ(n->Text(), u"3" + sep + u"1416");
  EXPECT_FALSE(n->ToucheTapee(u'x'));
  // The arrow keys move the value by the increment, within the range.
  n->Increment = 0.5;
  n->MinValue = 0;
  n->MaxValue = 4;
  QKeyEvent haut(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(ligne, &haut);
  EXPECT_EQ(n->Text(), u"3" + sep + u"6416");
  QApplication::sendEvent(ligne, &haut);
  EXPECT_EQ(n->Value(), 4);
  QApplication::sendEvent(ligne, &bas);
  EXPECT_EQ(n->Text(), u"3" + sep + u"5");
  // Keys not used: nothing moves.
  n->UseUpDownKeys = false;
  QApplication::sendEvent(ligne, &haut);
  EXPECT_EQ(n->Value(), 3.5);
  // In integer mode the text is read as a whole number; typed characters through the widget.
  Possede<TOvbsSkinNumericEdit> e(Construire<TOvbsSkinNumericEdit>(nullptr));
  e->Increment = 10;
  e->SetText(u"7");
  QApplication::sendEvent(e->Widget(), &bas);
  EXPECT_EQ(e->Text(), u"-3");
  static_cast<QLineEdit*>(e->Widget())->end(false);
  QKeyEvent lettre(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QKeyEvent chiffre(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
  QApplication::sendEvent(e->Widget(), &lettre);
  QApplication::sendEvent(e->Widget(), &chiffre);
  EXPECT_EQ(e->Text(), u"-34");
}

TEST(SousClassesSkin, FormesFacadeEtLien) {
  const auto bandes = OvbsSkinCtrls::BandesChanfrein(100, 20);
  ASSERT_EQ(bandes.size(), 10u);
  EXPECT_EQ(bandes[0], Rect(0, 0, 2, 1));
  EXPECT_EQ(bandes[9], Rect(97, 19, 100, 20));
  EXPECT_FALSE(OvbsSkinCtrls::DansFormeArrondie(100, 20, 0, 0));
  EXPECT_TRUE(OvbsSkinCtrls::DansFormeArrondie(100, 20, 50, 10));
  Possede<TOvbsSkinPanelEdit> p(Construire<TOvbsSkinPanelEdit>(nullptr));
  p->SetBounds(0, 0, 80, 17);
  EXPECT_EQ(p->RectangleFacade(), Rect(2, 1, 78, 16));
  EXPECT_TRUE(p->Font().Style.Contains(TFontStyle::fsBold));
  EXPECT_EQ(p->Height(), 17);
  // The pack's own skin-data property through the link.
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(2));
  Possede<TOvbsSkinScrollBox> boite(Construire<TOvbsSkinScrollBox>(nullptr));
  boite->SetOvSkinData(&skin);
  EXPECT_EQ(boite->GetSkinDataPack(), &skin);
  EXPECT_EQ(boite->Color, OvConstantes::JeuCouleurs(2).CouleurLight);
}

}  // namespace
}  // namespace ql

namespace ql {
namespace {

TEST(SousClassesSkin, AutresControlesDuPack) {
  Possede<TOvbsSkinSpinEdit> spin(Construire<TOvbsSkinSpinEdit>(nullptr));
  EXPECT_EQ(spin->Height(), 17);
  int changes = 0;
  spin->OnChange = [&](TObject*) { ++changes; };
  spin->SetMaxValue(10);
  spin->SetValue(12);
  EXPECT_EQ(spin->Value(), 10);
  EXPECT_EQ(changes, 1);
  Possede<TOvbsSkinUpDown> fleches(Construire<TOvbsSkinUpDown>(nullptr));
  fleches->SetMax(5);
  fleches->SetPosition(3);
  EXPECT_EQ(fleches->Position(), 3);
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(11));
  Possede<TOvbsSkinSlider> curseur(Construire<TOvbsSkinSlider>(nullptr));
  curseur->SetOvSkinData(&skin);
  EXPECT_EQ(curseur->CouleurFond(), OvConstantes::JeuCouleurs(11).CouleurLight);
  EXPECT_EQ(curseur->GetSkinDataPack(), &skin);
  Possede<TOvbsSkinListView> liste(Construire<TOvbsSkinListView>(nullptr));
  liste->AjouterItem(u"Conseil de classe");
  EXPECT_EQ(liste->ItemCount(), 1);
  EXPECT_EQ(liste->Item(0), u"Conseil de classe");
  EXPECT_EQ(liste->Item(3), u"");
  EXPECT_EQ(liste->Height(), 17);
}

}  // namespace
}  // namespace ql
