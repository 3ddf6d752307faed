#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>

#include "../CaptureControle.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvFichePatience.h"
#include "ui/dialogs/OvGaugeInfinie.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"

namespace ql {
namespace {

using Opt = TOvPatienceOption;

TEST(Patience, CompteurMontantEtDescendant) {
  OvPatience::TCompteur c;
  c.SetMin(10);
  EXPECT_EQ(c.Valeur, 10u);
  c.Avancer(200);
  EXPECT_EQ(c.Valeur, 100u);  // clamped to the maximum
  EXPECT_FALSE(c.SetValeur(100));
  EXPECT_TRUE(c.SetValeur(30));
  c.SetMin(0);
  c.SetValeur(30);
  EXPECT_EQ(c.TexteProgression(false), u"30");
  EXPECT_EQ(c.TexteProgression(true), u"70");
  // Counting down: the maximum sets the value, advancing subtracts but not below 0.
  OvPatience::TCompteur d;
  d.Decroissant = true;
  d.SetMin(5);
  EXPECT_EQ(d.Valeur, 0u);
  d.SetMin(0);
  EXPECT_TRUE(d.SetMax(50));
  EXPECT_EQ(d.Valeur, 50u);
  d.Avancer(60);
  EXPECT_EQ(d.Valeur, 0u);
  d.SetValeur(30);
  EXPECT_EQ(d.TexteProgression(true), u"30");
  // A huge step does not wrap.
  OvPatience::TCompteur e;
  e.Max = 0xFFFFFFFFu;
  e.SetValeur(0xFFFFFFF0u);
  e.Avancer(0x20);
  EXPECT_EQ(e.Valeur, 0xFFFFFFFFu);
  EXPECT_TRUE(OvPatience::RafraichirMaintenant(false, 10, 0));
  EXPECT_FALSE(OvPatience::RafraichirMaintenant(true, 499, 0));
  EXPECT_TRUE(OvPatience::RafraichirMaintenant(true, 1500, 1000));
  EXPECT_TRUE((OptionsPatience(10) == TOvPatienceOptions{Opt::OvPOInfinie, Opt::OvPOInfoSecondaire}));
}

TEST(Patience, TailleDeLaFenetre) {
  OvPatience::TTailles t;
  t.HauteurCaption = 15;
  t.LargeurCaption = 316;
  t.Jauge = true;
  t.HauteurJauge = 16;
  t.HauteurPatienter = 15;
  t.LargeurPatienter = 110;
  // Short: at least 400 × 80.
  auto c = OvPatience::TailleClient(t);
  EXPECT_EQ(c.Hauteur, 80);
  EXPECT_EQ(c.Largeur, 400);
  // Taller: height = parts + 4 each + the bottom line + 4; width = widest + total + 4.
  t.HauteurCaption = 60;
  t.InfoSecondaire = true;
  t.HauteurInfo = 15;
  t.LargeurInfo = 316;
  t.Bouton = true;
  t.HauteurBouton = 25;
  t.LargeurBouton = 90;
  c = OvPatience::TailleClient(t);
  const Integer total = 60 + 19 + 20 + 25 + 4;
  EXPECT_EQ(c.Hauteur, total);
  EXPECT_EQ(c.Largeur, 316 + total + 4);
}

TEST(Patience, JaugeInfinieRevientParLaGauche) {
  EXPECT_EQ(OvGaugeInfinie::PositionDepart(3, 12), 2 - 3 * 14);
  EXPECT_EQ(OvGaugeInfinie::PositionSuivante(10, 100, 3, 12), 11);
  EXPECT_EQ(OvGaugeInfinie::PositionSuivante(97, 100, 3, 12), 2 - 42);
  EXPECT_EQ(OvGaugeInfinie::LargeurBande(3, 12), 40);
  Possede<TOvGaugeInfinie> g(Construire<TOvGaugeInfinie>(nullptr));
  g->SetStartAuto(false);
  g->SetBounds(0, 0, 60, 17);
  g->Demarrer();
  EXPECT_EQ(g->Cote(), 13);
  EXPECT_EQ(g->Position(), 2 - 3 * 15);
  for (int i = 0; i < 200; ++i) g->Pas();
  EXPECT_GE(g->Position(), 2 - 3 * 15);
  EXPECT_LT(g->Position(), 58);
  g->Arreter();
  EXPECT_FALSE(g->EnMarche());
  EXPECT_EQ(g->Position(), 2);
}

TEST(Patience, FenetreDeLaJaugeSeule) {
  IPtr<IProgression> p(Construire<TOvSkinPatience>(nullptr));
  auto* f = dynamic_cast<TOvSkinPatience*>(p.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE((p->GetOptions() == TOvPatienceOptions{Opt::OvPOInfinie}));
  EXPECT_EQ(f->Caption(), u"Traitement en cours ...");
  EXPECT_TRUE(f->Jauge()->Visible());
  EXPECT_TRUE(f->Jauge()->EnMarche());
  EXPECT_FALSE(f->BarreProgression()->Visible());
  EXPECT_FALSE(f->BoutonInterruption()->Visible());
  EXPECT_TRUE(f->LabelInfo()->isHidden());
  EXPECT_GE(f->Width(), 416);
  EXPECT_GE(f->Height(), 96);
  EXPECT_EQ(f->LireProprietePubliee(u"Color"), u"Inutilisé");
  EXPECT_EQ(f->LabelPatienter()->text(), "Veuillez patienter.");
}

TEST(Patience, ProgressionInterruptionEtFenetresDesactivees) {
  TFiche autre(nullptr);
  autre.Show();
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(4));
  IPtr<IProgression> p(Construire<TOvSkinPatience>(
      nullptr, u"Import des élèves", OptionsPatience(1 | 8 | 64 | 128), &skin));
  auto* f = dynamic_cast<TOvSkinPatience*>(p.get());
  EXPECT_EQ(f->Couleur(), OvConstantes::JeuCouleurs(4).CouleurLight);
  ASSERT_TRUE(f->BoutonInterruption()->Visible());
  ASSERT_TRUE(f->BarreProgression()->Visible());
  EXPECT_FALSE(f->Jauge()->Visible());
  p->SetTexteInfoProgression(u"Classe 3e B");
  EXPECT_FALSE(f->LabelInfo()->isHidden());
  p->SetValeurMax(100);
  p->SetValeur(30);
  EXPECT_EQ(f->BarreProgression()->Value(), 30);
  EXPECT_EQ(f->BarreProgression()->TexteAffiche(), u"70");  // what remains
  p->Afficher();
  EXPECT_FALSE(autre.Dialogue()->isEnabled());
  EXPECT_EQ(f->NombreFenetresDesactivees(), 1u);
  essais::EnregistrerCapture(*f, "fenetre_patience");
  // The button asks for the interruption without closing.
  f->BoutonInterruption()->Click();
  EXPECT_TRUE(p->Interrompu());
  EXPECT_TRUE(f->Dialogue()->isVisible());
  // Escape hides without interrupting; the other window is given back.
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(f->Dialogue(), &echap);
  EXPECT_FALSE(f->Dialogue()->isVisible());
  EXPECT_TRUE(autre.Dialogue()->isEnabled());
  autre.Hide();
}

TEST(Patience, ActualisationSurTimerEtDerniereReference) {
  Cardinal maintenant = 1000;
  auto ancienne = TOvMerePatience::DefinirHorloge([&] { return maintenant; });
  IPtr<IProgression> p(Construire<TOvSkinPatience>(nullptr, OptionsPatience(16), nullptr));
  auto* f = dynamic_cast<TOvSkinPatience*>(p.get());
  p->SetValeurMin(0);  // refreshed at once
  maintenant = 1200;
  p->SetValeur(40);
  EXPECT_EQ(f->BarreProgression()->Value(), 0);  // too soon
  maintenant = 1600;
  p->Avancer(5);
  EXPECT_EQ(f->BarreProgression()->Value(), 45);
  EXPECT_EQ(p->GetOptions(), OptionsPatience(16));
  p->SetOptions(OptionsPatience(2));
  EXPECT_TRUE(f->Jauge()->EnMarche());
  // The last reference frees the window (and stops the gauge with it).
  const auto fenetres = QApplication::topLevelWidgets().size();
  p = nullptr;
  EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres - 1);
  TOvMerePatience::DefinirHorloge(ancienne);
}

}  // namespace
}  // namespace ql

#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

TEST(Patience, BandeDeLaJaugeEtRecoloration) {
  Possede<TOvGaugeInfinie> g(Construire<TOvGaugeInfinie>(nullptr));
  g->SetStartAuto(false);
  // A 4 × 6 picture: blue on the transparency colour.
  TBitmap image;
  image.SetSize(4, 6);
  for (Integer y = 0; y < 6; ++y)
    for (Integer x = 0; x < 4; ++x) image.SetPixel(x, y, x == 0 ? g->CouleurTransparente : TColor(0xFF0000));
  g->SetPicture(&image);
  EXPECT_EQ(g->Height(), 10);  // the picture's height + 4
  ASSERT_NE(g->Bande(), nullptr);
  EXPECT_EQ(g->Bande()->Width(), OvGaugeInfinie::LargeurBande(3, 4));
  EXPECT_EQ(g->Bande()->Pixel(6 + 1, 0), TColor(0xFF0000));  // the second copy, 6 pixels on
  EXPECT_EQ(g->Bande()->Pixel(4, 0), g->CouleurTransparente);  // the gap between copies
  g->SetNbImage(2);
  EXPECT_EQ(g->Bande()->Width(), OvGaugeInfinie::LargeurBande(2, 4));
  // Recoloured: the dominant colour becomes Couleur.
  g->SetCouleur(TColor(0x0000FF));
  g->SetChangeCouleurPicture(true);
  EXPECT_EQ(g->Picture()->Pixel(1, 1), TColor(0x0000FF));
  g->SetPicture(nullptr);
  EXPECT_EQ(g->Bande(), nullptr);
}

}  // namespace
}  // namespace ql
