// The graphic client's composition: its size classes and the program's size levels, and a
// client composed over real controls (the workspace bar, the strip and a display's lists and
// form, docked and laid out with their splitters), whose picture is written for a person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/display/CompositionAffichageClientGraphique.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvControleOngletsEtAffichages.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/Onglets.h"
#include "platform/rtl/SysUtils.h"
#include "ui/CaptureControle.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {
namespace CompositionClientGraphiqueTests {

namespace CACG = CompositionAffichageClientGraphique;
using OvCompositionAffichage::TNiveauxTaille;

TEST(CompositionClientGraphique, ClassesDesTailles) {
  // Thresholds: widths 1, 580, 700, 900, 1100, 1300; heights 200, 385, 450, 510, 670, 800; the
  // trailing zero entries class a zero width and a height under 200 at 10.
  const struct {
    Integer Largeur, Hauteur;
    Byte NL, NH;
  } cas[] = {{0, 0, 10, 10},     {1, 199, 1, 10},     {579, 200, 1, 1},     {580, 384, 2, 1},
             {699, 385, 2, 2},   {700, 450, 3, 3},    {1099, 669, 4, 4},    {1100, 670, 5, 5},
             {1300, 800, 6, 6},  {5000, 4000, 6, 6},  {-20, -5, 1, 1}};
  for (const auto& c : cas) {
    EXPECT_EQ(CACG::NiveauLargeur(c.Largeur), c.NL) << c.Largeur;
    EXPECT_EQ(CACG::NiveauHauteur(c.Hauteur), c.NH) << c.Hauteur;
    EXPECT_EQ(CACG::GetCodeTaille(c.Largeur, c.Hauteur), c.NL | (c.NH << 8));
  }
  constexpr Integer minimum = std::numeric_limits<Integer>::min();
  constexpr Integer maximum = std::numeric_limits<Integer>::max();
  EXPECT_EQ(CACG::GetCodeTaille(minimum, minimum), 0x0101);
  EXPECT_EQ(CACG::GetCodeTaille(maximum, maximum), 0x0606);
}

TEST(CompositionClientGraphique, NiveauxEnregistresSeulementAuChangement) {
  TNiveauxTaille n = CACG::NiveauxApres(TNiveauxTaille{}, 1000, 600);
  EXPECT_EQ(n, (TNiveauxTaille{4, 4, 3, 6, 1000, 600, 590}));
  // Only the height changes: the width's class and width stay, the usable height follows.
  n.NiveauLargeur = 9;  // what was recorded is not classed again
  n = CACG::NiveauxApres(n, 1000, 300);
  EXPECT_EQ(n, (TNiveauxTaille{9, 1, 3, 6, 1000, 300, 290}));
  // Nothing changes: nothing is recorded.
  n.HauteurUtile = 7;
  EXPECT_EQ(CACG::NiveauxApres(n, 1000, 300), n);
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// A list of the display: rows drawn on white, its width kept at 260 pixels at most.
class TListeDessinee : public TCustomControl, public virtual IAffichageListe {
 public:
  explicit TListeDessinee(TComposant* o) : TCustomControl(o) {}
  TControle* Controle() override { return this; }
  Byte GetGenreListe() override { return 3; }
  void Inserer(TControle* p) override { SetParent(p); }
  void Retirer() override { SetParent(nullptr); }
  void Placer(Word F, TRect& R) override {
    Journal().push_back("liste " + std::to_string(F));
    R.Right = std::min<Integer>(R.Right, 260);
    SetBounds(R.Left, R.Top, R.Width(), R.Height());
  }
  void Actualiser() override {}
  void Paint() override {
    TCanvas& c = *Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(ClientRect());
    c.Pen.Color = clSilver;
    for (Integer y = 20, i = 1; y < Height(); y += 20, ++i) {
      c.MoveTo(0, y);
      c.LineTo(Width(), y);
      c.Brush.Style = TBrushStyle::bsClear;
      c.TextOut(6, y - 17, Format(u"Élève %d", {i}));
      c.Brush.Style = TBrushStyle::bsSolid;
    }
  }
};

// The display's main form: a caption on a light panel, 560 pixels wide at most.
class TFicheDessinee : public TCustomControl, public virtual IAffichage {
 public:
  explicit TFicheDessinee(TComposant* o) : TCustomControl(o) { Caption = u"Fiche de l'élève"; }
  TControle* Controle() override { return this; }
  void Inserer(TControle* p) override { SetParent(p); }
  void Retirer() override { SetParent(nullptr); }
  void Dimensionner(Word, TSize& T) override { T.cx = std::min<Integer>(T.cx, 560); }
  void Placer(Word F, TSize& T, TPoint& O) override {
    Journal().push_back("fiche " + std::to_string(F));
    SetBounds(O.X, O.Y, T.cx, T.cy);
  }
  void Actualiser() override {}
  void Paint() override { PeindreFondEtTitre(0xF4E8DC); }
};

class TRacineClient : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    const struct {
      const Char* Id;
      const Char* Libelle;
      TColor Couleur;
    } groupes[] = {{u"DONNEES", u"Données", 0xA06030}, {u"NOTES", u"Notes", 0x3060A0}, {u"BULLETINS", u"Bulletins", 0x30A060}};
    for (const auto& d : groupes) {
      auto* g = Construire<TOvGroupeDeTravail>(this, String(d.Id));
      g->Libelle = d.Libelle;
      TJeuxCouleurs j;
      j.CouleurLight = 0xF4F4F4;
      j.CouleurLegere = 0xDDDDDD;
      j.CouleurClaire = 0xC8C8C8;
      j.CouleurMoyen1 = d.Couleur;
      j.CouleurFoncee = 0x502818;
      g->SetJeuCouleurs(j);
      auto* o = Construire<TOvOnglet>(g->Enfants(), String(d.Id) + u"_ELEVES");
      o->Libelle = u"Élèves";
      for (const Char* a : {u"LISTE", u"FICHE"}) {
        auto* af = Construire<TOvAffichage>(o->Enfants(), String(d.Id) + u"_" + a);
        af->Libelle = a;
        af->ClasseListePrincipale = &CreerComposant<TListeDessinee>;
        af->ClasseListeSecondaire = String(a) == u"FICHE" ? &CreerComposant<TListeDessinee> : nullptr;
        af->ClasseFichePrincipale = &CreerComposant<TFicheDessinee>;
        af->ModeSeparateurAffichage = 1;
        af->ListesSansSeparateur = false;
        af->PositionSeparateurListes = 300;
        auto image = std::make_shared<QImage>(96, 16, QImage::Format_ARGB32);
        image->fill(qRgb(60, 110, 170));
        af->SetImage(image);
      }
    }
  }
};

void Cliquer(TControle* c) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(3, 3), QPointF(c->Widget()->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(c->Widget(), &e);
  }
}

// The client as the main window composes it: the workspace bar on top, the strip under it and
// the client panel below, where the engine shows the display the strip reports.
class ClientCompose : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    FAnciennePause = TOvControleOngletsEtAffichages::DefinirPause([](Integer) {});
    hote = Construire<TCadre>(nullptr);
    hote->SetBounds(0, 0, 1100, 700);
    barre = Construire<TOvControleCollectionAffichage>(hote);
    barre->SetParent(hote);
    barre->SetBounds(0, 0, 1100, barre->Height());
    bandeau = Construire<TOvControleOngletsEtAffichages>(hote);
    bandeau->SetParent(hote);
    bandeau->SetBounds(0, barre->Height(), 1100, bandeau->Height());
    client = Construire<TCadre>(hote);
    client->SetParent(hote);
    const Integer haut = barre->Height() + bandeau->Height();
    client->SetBounds(0, haut, 1100, 700 - haut);
    auto possedee = std::make_unique<TCompositionAffichageClientGraphique>();
    composition = possedee.get();
    moteur = IPtr<IMoteurAffichage>(
        Construire<TMoteurAffichage>(Construire<TRacineClient>(nullptr), String(), nullptr, std::move(possedee)));
    moteur->SetControles(bandeau, barre);
    barre->OnPageActivate = [this](TObject*, TObjetAffichage* n) {
      bandeau->AfficherGroupeDeTravail(static_cast<TGroupeDeTravail*>(n)->Onglets());
    };
    bandeau->OnAffichageActivate = [this](TObject*, TObjetAffichage* a) {
      moteur->ChangerAffichage(dynamic_cast<TOvAffichage*>(a), client);
    };
    OvCompositionAffichage::NiveauxTaille() = TNiveauxTaille{};
    hote->Widget()->show();
  }
  void TearDown() override {
    moteur->ChangerAffichage(nullptr, nullptr);
    TObject::Free(hote);
    moteur = nullptr;
    OvCompositionAffichage::NiveauxTaille() = TNiveauxTaille{};
    TOvControleOngletsEtAffichages::DefinirPause(std::move(FAnciennePause));
    QApplication::processEvents();
  }
  TControle* Panneau() const {
    for (TControle* c : client->Controls())
      if (c->Name() == u"FPanelZoneClientDyn") return c;
    return nullptr;
  }

  TCadre* hote = nullptr;
  TCadre* client = nullptr;
  TOvControleCollectionAffichage* barre = nullptr;
  TOvControleOngletsEtAffichages* bandeau = nullptr;
  TCompositionAffichageClientGraphique* composition = nullptr;
  IPtr<IMoteurAffichage> moteur;

 private:
  TOvControleOngletsEtAffichages::TPause FAnciennePause;
};

TEST_F(ClientCompose, LesOngletsMenentALAffichageCompose) {
  TOvGroupesDeTravail* racine = moteur->GetGroupesDeTravail();
  racine->Chercher(u"NOTES")->Enfants()->Items(0)->Enfants()->Items(1)->Activer(true, false);
  barre->SetCollectionAffichage(racine);
  // The bar reported NOTES, the strip showed its tab and reported its current display, which the
  // engine built in the client panel.
  TOvAffichage* fiche = composition->AffichageCourant();
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->Identifiant(), u"NOTES_FICHE");
  TControle* panneau = Panneau();
  ASSERT_NE(panneau, nullptr);
  EXPECT_TRUE(panneau->Visible());
  EXPECT_EQ(panneau->BoundsRect(), Rect(0, 0, client->Width(), client->Height()));
  // The size class follows the client panel (1100 x 638): width class 5, height class 4; the
  // program's size levels and the width class from 0 with it.
  const Word classe = CACG::ClasseTaille(client->Width(), client->Height());
  EXPECT_EQ(classe, 0x0405);
  EXPECT_EQ(composition->ClasseLargeurCourante(), 4);
  EXPECT_EQ(OvCompositionAffichage::NiveauxTaille(), (TNiveauxTaille{5, 4, 4, 8, 1100, 638, 628}));
  EXPECT_EQ(Journal().back(), "fiche " + std::to_string(classe));
  // The lists take what the form leaves (1100 - 560 - 15 = 525), kept at 260; the form starts 5
  // pixels after them; the lists' splitter sits between the two lists.
  TControle* formulaire = composition->ControleSelecteurPeriode(3);
  EXPECT_EQ(formulaire->BoundsRect().Left, 265);
  EXPECT_EQ(formulaire->BoundsRect().Right, 1095);
  TControle* secondaire = composition->ControleSelecteurPeriode(2);
  ASSERT_NE(secondaire, nullptr);
  EXPECT_EQ(secondaire->BoundsRect().Top, 305);
  EXPECT_EQ(composition->PositionSeparateurListes(), 300);
  const Integer droiteListes = composition->ControleSelecteurPeriode(1)->BoundsRect().Right;
  EXPECT_EQ(droiteListes, 260);
  essais::EnregistrerCapture(*hote, "client_compose");

  // A smaller window: smaller levels at the next layout.
  client->SetBounds(0, client->BoundsRect().Top, 700, 400);
  composition->Disposer();
  EXPECT_EQ(OvCompositionAffichage::NiveauxTaille(), (TNiveauxTaille{3, 2, 2, 4, 700, 400, 390}));
  EXPECT_EQ(Journal().back(), "fiche " + std::to_string(0x0203));

  // The strip's other display: the engine replaces the shown one.
  Cliquer(bandeau->Boutons().at(0));
  EXPECT_EQ(composition->AffichageCourant()->Identifiant(), u"NOTES_LISTE");
  EXPECT_EQ(composition->ControleSelecteurPeriode(2), nullptr);
}

}  // namespace CompositionClientGraphiqueTests
}  // namespace ql
