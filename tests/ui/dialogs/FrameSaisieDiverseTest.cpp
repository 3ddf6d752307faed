// The value entry frame: the control chosen by kind, the value read back (or refused), the check
// boxes of a set and the bar they need, and the dialog validated or cancelled with its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

#include <functional>

#include "../CaptureControle.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/FrameSaisieDiverse.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvSkinCheckBox.h"
#include "ui/vcl/BoucleQt.h"

namespace FrameSaisieDiverseTests {

using namespace ql;

TypeListeString Noms(std::initializer_list<const char16_t*> noms) {
  TypeListeString l;
  for (const char16_t* n : noms) l.Ajouter(n);
  return l;
}

TEST(FrameSaisieDiverse, ReglesSansFenetre) {
  EXPECT_EQ(FrameSaisieDiverse::PlacementControle(396), Bounds(10, 10, 308, 17));
  const auto cases = FrameSaisieDiverse::PlacementCases(396, 3);
  ASSERT_EQ(cases.size(), 3u);
  EXPECT_EQ(cases[0], Bounds(10, 10, 308, 15));
  EXPECT_EQ(cases[1], Bounds(10, 30, 308, 15));  // 15 high, 5 apart
  EXPECT_EQ(cases[2].Top, 50);
  // Centred on a form 600 wide at left 100: a box 400 wide at left 200.
  EXPECT_EQ(FrameSaisieDiverse::PositionCentree(Bounds(100, 50, 600, 300), 400, 200), (TPoint{200, 100}));
  const auto b = FrameSaisieDiverse::BarresNecessaires(100, 50, {Bounds(10, 10, 50, 15), Bounds(10, 40, 50, 15)});
  EXPECT_TRUE(b.Verticale);
  EXPECT_FALSE(b.Horizontale);
  EXPECT_EQ(b.EtendueV, 55);
}

TEST(FrameSaisieDiverse, ControleSelonLeGenreEtValeurRelue) {
  Possede<TFrameDeSaisieDiverse> cadre(Construire<TFrameDeSaisieDiverse>(nullptr));
  // An integer 2 among A, B, C: C selected; B chosen gives 1.
  Integer entier = 2;
  cadre->Initialiser(TypeSaisieDiverse::sdInteger, &entier, -1, Noms({u"A", u"B", u"C"}));
  EXPECT_TRUE(cadre->ComboSaisie->Visible());
  EXPECT_FALSE(cadre->EditNumerique->Visible());
  EXPECT_EQ(cadre->ComboSaisie->ItemCount(), 3);
  EXPECT_EQ(cadre->ComboSaisie->ItemIndex(), 2);
  EXPECT_EQ(cadre->ControleAFocaliser(), cadre->ComboSaisie);
  EXPECT_EQ(cadre->ComboSaisie->BoundsRect(), FrameSaisieDiverse::PlacementControle(cadre->ScrollBoxSaisie->Width()));
  cadre->ComboSaisie->SetItemIndex(1);
  ASSERT_TRUE(cadre->LireValeur(&entier));
  EXPECT_EQ(entier, 1);
  cadre->ComboSaisie->SetItemIndex(-1);
  entier = 7;
  EXPECT_FALSE(cadre->LireValeur(&entier));  // no name selected
  EXPECT_EQ(entier, 7);
  // A cardinal without names: the numeric edit, the whole unsigned range.
  Cardinal cardinal = 4000000000u;
  cadre->Initialiser(TypeSaisieDiverse::sdCardinal, &cardinal, -1, {});
  EXPECT_TRUE(cadre->EditNumerique->Visible());
  EXPECT_FALSE(cadre->ComboSaisie->Visible());
  EXPECT_EQ(cadre->EditNumerique->Text(), u"4000000000");
  cadre->EditNumerique->SetText(u"4294967295");
  ASSERT_TRUE(cadre->LireValeur(&cardinal));
  EXPECT_EQ(cardinal, 4294967295u);
  // A 64-bit value: its decimal text; "12a" refused, the value unchanged.
  Int64 grand = -9000000000000LL;
  cadre->Initialiser(TypeSaisieDiverse::sdInt64, &grand, -1, {});
  EXPECT_EQ(cadre->EditChaine->Text(), u"-9000000000000");
  cadre->EditChaine->SetText(u"12a");
  EXPECT_FALSE(cadre->LireValeur(&grand));
  EXPECT_EQ(grand, -9000000000000LL);
  cadre->EditChaine->SetText(u"123456789012");
  ASSERT_TRUE(cadre->LireValeur(&grand));
  EXPECT_EQ(grand, 123456789012LL);
  // A real and a string.
  Extended reel = 2.5;
  cadre->Initialiser(TypeSaisieDiverse::sdExtended, &reel, -1, {});
  EXPECT_EQ(cadre->EditNumerique->ValueType, TValueType::vtFloat);
  cadre->EditNumerique->SetText(u"3,75");
  ASSERT_TRUE(cadre->LireValeur(&reel));
  EXPECT_DOUBLE_EQ(static_cast<double>(reel), 3.75);
  // Fourteen decimals kept, the arrow keys not used.
  EXPECT_EQ(cadre->EditNumerique->Decimal, 14);
  EXPECT_EQ(cadre->EditNumerique->Increment, 1);
  Extended tiers = Extended(1) / 3;
  cadre->Initialiser(TypeSaisieDiverse::sdExtended, &tiers, -1, {});
  EXPECT_EQ(cadre->EditNumerique->Text(), String(u"0") + TFormatSettings::Courant().DecimalSeparator + String(14, u'3'));
  QKeyEvent haut(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(cadre->EditNumerique->Widget(), &haut);
  EXPECT_EQ(cadre->EditNumerique->Text(), String(u"0") + TFormatSettings::Courant().DecimalSeparator + String(14, u'3'));
  String texte = u"avant";
  cadre->Initialiser(TypeSaisieDiverse::sdString, &texte, -1, {});
  EXPECT_EQ(cadre->EditChaine->Text(), u"avant");
  cadre->EditChaine->SetText(u"après");
  ASSERT_TRUE(cadre->LireValeur(&texte));
  EXPECT_EQ(texte, u"après");
  // A date: its edit, no control to focus.
  TDateTime date = EncodeDate(2026, 9, 1);
  cadre->Initialiser(TypeSaisieDiverse::sdDate, &date, -1, {});
  EXPECT_TRUE(cadre->EditDate->Visible());
  EXPECT_EQ(cadre->ControleAFocaliser(), nullptr);
  EXPECT_EQ(cadre->EditDate->Date(), EncodeDate(2026, 9, 1));
  EXPECT_TRUE(cadre->EditDate->Taper(u"15/10/2026"));
  ASSERT_TRUE(cadre->LireValeur(&date));
  EXPECT_EQ(date, EncodeDate(2026, 10, 15));
  EXPECT_FALSE(cadre->EditDate->Taper(u"31/02/2026"));  // refused by the edit: the date stays
  ASSERT_TRUE(cadre->LireValeur(&date));
  EXPECT_EQ(date, EncodeDate(2026, 10, 15));
}

TEST(FrameSaisieDiverse, EnsemblesParTexteEtParCases) {
  Possede<TFrameDeSaisieDiverse> cadre(Construire<TFrameDeSaisieDiverse>(nullptr));
  std::array<Byte, 2> ensemble{};
  cadre->Initialiser(TypeSaisieDiverse::sdSet, ensemble.data(), 2, {});
  EXPECT_EQ(cadre->EditChaine->Text(), u"[]");
  cadre->EditChaine->SetText(u"[2,4..6]");
  ASSERT_TRUE(cadre->LireValeur(ensemble.data()));
  EXPECT_EQ(ensemble[0], Byte((1 << 2) | (1 << 4) | (1 << 5) | (1 << 6)));
  cadre->EditChaine->SetText(u"2,4");  // no brackets
  EXPECT_FALSE(cadre->LireValeur(ensemble.data()));
  EXPECT_EQ(ensemble[0], Byte(0x74));
  // A set of size 0 gives no value; more than 32 bytes are not read.
  cadre->Initialiser(TypeSaisieDiverse::sdSet, ensemble.data(), 0, {});
  cadre->EditChaine->SetText(u"[1]");
  EXPECT_FALSE(cadre->LireValeur(ensemble.data()));
  // With names: one box per name, ticked by element; twelve names need the vertical bar.
  TypeListeString noms;
  for (int i = 0; i < 12; ++i) noms.Ajouter(u"Option " + IntToStr(i));
  std::array<Byte, 2> coche{Byte(0b00000101), Byte(0b00000100)};  // 0, 2 and 10
  cadre->Initialiser(TypeSaisieDiverse::sdSet, coche.data(), 2, noms);
  ASSERT_EQ(cadre->CasesACocher().size(), 12u);
  EXPECT_EQ(cadre->ControleAFocaliser(), nullptr);
  EXPECT_EQ(cadre->CasesACocher()[1]->BoundsRect(), Bounds(10, 30, 308, 15));
  EXPECT_TRUE(cadre->CasesACocher()[0]->Checked());
  EXPECT_FALSE(cadre->CasesACocher()[1]->Checked());
  EXPECT_TRUE(cadre->CasesACocher()[10]->Checked());
  cadre->CasesACocher()[0]->SetChecked(false);
  cadre->CasesACocher()[11]->SetChecked(true);
  ASSERT_TRUE(cadre->LireValeur(coche.data()));
  EXPECT_EQ(coche[0], Byte(0b00000100));
  EXPECT_EQ(coche[1], Byte(0b00001100));
  EXPECT_FALSE(cadre->ScrollBarV->Visible());
  cadre->AjusterBarres();  // what the frame does once shown
  EXPECT_TRUE(cadre->ScrollBarV->Visible());
  EXPECT_FALSE(cadre->ScrollBarH->Visible());
  cadre->ScrollBarV->SetPosition(40);
  EXPECT_EQ(cadre->CasesACocher()[2]->BoundsRect().Top, 50 - 40);
  // A second call frees the first call's boxes.
  cadre->Initialiser(TypeSaisieDiverse::sdSet, coche.data(), 2, Noms({u"Un", u"Deux"}));
  EXPECT_EQ(cadre->CasesACocher().size(), 2u);
  cadre->AjusterBarres();
  EXPECT_FALSE(cadre->ScrollBarV->Visible());
}

// Runs the dialog with a script applied once it shows, then the button pressed.
template <typename Action>
void QuandLaBoiteSAffiche(Action AAction, TOvBDBouton ABouton) {
  BoucleQt::AppelDiffere([=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* boite = dynamic_cast<TOvCustomBoiteDeDialogue*>(TControle::DeWidget(w));
      if (!boite || !w->isVisible()) continue;
      auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(boite->Cadre());
      if (!cadre) continue;
      AAction(*boite, *cadre);
      boite->ControleBouton(ABouton)->Click();
      return;
    }
  });
}

TEST(SaisirValeurDiverse, ValiderOuAnnuler) {
  Integer valeur = 2;
  QuandLaBoiteSAffiche(
      [](TOvCustomBoiteDeDialogue& boite, TFrameDeSaisieDiverse& cadre) {
        EXPECT_EQ(boite.Caption(), u"Niveau");
        EXPECT_EQ(boite.ControleBouton(OvBOK)->Caption, u"&Valider");
        cadre.ComboSaisie->SetItemIndex(0);
        essais::EnregistrerCapture(boite, "saisie_valeur_diverse");
      },
      OvBOK);
  EXPECT_TRUE(SaisirValeurDiverse(nullptr, &valeur, u"Niveau", -1, Noms({u"Bas", u"Moyen", u"Haut"}),
                                  TypeSaisieDiverse::sdInteger, nullptr));
  EXPECT_EQ(valeur, 0);
  // Cancelled: false whatever was entered.
  QuandLaBoiteSAffiche([](TOvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& cadre) { cadre.ComboSaisie->SetItemIndex(2); },
                       OvBCancel);
  EXPECT_FALSE(SaisirValeurDiverse(nullptr, &valeur, u"Niveau", -1, Noms({u"Bas", u"Moyen", u"Haut"}),
                                   TypeSaisieDiverse::sdInteger, nullptr));
  EXPECT_EQ(valeur, 0);
  // Enter released in the text edit gives the focus to "&Valider".
  String texte = u"x";
  QuandLaBoiteSAffiche(
      [](TOvCustomBoiteDeDialogue& boite, TFrameDeSaisieDiverse& cadre) {
        cadre.EditChaine->SetText(u"validé");
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(cadre.EditChaine->Widget(), &relache);
        EXPECT_EQ(boite.Dialogue()->focusWidget(), boite.ControleBouton(OvBOK)->Widget());
      },
      OvBOK);
  EXPECT_TRUE(SaisirValeurDiverse(nullptr, &texte, u"Texte", -1, {}, TypeSaisieDiverse::sdString, nullptr));
  EXPECT_EQ(texte, u"validé");
}

TEST(SaisirValeurPropriete, SelonLeTypeDeLaValeur) {
  using V = TProprietes::TypeValeurProp;
  V booleen = V::DepuisBoolean(true);
  EXPECT_FALSE(SaisirValeurPropriete(nullptr, booleen, u"Booléen", {}, nullptr));  // nothing shown
  EXPECT_TRUE(booleen.EnBoolean());
  V entier = V::DepuisInteger(5);
  QuandLaBoiteSAffiche([](TOvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& cadre) { cadre.EditNumerique->SetText(u"42"); },
                       OvBOK);
  ASSERT_TRUE(SaisirValeurPropriete(nullptr, entier, u"Entier", {}, nullptr));
  EXPECT_EQ(entier.TypeProp, TProprietes::TypeTypeProp::tvInteger);
  EXPECT_EQ(entier.EnInteger(), 42);
  V ensemble = V::DepuisInteger(0);
  ensemble.TypeProp = TProprietes::TypeTypeProp::tvSet;
  ensemble.VSet[0] = 0b10;
  QuandLaBoiteSAffiche(
      [](TOvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& cadre) {
        EXPECT_EQ(cadre.EditChaine->Text(), u"[1]");
        cadre.EditChaine->SetText(u"[0,255]");
      },
      OvBOK);
  ASSERT_TRUE(SaisirValeurPropriete(nullptr, ensemble, u"Ensemble", {}, nullptr));
  EXPECT_EQ(ensemble.VSet[0], Byte(1));
  EXPECT_EQ(ensemble.VSet[31], Byte(0x80));
  V chaine = V::DepuisChaine(u"gardée");
  QuandLaBoiteSAffiche([](TOvCustomBoiteDeDialogue&, TFrameDeSaisieDiverse& cadre) { cadre.EditChaine->SetText(u"autre"); },
                       OvBCancel);
  EXPECT_FALSE(SaisirValeurPropriete(nullptr, chaine, u"Chaîne", {}, nullptr));
  EXPECT_EQ(chaine.EnChaine(), u"gardée");
}

}  // namespace FrameSaisieDiverseTests
