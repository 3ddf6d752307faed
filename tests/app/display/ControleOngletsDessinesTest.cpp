// The drawn workspace bar and tab-and-display strip under the offscreen platform: tabs, caption
// modes, clicks, the hover popup on the loop's clock, the menu, the display buttons and their
// band; pictures of both written for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/display/OvAffichage.h"
#include "app/display/OvControleCollectionAffichage.h"
#include "app/display/OvControleOngletsEtAffichages.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/Onglets.h"
#include "platform/rtl/BoucleEvenements.h"
#include "ui/CaptureControle.h"
#include "ui/vcl/Canvas.h"
#include "ui/Contraste.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace ControleOngletsDessinesTests {

namespace OCA = OvControleCollectionAffichage;

TJeuxCouleurs Jeu(TColor base) {
  TJeuxCouleurs j;
  j.CouleurLight = 0xF0F0F0;
  j.CouleurLegere = 0xD8D8D8;
  j.CouleurClaire = 0xC0C0C0;
  j.CouleurMoyen1 = base;
  j.CouleurMoyen2 = 0x909090;
  j.CouleurFoncee = 0x603020;
  j.CouleurSombre = 0x301810;
  return j;
}

// A strip of six 16 x 16 pictures, one colour each.
std::shared_ptr<QImage> ImageBouton() {
  auto image = std::make_shared<QImage>(96, 16, QImage::Format_ARGB32);
  for (int i = 0; i < 6; ++i)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) image->setPixel(i * 16 + x, y, qRgb(40 * i, 120, 200 - 20 * i));
  return image;
}

// Five workspaces; each has two tabs, the first with three displays (the second hidden), the
// second with one.
class TRacine : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    const struct {
      const Char* Id;
      const Char* Libelle;
      const Char* Court;
      TColor Couleur;
    } groupes[] = {{u"DONNEES", u"Données de l'établissement", u"Données", 0xA06030},
                   {u"NOTES", u"Notes et appréciations", u"Notes", 0x3060A0},
                   {u"BULLETINS", u"Bulletins de fin de période", u"Bulletins", 0x30A060},
                   {u"VIESCOLAIRE", u"Vie scolaire et absences", u"Vie scolaire", 0x6030A0},
                   {u"COMMUNICATION", u"Communication avec les familles", u"Communication", 0x2090A0}};
    for (const auto& d : groupes) {
      auto* g = Construire<TOvGroupeDeTravail>(this, String(d.Id));
      g->Libelle = d.Libelle;
      g->LibelleCourt = d.Court;
      g->SetJeuCouleurs(Jeu(d.Couleur));
      auto* o1 = Construire<TOvOnglet>(g->Enfants(), String(d.Id) + u"_O1");
      o1->Libelle = u"Saisie";
      for (const Char* a : {u"LISTE", u"CACHE", u"FICHE"}) {
        auto* af = Construire<TOvAffichage>(o1->Enfants(), String(a));
        af->Libelle = a;
        af->Bulle = String(u"Affichage ") + a;
        af->SetImage(ImageBouton());
        if (String(a) == u"CACHE") af->Visible = false;
      }
      auto* o2 = Construire<TOvOnglet>(g->Enfants(), String(d.Id) + u"_O2");
      o2->Libelle = u"Consultation";
      auto* af = Construire<TOvAffichage>(o2->Enfants(), u"RESUME");
      af->Libelle = u"RESUME";
      af->SetImage(ImageBouton());
      o2->Enfants()->SetObjetAffichageCourant(af);
    }
  }
};

void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), bouton, Qt::MouseButtons(bouton), Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Cliquer(TControle* c, QPoint p = QPoint(3, 3)) {
  Souris(c->Widget(), QEvent::MouseButtonPress, p);
  Souris(c->Widget(), QEvent::MouseButtonRelease, p);
}

void Entrer(TControle* c) {
  QEnterEvent e(QPointF(3, 3), QPointF(3, 3), QPointF(c->Widget()->mapToGlobal(QPoint(3, 3))));
  QApplication::sendEvent(c->Widget(), &e);
}

void Sortir(TControle* c) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(c->Widget(), &e);
}

// A point of a tab in screen coordinates.
TPoint DansOnglet(TGraphicTab* t, Integer x = 4, Integer y = 4) { return t->ClientToScreen(TPoint{x, y}); }

class ControlesOngletsDessines : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = Construire<TRacine>(nullptr);
    racine->Init();
    hote = Construire<TCadre>(nullptr);
    hote->SetBounds(0, 0, 900, 80);
    barre = Construire<TOvControleCollectionAffichage>(hote);
    barre->SetParent(hote);
    barre->SetBounds(0, 0, 900, barre->Height());
    barre->OnPageActivate = [this](TObject*, TObjetAffichage* n) { Activations.push_back(n->Identifiant()); };
    barre->OnPageEnter = [this](TObject*, TObjetAffichage* n) { Entrees.push_back(n->Identifiant()); };
    barre->OnPageLeave = [this](TObject*, TObjetAffichage* n) { Sorties.push_back(n->Identifiant()); };
    OCA::TEnvironnementSurvol e;
    e.PositionPointeur = [this] { return Pointeur; };
    e.ApplicationActive = [] { return true; };
    e.MenuOuvert = [this] { return MenuOuvert; };
    e.MenuSous = [this](TPoint) { return PointeurSurMenu; };
    e.FermerMenu = [this] { ++Fermetures; };
    FAncienEnvironnement = OCA::DefinirEnvironnementSurvol(std::move(e));
    FAnciennePause = TOvControleOngletsEtAffichages::DefinirPause([this](Integer ms) { Pauses.push_back(ms); });
    FAncienAffichageMenu = Menus::DefinirAffichage([this](TPopupMenu& m, Integer x, Integer y) -> TMenuItem* {
      Menus.push_back(&m);
      PointsMenu.push_back(TPoint{x, y});
      MenuOuvert = true;
      if (PendantMenu) PendantMenu();
      MenuOuvert = false;
      return Choix ? Choix(m) : nullptr;
    });
    // The hover timer is the program's: each test on a day of its own, so that no menu closed
    // by an earlier test counts as recent.
    static int jour = 0;
    boucle.DefinirHeure(TDateTime(46000.5 + ++jour));
    FAncienneBoucle = BoucleEvenements::Definir(&boucle);
    hote->Widget()->show();  // sizes reach the controls at once
  }
  void TearDown() override {
    if (TUTabTimer* t = TUTabTimer::Instance(false)) t->Arreter();
    BoucleEvenements::Definir(FAncienneBoucle);
    Menus::DefinirAffichage(std::move(FAncienAffichageMenu));
    TOvControleOngletsEtAffichages::DefinirPause(std::move(FAnciennePause));
    OCA::DefinirEnvironnementSurvol(std::move(FAncienEnvironnement));
    TObject::Free(hote);
    TObject::Free(racine);
    // The menus and buttons freed from the loop.
    QApplication::processEvents();
  }
  TObjetAffichage* Groupe(const char16_t* id) const { return racine->Chercher(id); }

  TRacine* racine = nullptr;
  TCadre* hote = nullptr;
  TOvControleCollectionAffichage* barre = nullptr;
  TBoucleEvenementsManuelle boucle;
  TPoint Pointeur{-1000, -1000};
  bool MenuOuvert = false;
  bool PointeurSurMenu = false;
  int Fermetures = 0;
  std::vector<Integer> Pauses;
  std::vector<TPopupMenu*> Menus;
  std::vector<TPoint> PointsMenu;
  std::function<void()> PendantMenu;
  std::function<TMenuItem*(TPopupMenu&)> Choix;
  std::vector<String> Activations, Entrees, Sorties;

 private:
  OCA::TEnvironnementSurvol FAncienEnvironnement;
  TOvControleOngletsEtAffichages::TPause FAnciennePause;
  Menus::TAffichageMenu FAncienAffichageMenu;
  TBoucleEvenements* FAncienneBoucle = nullptr;
};

TEST_F(ControlesOngletsDessines, BarreDesGroupesCreeeEtDisposee) {
  EXPECT_EQ(barre->Height(), 23);  // the tab height + 3
  EXPECT_EQ(barre->Font().Name, u"Arial");
  EXPECT_EQ(barre->Font().Size, 9);
  barre->SetCollectionAffichage(racine);
  // One tab per visible node, the last node's first; the last one became current and its
  // activation was reported.
  const auto& onglets = barre->ListeOnglets();
  ASSERT_EQ(onglets.size(), 5u);
  EXPECT_EQ(onglets.front()->Noeud()->Identifiant(), u"COMMUNICATION");
  EXPECT_EQ(racine->ObjetAffichageCourant(), Groupe(u"COMMUNICATION"));
  EXPECT_EQ(Activations, (std::vector<String>{u"COMMUNICATION"}));
  // Full captions fit in 900 pixels: from 8, each tab 5 pixels over the previous one.
  EXPECT_EQ(barre->ModeLibelle(), 0);
  TGraphicTab* premier = onglets.back();
  EXPECT_EQ(premier->Caption, u"Données de l'établissement");
  EXPECT_EQ(premier->BoundsRect().Left, 8);
  EXPECT_EQ(premier->BoundsRect().Top, 3);
  EXPECT_EQ(premier->Height(), 20);
  for (std::size_t i = onglets.size() - 1; i > 0; --i)
    EXPECT_EQ(onglets[i - 1]->BoundsRect().Left, onglets[i]->BoundsRect().Right - 5);
  // Width: caption + margin + radius.
  EXPECT_EQ(premier->Width(), premier->LargeurTexte(0) + 10 + 13);

  // Too narrow for the full captions: every tab takes its short caption; wider again, back.
  barre->SetBounds(0, 0, 400, barre->Height());
  EXPECT_EQ(barre->ModeLibelle(), 1);
  EXPECT_EQ(premier->Caption, u"Données");
  barre->SetBounds(0, 0, 900, barre->Height());
  EXPECT_EQ(barre->ModeLibelle(), 0);
  EXPECT_EQ(premier->Caption, u"Données de l'établissement");

  // Right alignment: the last node's tab rightmost, 8 pixels from the edge.
  barre->Alignement = TAlignment::taRightJustify;
  barre->Disposer();
  EXPECT_EQ(onglets.front()->BoundsRect().Right, 892);
  // A narrow caption still gets 40 pixels.
  Groupe(u"NOTES")->Libelle = u"N";
  barre->Disposer();
  EXPECT_EQ(barre->OngletParIdentifiant(u"notes")->Width(), 40);
}

// The current tab draws its caption in bold: the tab is wide enough for the bold caption, which
// ends before the tab's rounded end, and reads on the tab's colour in the picture.
TEST_F(ControlesOngletsDessines, LibelleEnGrasDansSonOnglet) {
  barre->SetCollectionAffichage(racine);
  TGraphicTab* courant = barre->OngletParIdentifiant(u"COMMUNICATION");
  ASSERT_TRUE(courant && courant->EstCourant());
  ASSERT_TRUE(barre->PoliceOngletCourant.Style.Contains(TFontStyle::fsBold));
  TCanvas mesure(nullptr);
  mesure.Font = barre->PoliceOngletCourant;
  const Integer gras = mesure.TextWidth(courant->Caption);
  mesure.Font = barre->Font();
  ASSERT_GT(gras, mesure.TextWidth(courant->Caption));  // bold is wider: the case at stake
  EXPECT_LE(barre->MargeTexte + gras, courant->Width() - barre->RayonCourbure);
  // Hovering draws in bold too and moves no tab.
  const TRect avant = barre->OngletParIdentifiant(u"NOTES")->BoundsRect();
  Entrer(barre->OngletParIdentifiant(u"NOTES"));
  EXPECT_EQ(barre->OngletParIdentifiant(u"NOTES")->BoundsRect(), avant);
  Sortir(barre->OngletParIdentifiant(u"NOTES"));
  const QImage image = barre->Widget()->grab().toImage();
  essais::EnregistrerCapture(*barre, "barre_onglet_gras");
  TPoint p;
  courant->PositionTexte(p);
  const TRect r = courant->BoundsRect();
  essais::AttendreLisible(image, QRect(r.Left + p.X, r.Top + p.Y, gras, mesure.TextHeight(u"Wg")), "bold current tab");
}

TEST_F(ControlesOngletsDessines, ClicSurUnOnglet) {
  barre->SetCollectionAffichage(racine);
  Activations.clear();
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  // A refusal leaves everything as it was.
  std::vector<String> demandes;
  barre->OnQueryPageActivate = [&](TObject*, TObjetAffichage* n, bool& activer) {
    demandes.push_back(n->Identifiant());
    activer = false;
  };
  Cliquer(notes);
  EXPECT_EQ(demandes, (std::vector<String>{u"NOTES"}));
  EXPECT_EQ(racine->ObjetAffichageCourant(), Groupe(u"COMMUNICATION"));
  EXPECT_TRUE(Activations.empty());
  barre->OnQueryPageActivate = nullptr;
  Cliquer(notes);
  EXPECT_EQ(racine->ObjetAffichageCourant(), Groupe(u"NOTES"));
  EXPECT_EQ(Activations, (std::vector<String>{u"NOTES"}));
  // The current tab again: nothing.
  Cliquer(notes);
  EXPECT_EQ(Activations.size(), 1u);
  // A disabled node's tab is disabled and ignores clicks.
  Groupe(u"BULLETINS")->Actif = false;
  barre->Synchroniser(false);
  TGraphicTab* bulletins = barre->OngletParIdentifiant(u"BULLETINS");
  EXPECT_FALSE(bulletins->Enabled());
  Activations.clear();
  bulletins->Click();
  EXPECT_EQ(racine->ObjetAffichageCourant(), Groupe(u"NOTES"));
}

TEST_F(ControlesOngletsDessines, SurvolOuvreLeMenuApresUneSecondeEtDemie) {
  barre->SetCollectionAffichage(racine);
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  Pointeur = DansOnglet(notes);
  Entrer(notes);
  EXPECT_TRUE(notes->Survole());
  EXPECT_EQ(Entrees, (std::vector<String>{u"NOTES"}));
  ASSERT_NE(TUTabTimer::Instance(false), nullptr);
  EXPECT_EQ(TUTabTimer::Instance(false)->Intervalle(), 100u);
  // Fifteen ticks: not yet; the sixteenth opens the menu at the tab's bottom-left corner.
  boucle.Avancer(1500);
  EXPECT_TRUE(Menus.empty());
  boucle.Avancer(100);
  ASSERT_EQ(Menus.size(), 1u);
  EXPECT_EQ(PointsMenu[0], notes->ClientToScreen(TPoint{0, notes->Height()}));
  // The pointer stayed in the tab: still hovered; the timer stopped at the closing.
  EXPECT_TRUE(notes->Survole());
  EXPECT_FALSE(TUTabTimer::Instance(false)->Active());

  // The next tab within 1.5 s of the closing: its menu opens at the first tick.
  boucle.Avancer(300);
  TGraphicTab* bulletins = barre->OngletParIdentifiant(u"BULLETINS");
  Pointeur = DansOnglet(bulletins);
  Entrer(bulletins);
  EXPECT_FALSE(notes->Survole());
  EXPECT_EQ(Sorties, (std::vector<String>{u"NOTES"}));
  boucle.Avancer(100);
  EXPECT_EQ(Menus.size(), 2u);

  // Leaving a tab with no menu open: it stops being hovered and the timer forgets it.
  Pointeur = TPoint{-1000, -1000};
  Sortir(bulletins);
  EXPECT_FALSE(bulletins->Survole());
  EXPECT_EQ(TUTabTimer::Instance(false)->Onglet(), nullptr);
  // Later than 1.5 s after a closing the full delay applies again.
  boucle.Avancer(2000);
  Pointeur = DansOnglet(notes);
  Entrer(notes);
  boucle.Avancer(1000);
  EXPECT_EQ(Menus.size(), 2u);
  // The pointer left the tab without a leave message: the tick leaves it.
  Pointeur = TPoint{-1000, -1000};
  boucle.Avancer(100);
  EXPECT_FALSE(notes->Survole());
}

TEST_F(ControlesOngletsDessines, MenuDesDescendantsEtChoix) {
  barre->SetCollectionAffichage(racine);
  TObjetAffichage* notes = Groupe(u"NOTES");
  notes->Enfants()->Items(1)->Libelle.clear();
  std::vector<std::string> items;
  std::function<void(TMenuItem*, const std::string&)> lister = [&](TMenuItem* m, const std::string& retrait) {
    for (Integer i = 0; i < m->Count(); ++i) {
      TMenuItem* it = m->Items(i);
      items.push_back(retrait + StringToUtf8(it->Caption) + (it->Checked ? " [x]" : "") +
                      (it->OnClick ? "" : " >") + (it->Bitmap ? " (image)" : ""));
      lister(it, retrait + "  ");
    }
  };
  TObjetAffichage* resume = notes->Enfants()->Items(1)->Enfants()->Items(0);
  Choix = [&](TPopupMenu& m) {
    items.clear();
    lister(m.Items(), "");
    auto* ov = dynamic_cast<TOvPopupMenu*>(&m);
    EXPECT_NE(ov, nullptr);
    if (ov) {
      EXPECT_EQ(ov->MenuItemHeight, 20);
      EXPECT_EQ(ov->BarWidth, 26);
      EXPECT_TRUE(ov->PositionnementLikeBarMenu);
    }
    EXPECT_EQ(m.Name(), u"NOTES");
    return m.Items()->Items(1)->Items(0);  // the second tab's display
  };
  Activations.clear();
  // A right click inside the shape opens the menu.
  TGraphicTab* onglet = barre->OngletDe(notes);
  Souris(onglet->Widget(), QEvent::MouseButtonPress, QPoint(4, 4), Qt::RightButton);
  Souris(onglet->Widget(), QEvent::MouseButtonRelease, QPoint(4, 4), Qt::RightButton);
  ASSERT_EQ(Menus.size(), 1u);
  // Visible children only, nested like the tree; a node without caption is named by its
  // identifier; no check mark by default; branches have no click handler.
  EXPECT_EQ(items, (std::vector<std::string>{"Saisie >", "  LISTE (image)", "  FICHE (image)",
                                             "NOTES_O2 Oubli de la description ! >", "  RESUME (image)"}));
  // The node chosen is activated with its ancestors once the menu closed.
  EXPECT_EQ(racine->ObjetAffichageCourant(), notes);
  EXPECT_TRUE(resume->EstCourant());
  EXPECT_TRUE(notes->Enfants()->Items(1)->EstCourant());
  EXPECT_EQ(Activations, (std::vector<String>{u"NOTES"}));
  // The menu is freed from the loop.
  EXPECT_EQ(barre->FindComponent(u"NOTES"), Menus[0]);
  QApplication::processEvents();
  EXPECT_EQ(barre->FindComponent(u"NOTES"), nullptr);

  // Checked items for the current nodes when asked.
  barre->CocheSurMenuObjetCourant = true;
  Choix = [&](TPopupMenu& m) {
    items.clear();
    lister(m.Items(), "");
    return nullptr;
  };
  onglet->OuvrirMenu();
  EXPECT_EQ(items, (std::vector<std::string>{"Saisie >", "  LISTE (image)", "  FICHE (image)",
                                             "NOTES_O2 Oubli de la description ! [x] >", "  RESUME [x] (image)"}));
}

TEST_F(ControlesOngletsDessines, MenuOuvertFermeQuandLePointeurLeQuitte) {
  barre->SetCollectionAffichage(racine);
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  Pointeur = DansOnglet(notes);
  Entrer(notes);
  std::vector<int> fermeturesVues;
  PendantMenu = [&] {
    // Over the tab: the menu stays.
    boucle.Avancer(100);
    fermeturesVues.push_back(Fermetures);
    // Over the menu's window: it stays too.
    Pointeur = TPoint{-500, -500};
    PointeurSurMenu = true;
    boucle.Avancer(100);
    fermeturesVues.push_back(Fermetures);
    // Anywhere else: closed by Escape.
    PointeurSurMenu = false;
    boucle.Avancer(100);
    fermeturesVues.push_back(Fermetures);
    // While the menu is open the tab stays hovered.
    Sortir(notes);
    EXPECT_TRUE(notes->Survole());
  };
  boucle.Avancer(1600);
  ASSERT_EQ(Menus.size(), 1u);
  EXPECT_EQ(fermeturesVues, (std::vector<int>{0, 0, 1}));
  // Closed with the pointer outside the tab: the tab is left.
  EXPECT_FALSE(notes->Survole());
}

TEST_F(ControlesOngletsDessines, MenuReelFermeParEchap) {
  // The real menu window: the tick that finds the pointer away sends it Escape.
  Menus::DefinirAffichage(nullptr);
  OCA::TEnvironnementSurvol e;
  e.PositionPointeur = [this] { return Pointeur; };
  e.ApplicationActive = [] { return true; };
  e.MenuSous = [](TPoint) { return false; };
  OCA::DefinirEnvironnementSurvol(std::move(e));  // the desktop's menu test and Escape
  barre->SetCollectionAffichage(racine);
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  Pointeur = DansOnglet(notes);
  Entrer(notes);
  bool vuOuvert = false;
  // Runs once the menu's own loop turns.
  QTimer::singleShot(0, [&] {
    vuOuvert = QApplication::activePopupWidget() != nullptr;
    Pointeur = TPoint{-1000, -1000};
    boucle.Avancer(100);
  });
  // Never wait for a person should Escape not close it.
  QTimer garde;
  garde.setSingleShot(true);
  QObject::connect(&garde, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activePopupWidget()) w->close();
  });
  garde.start(10000);
  boucle.Avancer(1600);  // opens the menu and runs its loop until it closes
  EXPECT_TRUE(vuOuvert);
  EXPECT_TRUE(garde.isActive());  // closed by Escape, not by the guard
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_FALSE(notes->Survole());
}

TEST_F(ControlesOngletsDessines, BarreDesactiveeEtAdresse) {
  barre->SetCollectionAffichage(racine);
  barre->SetEnabled(false);
  // No current workspace, by a plain change; enabling again makes none current by itself.
  EXPECT_EQ(racine->ObjetAffichageCourant(), nullptr);
  for (TGraphicTab* t : barre->ListeOnglets()) EXPECT_FALSE(t->Enabled());
  barre->SetEnabled(true);
  EXPECT_EQ(racine->ObjetAffichageCourant(), nullptr);
  for (TGraphicTab* t : barre->ListeOnglets()) EXPECT_TRUE(t->Enabled());

  Activations.clear();
  TObjetAffichage* notes = Groupe(u"NOTES");
  TObjetAffichage* fiche = notes->Enfants()->Items(0)->Enfants()->Items(2);
  EXPECT_EQ(barre->ActiverAdresse(u"NOTES.NOTES_O1.FICHE", false), fiche);
  EXPECT_TRUE(fiche->EstCourant());
  EXPECT_EQ(racine->ObjetAffichageCourant(), notes);
  EXPECT_EQ(Activations, (std::vector<String>{u"NOTES"}));
  // The current workspace again, not forced: nothing.
  EXPECT_EQ(barre->ActiverAdresse(u"NOTES.NOTES_O2", false), nullptr);
  EXPECT_EQ(barre->ActiverAdresse(u"INCONNU", true), nullptr);
  // Forced: the part that names no child falls back to the current child.
  EXPECT_EQ(barre->ActiverAdresse(u"NOTES.AUCUN", true), notes->Enfants()->Items(0));
}

TEST_F(ControlesOngletsDessines, SynchroniserGardeLesOngletsEtSuitLaCollection) {
  barre->SetCollectionAffichage(racine);
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  Groupe(u"BULLETINS")->Visible = false;
  Activations.clear();
  barre->Synchroniser(false);
  EXPECT_EQ(barre->ListeOnglets().size(), 4u);
  EXPECT_EQ(barre->OngletParIdentifiant(u"NOTES"), notes);  // kept
  EXPECT_EQ(barre->OngletParIdentifiant(u"BULLETINS"), nullptr);
  EXPECT_EQ(Activations, (std::vector<String>{u"COMMUNICATION"}));
  Groupe(u"BULLETINS")->Visible = true;
  barre->Resynchroniser(true);
  ASSERT_EQ(barre->ListeOnglets().size(), 5u);
  EXPECT_EQ(barre->ListeOnglets()[2]->Noeud()->Identifiant(), u"BULLETINS");
}

TEST_F(ControlesOngletsDessines, OngletsRefaitsDepuisLeursPropresGestionnaires) {
  barre->SetCollectionAffichage(racine);
  // A window that shows the collection again at each activation: the tabs go while their own
  // click or menu is running.
  bool dedans = false;
  int reconstructions = 0;
  barre->OnPageActivate = [&](TObject*, TObjetAffichage*) {
    if (dedans) return;
    dedans = true;
    barre->SetCollectionAffichage(racine);
    ++reconstructions;
    dedans = false;
  };
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  Cliquer(notes);
  EXPECT_EQ(reconstructions, 1);
  EXPECT_EQ(racine->ObjetAffichageCourant(), Groupe(u"NOTES"));
  // The old tab is hidden and out of the list at once, freed from the loop.
  EXPECT_NE(barre->OngletParIdentifiant(u"NOTES"), notes);
  EXPECT_FALSE(notes->Visible());
  Choix = [](TPopupMenu& m) { return m.Items()->Items(1)->Items(0); };
  barre->OngletParIdentifiant(u"BULLETINS")->OuvrirMenu();
  EXPECT_EQ(reconstructions, 2);
  EXPECT_EQ(racine->ObjetAffichageCourant(), Groupe(u"BULLETINS"));
  EXPECT_NE(barre->ActiverAdresse(u"DONNEES.DONNEES_O2", false), nullptr);
  EXPECT_EQ(reconstructions, 3);
  QApplication::processEvents();
  Integer onglets = 0;
  for (Integer i = 0; i < barre->ComponentCount(); ++i)
    if (dynamic_cast<TGraphicTab*>(barre->Components(i))) ++onglets;
  EXPECT_EQ(onglets, 5);
}

TEST_F(ControlesOngletsDessines, OngletsRefaitsEnQuittantLOngletSurvole) {
  barre->SetCollectionAffichage(racine);
  // A window that shows the collection again when the pointer leaves a tab: the tabs go while
  // the next tab is being entered.
  bool dedans = false;
  int reconstructions = 0;
  barre->OnPageLeave = [&](TObject*, TObjetAffichage*) {
    if (dedans) return;
    dedans = true;
    barre->SetCollectionAffichage(racine);
    ++reconstructions;
    dedans = false;
  };
  // The first tab of the list hovered, then another one entered.
  TGraphicTab* premier = barre->ListeOnglets().front();
  Entrer(premier);
  ASSERT_TRUE(premier->Survole());
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  Entrer(notes);
  EXPECT_EQ(reconstructions, 1);
  EXPECT_FALSE(premier->Survole());
  EXPECT_EQ(barre->ListeOnglets().size(), 5u);
  for (TGraphicTab* t : barre->ListeOnglets()) EXPECT_FALSE(t->Survole());
  QApplication::processEvents();
}

// Sets its flag when freed: tells when its owner went.
class TTemoinLiberation : public TComposant {
 public:
  TTemoinLiberation(TComposant* AOwner, bool& ALibere) : TComposant(AOwner), FLibere(ALibere) {}
  ~TTemoinLiberation() override { FLibere = true; }

 private:
  bool& FLibere;
};

TEST_F(ControlesOngletsDessines, BarreLibereePendantSonMenu) {
  barre->SetCollectionAffichage(racine);
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  // The window goes while a tab's menu shows (its loop runs everything), and a node is chosen.
  bool menuLibere = false;
  PendantMenu = [&] {
    Construire<TTemoinLiberation>(Menus.back(), menuLibere);
    TObject::Free(hote);
    hote = nullptr;
    // The menu still showing outlives the bar.
    EXPECT_FALSE(menuLibere);
  };
  Choix = [&](TPopupMenu& m) { return menuLibere ? nullptr : m.Items()->Items(1)->Items(0); };
  Activations.clear();
  notes->OuvrirMenu();
  // Nothing activated by a bar that is gone; its menu freed once shown.
  EXPECT_TRUE(Activations.empty());
  QApplication::processEvents();
  EXPECT_TRUE(menuLibere);
}

TEST_F(ControlesOngletsDessines, BarreLibereePendantLeMenuDuClicDroit) {
  barre->SetCollectionAffichage(racine);
  TGraphicTab* notes = barre->OngletParIdentifiant(u"NOTES");
  bool menuLibere = false;
  PendantMenu = [&] {
    Construire<TTemoinLiberation>(Menus.back(), menuLibere);
    TObject::Free(hote);
    hote = nullptr;
  };
  Souris(notes->Widget(), QEvent::MouseButtonPress, QPoint(4, 4), Qt::RightButton);
  Souris(notes->Widget(), QEvent::MouseButtonRelease, QPoint(4, 4), Qt::RightButton);
  ASSERT_EQ(Menus.size(), 1u);
  QApplication::processEvents();
  EXPECT_TRUE(menuLibere);
}

class BandeauDesOnglets : public ControlesOngletsDessines {
 protected:
  void SetUp() override {
    ControlesOngletsDessines::SetUp();
    bandeau = Construire<TOvControleOngletsEtAffichages>(hote);
    bandeau->SetParent(hote);
    bandeau->SetBounds(0, 30, 900, bandeau->Height());
    bandeau->SetVisible(true);
    bandeau->OnPageActivate = [this](TObject*, TObjetAffichage* n) { ActivationsBandeau.push_back(n->Identifiant()); };
    bandeau->OnAffichageActivate = [this](TObject*, TObjetAffichage* n) {
      Affichages.push_back(n ? n->Identifiant() : String(u"(aucun)"));
    };
    groupe = static_cast<TGroupeDeTravail*>(Groupe(u"NOTES"));
    groupe->Enfants()->Items(0)->Enfants()->Items(2)->Activer(true, false);
    bandeau->AfficherGroupeDeTravail(groupe->Onglets());
  }
  TOvControleOngletsEtAffichages* bandeau = nullptr;
  TGroupeDeTravail* groupe = nullptr;
  std::vector<String> ActivationsBandeau, Affichages;
};

TEST_F(BandeauDesOnglets, BoutonsDesAffichagesDeLOngletCourant) {
  EXPECT_EQ(bandeau->Height(), 21 + 3 + 15);
  EXPECT_EQ(bandeau->Color, groupe->GetJeuCouleurs().CouleurMoyen1);
  EXPECT_EQ(bandeau->PoliceOngletDesactive.Color, groupe->GetJeuCouleurs().CouleurLegere);
  ASSERT_EQ(bandeau->ListeOnglets().size(), 2u);
  EXPECT_EQ(ActivationsBandeau, (std::vector<String>{u"NOTES_O1"}));
  EXPECT_EQ(Affichages, (std::vector<String>{u"FICHE"}));
  // Two visible displays: two buttons, tagged by their place (the hidden one counts), the
  // current display's down; placed at once, after the caption, 10 pixels apart.
  const auto& boutons = bandeau->Boutons();
  ASSERT_EQ(boutons.size(), 2u);
  EXPECT_EQ(boutons[0]->Tag, 0);
  EXPECT_EQ(boutons[1]->Tag, 2);
  EXPECT_FALSE(boutons[0]->GetEnfonce());
  EXPECT_TRUE(boutons[1]->GetEnfonce());
  EXPECT_EQ(bandeau->BoutonEnfonce(), boutons[1]);
  EXPECT_EQ(boutons[0]->Hint(), u"Affichage LISTE");
  EXPECT_TRUE(Pauses.empty());
  TGraphicTab* saisie = bandeau->OngletParIdentifiant(u"NOTES_O1");
  const Integer x = saisie->BoundsRect().Left + std::max(40, saisie->LargeurTexte(0) + 6 + 5) + 10;
  EXPECT_EQ(boutons[0]->BoundsRect().Left, x);
  EXPECT_EQ(boutons[1]->BoundsRect().Left, x + 16 + 10);
  EXPECT_EQ(boutons[0]->BoundsRect().Top, 3 + (21 + 5) / 2 - 16 / 2 + 1);
  EXPECT_TRUE(boutons[0]->Visible());
  EXPECT_FALSE(bandeau->ActivationEnCours());
  // The current tab is as wide as its caption and its buttons.
  EXPECT_EQ(saisie->Width(), std::max(40, saisie->LargeurTexte(0) + 11) + 18 * 2 + 30);

  // A display button: the display is activated and reported; refused, the current display's
  // button goes down again.
  Affichages.clear();
  Cliquer(boutons[0]);
  TObjetAffichage* liste = groupe->Enfants()->Items(0)->Enfants()->Items(0);
  EXPECT_TRUE(liste->EstCourant());
  EXPECT_EQ(Affichages, (std::vector<String>{u"LISTE"}));
  EXPECT_TRUE(boutons[0]->GetEnfonce());
  EXPECT_FALSE(boutons[1]->GetEnfonce());
  bandeau->OnQueryPageActivate = [](TObject*, TObjetAffichage*, bool& a) { a = false; };
  Cliquer(boutons[1]);
  EXPECT_TRUE(liste->EstCourant());
  EXPECT_TRUE(boutons[0]->GetEnfonce());
  EXPECT_FALSE(boutons[1]->GetEnfonce());
  bandeau->OnQueryPageActivate = nullptr;
  // The button of the display shown: activated and reported again, still down.
  Affichages.clear();
  Cliquer(boutons[0]);
  EXPECT_EQ(Affichages, (std::vector<String>{u"LISTE"}));
  EXPECT_TRUE(boutons[0]->GetEnfonce());
  EXPECT_EQ(bandeau->BoutonDe(static_cast<TAffichage*>(liste)), boutons[0]);

  // Hovering a button that is not down marks it for the triangle.
  Entrer(boutons[1]);
  EXPECT_EQ(bandeau->BoutonSurvole(), boutons[1]);
  Sortir(boutons[1]);
  EXPECT_EQ(bandeau->BoutonSurvole(), nullptr);
}

TEST_F(BandeauDesOnglets, BoutonsRefaitsDepuisLeurPropreClic) {
  // The window shows the workspace again when a display is activated: the buttons go while the
  // clicked one's event runs.
  bool dedans = false;
  bandeau->OnAffichageActivate = [&](TObject*, TObjetAffichage*) {
    if (dedans) return;
    dedans = true;
    bandeau->AfficherGroupeDeTravail(groupe->Onglets());
    dedans = false;
  };
  const std::vector<TOvFlatBoutonImageOptim*> anciens = bandeau->Boutons();
  Cliquer(anciens[0]);
  ASSERT_EQ(bandeau->Boutons().size(), 2u);
  EXPECT_NE(bandeau->Boutons()[0], anciens[0]);
  EXPECT_FALSE(anciens[0]->Visible());
  EXPECT_TRUE(bandeau->Boutons()[0]->GetEnfonce());  // LISTE is the current display now
  QApplication::processEvents();
  Integer boutons = 0;
  for (Integer i = 0; i < bandeau->ComponentCount(); ++i)
    if (dynamic_cast<TOvFlatBoutonImageOptim*>(bandeau->Components(i))) ++boutons;
  EXPECT_EQ(boutons, 2);
}

TEST_F(BandeauDesOnglets, BoutonRefuseSansAffichageCourant) {
  // A tab none of whose displays is current yet: its buttons are all up.
  groupe->Enfants()->Items(0)->Enfants()->SetObjetAffichageCourant(nullptr);
  bandeau->AfficherGroupeDeTravail(groupe->Onglets());
  ASSERT_EQ(bandeau->Boutons().size(), 2u);
  EXPECT_EQ(bandeau->BoutonEnfonce(), nullptr);
  // A refused display leaves no button down for a display that is not shown.
  bandeau->OnQueryPageActivate = [](TObject*, TObjetAffichage*, bool& a) { a = false; };
  Affichages.clear();
  Cliquer(bandeau->Boutons()[0]);
  EXPECT_TRUE(Affichages.empty());
  EXPECT_EQ(groupe->Enfants()->Items(0)->Enfants()->ObjetAffichageCourant(), nullptr);
  EXPECT_EQ(bandeau->BoutonEnfonce(), nullptr);
}

TEST_F(BandeauDesOnglets, ActivationTermineeSansBoutonEnfonce) {
  // A tab none of whose displays is current: once its buttons are placed the activation is over.
  groupe->Enfants()->Items(0)->Enfants()->SetObjetAffichageCourant(nullptr);
  bandeau->AfficherGroupeDeTravail(groupe->Onglets());
  ASSERT_EQ(bandeau->BoutonEnfonce(), nullptr);
  EXPECT_FALSE(bandeau->ActivationEnCours());
  // A display chosen afterwards gets the band's light area under its button.
  Cliquer(bandeau->Boutons()[0]);
  ASSERT_EQ(bandeau->BoutonEnfonce(), bandeau->Boutons()[0]);
  const QImage image = bandeau->Widget()->grab().toImage();
  const TRect b = bandeau->BoutonEnfonce()->BoundsRect();
  EXPECT_EQ(PontQt::DepuisQColor(image.pixelColor(b.Left - 2, bandeau->Height() - 12)) & 0xFFFFFF,
            groupe->GetJeuCouleurs().CouleurLight);
}

TEST_F(BandeauDesOnglets, BandeauDesactive) {
  bandeau->SetEnabled(false);
  // No current tab any more, so no buttons; the tabs are disabled.
  EXPECT_EQ(bandeau->Onglets()->ObjetAffichageCourant(), nullptr);
  EXPECT_TRUE(bandeau->Boutons().empty());
  for (TGraphicTab* t : bandeau->ListeOnglets()) EXPECT_FALSE(t->Enabled());
  bandeau->SetEnabled(true);
  EXPECT_TRUE(bandeau->Boutons().empty());
  // Choosing a tab again brings its buttons back.
  Cliquer(bandeau->OngletParIdentifiant(u"NOTES_O1"));
  EXPECT_EQ(bandeau->Boutons().size(), 2u);
}

TEST_F(BandeauDesOnglets, ClicSurUnOngletRefaitLesBoutonsAvecLAnimation) {
  ActivationsBandeau.clear();
  Affichages.clear();
  TGraphicTab* consultation = bandeau->OngletParIdentifiant(u"NOTES_O2");
  // The strip tab that is not current shows one square per display and is only as wide as its
  // caption.
  EXPECT_EQ(consultation->Width(), std::max(40, consultation->LargeurTexte(0) + 11));
  Cliquer(consultation, QPoint(4, 4));
  EXPECT_EQ(ActivationsBandeau, (std::vector<String>{u"NOTES_O2"}));
  EXPECT_EQ(Affichages, (std::vector<String>{u"RESUME"}));
  ASSERT_EQ(bandeau->Boutons().size(), 1u);
  // Not immediate: a 10 ms pause before each button.
  EXPECT_EQ(Pauses, (std::vector<Integer>{10}));
  // The strip's tab holds only its caption part when current.
  const Integer legende = std::max(40, consultation->LargeurTexte(0) + 11);
  EXPECT_TRUE(consultation->Contient(TPoint{legende - 1, 2}, true));
  EXPECT_FALSE(consultation->Contient(TPoint{legende + 2, 2}, true));
  // The band under a strip tab keeps its menu open.
  EXPECT_TRUE(consultation->DansZoneMenu(consultation->ClientToScreen(TPoint{3, consultation->Height() + 2})));
  EXPECT_FALSE(consultation->DansZoneMenu(consultation->ClientToScreen(TPoint{3, consultation->Height() + 6})));
  // The old buttons are freed from the loop.
  QApplication::processEvents();
  Integer boutons = 0;
  for (Integer i = 0; i < bandeau->ComponentCount(); ++i)
    if (dynamic_cast<TOvFlatBoutonImageOptim*>(bandeau->Components(i))) ++boutons;
  EXPECT_EQ(boutons, 1);
}

TEST_F(BandeauDesOnglets, PeintureEtCaptures) {
  const QImage image = bandeau->Widget()->grab().toImage();
  const Integer H = bandeau->Height();
  const TJeuxCouleurs jeu = groupe->GetJeuCouleurs();
  auto couleur = [&](int x, int y) { return PontQt::DepuisQColor(image.pixelColor(x, y)) & 0xFFFFFF; };
  // The band: a 5-pixel dark line, light below it; its ends 8 pixels from the edges.
  EXPECT_EQ(couleur(850, H - 12), jeu.CouleurFoncee);
  EXPECT_EQ(couleur(850, H - 3), jeu.CouleurLight);
  EXPECT_EQ(couleur(4, H - 3), jeu.CouleurMoyen1);
  // Under the down button the dark line is interrupted.
  const TRect b = bandeau->BoutonEnfonce()->BoundsRect();
  EXPECT_EQ(couleur(b.Left - 2, H - 12), jeu.CouleurLight);
  // The current tab in its node's colour, the other one's display square dark.
  TGraphicTab* saisie = bandeau->OngletParIdentifiant(u"NOTES_O1");
  EXPECT_EQ(couleur(saisie->BoundsRect().Left + 3, 5), saisie->Noeud()->CouleurCourante());
  TGraphicTab* consultation = bandeau->OngletParIdentifiant(u"NOTES_O2");
  EXPECT_EQ(couleur(consultation->BoundsRect().Left + 6 + 2 + 1, 3 + 21 - 7 + 1), jeu.CouleurFoncee);
  // The workspace bar: the current tab in its node's colour, the others in the unselected one.
  barre->SetCollectionAffichage(racine);
  const QImage b2 = barre->Widget()->grab().toImage();
  TGraphicTab* courant = barre->OngletDe(racine->ObjetAffichageCourant());
  TGraphicTab* autre = barre->OngletParIdentifiant(u"DONNEES");
  EXPECT_EQ(PontQt::DepuisQColor(b2.pixelColor(courant->BoundsRect().Left + 3, 10)) & 0xFFFFFF,
            racine->ObjetAffichageCourant()->CouleurCourante());
  EXPECT_EQ(PontQt::DepuisQColor(b2.pixelColor(autre->BoundsRect().Left + 3, 10)) & 0xFFFFFF, clSilver);
  essais::EnregistrerCapture(*hote, "bandeau_onglets");
  barre->SetBounds(0, 0, 420, barre->Height());
  bandeau->SetBounds(0, 30, 420, bandeau->Height());
  hote->SetBounds(0, 0, 420, 80);
  essais::EnregistrerCapture(*hote, "bandeau_onglets_libelles_courts");
}

}  // namespace ControleOngletsDessinesTests
}  // namespace ql
