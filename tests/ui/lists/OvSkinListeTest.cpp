// The skinned list: layout of its parts, captions, free zone, column rebuild, side buttons and
// levels, the scroll panels' pixel arithmetic, sort cursors and hints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <functional>
#include <vector>

#include "ui/CaptureControle.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/lists/ControleurListe.h"
#include "ui/lists/CurseurTri.h"
#include "ui/lists/I_Saisies.h"
#include "ui/lists/OvAscenseurListe.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/Ressources.h"

#include <QImage>
#include <filesystem>

namespace ql {
namespace {

struct TListeSkin {
  TOvSkinListe Liste{nullptr};
  explicit TListeSkin(Integer lignes = 30) {
    for (const char16_t* nom : {u"Nom", u"Prenom", u"Classe", u"Age"})
      Liste.AjouterColonne(nom, 70, nullptr, nullptr, nullptr, nullptr);
    Liste.InitialiserLignes(lignes, 0, 0);
    Liste.SetBounds(0, 0, 300, 200);
    Liste.Disposer();
  }
};

TEST(OvSkinListe, DispositionDesParties) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  EXPECT_EQ(l.ScrollBars(), TScrollStyle::ssBoth);
  EXPECT_EQ(l.Liste()->BoundsRect(), Rect(1, 1, 1 + 300 - 18, 1 + 200 - 18));
  l.SetNombreTris(1);
  EXPECT_EQ(l.Liste()->BoundsRect().Top, 15);
  EXPECT_EQ(l.AscenseurV()->BoundsRect().Top, 14);
  EXPECT_EQ(l.AscenseurV()->BoundsRect().Left, 300 - 17);
  // Without bars nor labels nor buttons, the panels go.
  l.SetNombreTris(0);
  l.LibelleExtraction()->SetVisible(false);
  l.LibelleSelection()->SetVisible(false);
  l.SetScrollBars(TScrollStyle::ssNone);
  EXPECT_EQ(l.Liste()->BoundsRect(), Rect(1, 1, 299, 199));
  EXPECT_EQ(l.GetCoinsArrondis(), TCoinsArrondis{});
  EXPECT_EQ(TOvSkinListe::LargeurAscenseur(), 17);
  // The skinned list's own defaults, and its enabled state passed on.
  EXPECT_EQ(l.Liste()->DefaultRowHeight(), 24);
  EXPECT_EQ(l.Liste()->DefaultMinColWidth(), 16);
  EXPECT_EQ(l.Liste()->CreateBitmap(), TCreateBitmap::cbNone);
  EXPECT_FALSE(l.Liste()->Options().Contains(TListOption::goThumbTracking));
  EXPECT_TRUE(l.Liste()->ModeSkinne);
  l.SetEnabled(false);
  EXPECT_FALSE(l.Liste()->Enabled());
}

TEST(OvSkinListe, CompteursEtTailles) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  l.SelectionnerLigne(3);
  l.Liste()->SurAfficherInfos(l.Liste());
  EXPECT_EQ(l.LibelleExtraction()->Caption(), u"30");
  EXPECT_EQ(l.LibelleSelection()->Caption(), u"1");
  l.LibelleExtraction()->Automatique = false;
  l.LibelleExtraction()->SetCaption(u"élèves");
  l.Liste()->SurAfficherInfos(l.Liste());
  EXPECT_EQ(l.LibelleExtraction()->Caption(), u"élèves");
  EXPECT_EQ(l.LargeurColonneAjusteeNommee(u"Inconnue"), 0);
  EXPECT_EQ(l.LargeurTotale(), 1 + 4 * 70 + 3 + 17);
  EXPECT_EQ(l.LargeurColonneAjustee(1), 300 + 70 - l.LargeurTotale());
  EXPECT_EQ(l.HauteurPourLignes(2), 1 + 24 * 0 + l.Liste()->DefaultRowHeight() * 2 + 1 + 17);
}

TEST(OvSkinListe, SupprimerColonnesCacheLaListe) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  l.SetVisible(false);
  EXPECT_FALSE(l.SupprimerColonnes(true));
  EXPECT_FALSE(l.Visible());
  l.SetVisible(true);
  l.AjouterColonne(u"Nom", 50, nullptr, nullptr, nullptr, nullptr);
  {
    IPtr<IRestaurationVisibilite> r = l.SupprimerColonnes(true);
    EXPECT_TRUE(r);
    EXPECT_FALSE(l.Visible());
    EXPECT_EQ(l.NombreColonnesNommees(), 0);
  }
  EXPECT_TRUE(l.Visible());
}

TEST(OvSkinListe, BoutonsEtNiveaux) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  l.SetAvecBoutonCle(true);
  EXPECT_TRUE(l.AvecBoutonCle());
  l.SetAvecBoutonCle(false);
  EXPECT_FALSE(l.AvecBoutonCle());
  EXPECT_EQ(l.AscenseurV()->BoutonCle, nullptr);
  EXPECT_FALSE(l.EstDeployee());
  l.SetEstDeployee(true);  // no button: ignored
  EXPECT_FALSE(l.EstDeployee());
  l.SetNombreNiveaux(6);
  l.SetNombreNiveaux(-1);
  EXPECT_EQ(l.NombreNiveaux(), 0);
  l.SetNombreNiveaux(3);
  EXPECT_EQ(l.NiveauCourant(), 1);
  const auto& boutons = l.AscenseurV()->BoutonsNiveaux;
  ASSERT_EQ(boutons.size(), 3u);
  // Captioned 1, 2, 3 from top to bottom; the bottom one is level button 1.
  EXPECT_EQ(boutons[0]->Caption(), u"3");
  EXPECT_EQ(boutons[2]->Caption(), u"1");
  EXPECT_LT(boutons[2]->BoundsRect().Top, boutons[0]->BoundsRect().Top);
  Integer clics = 0;
  l.OnBoutonNiveauClick = [&](TObject*) { ++clics; };
  boutons[1]->Click();
  EXPECT_EQ(l.NiveauCourant(), 2);
  EXPECT_EQ(clics, 1);
  l.SetNiveauCourant(0);  // only with the no-accumulation button
  EXPECT_EQ(l.NiveauCourant(), 2);
  l.SetAvecBoutonSansCumul(true);
  l.SetNiveauCourant(0);
  EXPECT_EQ(l.NiveauCourant(), 0);
}

TEST(OvAscenseurListe, ArithmetiqueDesBarres) {
  AscenseurListe::TAxe a;
  a.Tailles = {20, 30, 30, 30};
  a.Fixes = 1;
  a.Ligne = 1;
  a.Client = 300;
  a.Controle = 300;
  // Narrower in total than the list: the page is the total and the bar inactive.
  AscenseurListe::TPlage p = AscenseurListe::Plage(a);
  EXPECT_EQ(p.Max, 92);
  EXPECT_EQ(p.Page, 92);
  EXPECT_FALSE(p.Active());
  EXPECT_FALSE(AscenseurListe::DemandeEnvoyee(1, 1, p));
  // Wider: line down stops once the end is in view, line up still goes.
  a.Tailles = {20, 100, 100, 100, 100};
  a.Client = a.Controle = 221;
  p = AscenseurListe::Plage(a);
  EXPECT_EQ(p.Max, 403);
  EXPECT_EQ(p.Page, 200);
  EXPECT_TRUE(AscenseurListe::DemandeEnvoyee(1, 1, p));
  EXPECT_FALSE(AscenseurListe::DemandeEnvoyee(1, 204, p));
  EXPECT_TRUE(AscenseurListe::DemandeEnvoyee(0, 204, p));
  EXPECT_EQ(AscenseurListe::PositionMessage(204, p), 32767);
  EXPECT_EQ(AscenseurListe::PremiereMaximale(a, true), 4);
  EXPECT_EQ(AscenseurListe::Position(a, 3), 1 + 101 + 101);
  // The thumb: the column that starts at or just before it; the very end shows the last one.
  EXPECT_EQ(AscenseurListe::PremiereDepuisPosition(a, 150, p), 2);
  EXPECT_EQ(AscenseurListe::PremiereDepuisPosition(a, 204, p), 4);
}

struct TListeTris : TListeSkin {
  std::vector<std::pair<char, std::vector<Integer>>> Journal;
  TListeTris() {
    auto noter = [this](char k) {
      return [this, k](TObject*, TypeTrisChanges s) {
        std::vector<Integer> v;
        s.PourChaque([&](TypeTris t) { v.push_back(t); });
        Journal.push_back({k, v});
      };
    };
    Liste.SurTrierColonnes = noter('T');
    Liste.SurInverserTri = noter('I');
  }
  Integer CentreColonne(const char16_t* nom) {
    const Integer x = Liste.PositionEcranDepuisNonDefilee(Liste.Liste()->PositionXColonneNommee(nom));
    return x + Liste.LargeurColonneNommee(nom) / 2;
  }
};

TEST(CurseurTri, DeposerEtDoubleCliquer) {
  TListeTris t;
  TOvSkinListe& l = t.Liste;
  l.SetNombreTris(1);
  l.SetColonneTri(1, u"Prenom");
  EXPECT_EQ(l.GetColonneTri(1), u"Prenom");
  t.Journal.clear();
  l.DeposerCurseur(1, t.CentreColonne(u"Prenom"));
  EXPECT_EQ(t.Journal, (decltype(t.Journal){{'I', {1}}}));
  l.DoubleCliquerCurseur(1);
  EXPECT_EQ(t.Journal.back(), (std::pair<char, std::vector<Integer>>{'T', {1}}));
  // A click on the band moves the cursor; on its own column it inverts.
  l.CliquerBande(t.CentreColonne(u"Classe"));
  EXPECT_EQ(l.GetColonneTri(1), u"Classe");
  EXPECT_EQ(t.Journal.back().first, 'T');
  l.CliquerBande(t.CentreColonne(u"Classe"));
  EXPECT_EQ(t.Journal.back().first, 'I');
  // Hiding its column moves it to the nearest shown one on the left.
  l.SetColonneVisible(l.NumeroColonne(u"Classe"), false);
  EXPECT_EQ(l.GetColonneTri(1), u"Prenom");
  l.SetLibelleCurseurTri(3, u"x");
  EXPECT_EQ(l.GetLibelleCurseurTri(3), u"");
}

// The program's sort-cursor picture replaces the drawn triangle when the resources hold it.
TEST(CurseurTri, ImageDesRessources) {
  TListeSkin t;
  TCurseurTri dessine(&t.Liste, 1);
  EXPECT_EQ(dessine.Image().Width(), 9);
  const std::string dossier = ::testing::TempDir() + "tricurseur/";
  std::filesystem::create_directories(dossier);
  QImage image(11, 6, QImage::Format_ARGB32);
  image.fill(0xFF336633);
  ASSERT_TRUE(image.save(QString::fromStdString(dossier + "TriCurseur.png")));
  Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(Utf8ToString(dossier)));
  TCurseurTri charge(&t.Liste, 2);
  Ressources::DefinirModuleProgramme(nullptr);
  EXPECT_EQ(charge.Image().Width(), 11);
  EXPECT_EQ(charge.Image().Height(), 6);
}

TEST(CurseurTri, DeuxCurseursEchangent) {
  TListeTris t;
  TOvSkinListe& l = t.Liste;
  l.SetNombreTris(2);
  l.SetColonneTri(1, u"Nom");
  l.SetColonneTri(2, u"Classe");
  t.Journal.clear();
  l.DeposerCurseur(2, t.CentreColonne(u"Nom"));
  EXPECT_EQ(t.Journal, (decltype(t.Journal){{'T', {1, 2}}}));
  EXPECT_EQ(l.GetColonneTri(2), u"Nom");
  EXPECT_EQ(l.GetColonneTri(1), u"Classe");
  // A click on the band offers a menu of the two cursors.
  Integer items = -1;
  const auto avant = Menus::DefinirAffichage([&](TPopupMenu& m, Integer, Integer) -> TMenuItem* {
    items = m.Items()->Count();
    return nullptr;
  });
  l.CliquerBande(t.CentreColonne(u"Age"));
  Menus::DefinirAffichage(avant);
  EXPECT_EQ(items, 2);
}

TEST(OvSkinListe, ClicsSimules) {
  TListeSkin t;
  t.Liste.SimulerClicLigne(4);
  EXPECT_EQ(t.Liste.EnsembleSelection().Count(), 1);
  t.Liste.SimulerClicsLignes({2, 5, 6});
  std::vector<Cardinal> v;
  for (Cardinal n : t.Liste.EnsembleSelection()) v.push_back(n);
  EXPECT_EQ(v, (std::vector<Cardinal>{2, 5, 6}));
  // A row off screen is not clicked.
  t.Liste.SimulerClicLigne(29);
  EXPECT_EQ(t.Liste.NombreLignesSelectionnees(), 3);
  t.Liste.SetAvecBoutonPoubelle(true);
  t.Liste.SetHintBoutonPoubelle(u"Supprimer");
  EXPECT_EQ(t.Liste.HintBoutonPoubelle(), u"Supprimer");
  EXPECT_TRUE(t.Liste.BoutonPoubelleActif());
}

TEST(OvSkinListe, EvenementsDeLaListeInterieure) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  std::vector<TObject*> emetteurs;
  l.OnMouseDown = [&](TObject* s, TMouseButton, TShiftState, Integer, Integer) { emetteurs.push_back(s); };
  l.SurSelection = [&](TObject* s) { emetteurs.push_back(s); };
  l.SurRequeteSelection = [&](TObject* s, TListCoord) {
    emetteurs.push_back(s);
    return true;
  };
  const TRect r = l.CellRect(1, 3);
  const QPointF p(r.Left + 2, r.Top + 2);
  QMouseEvent presse(QEvent::MouseButtonPress, p, l.Liste()->Surface()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(l.Liste()->Surface(), &presse);
  // The request, the selection, then the class library's mouse-down, each with the skinned list as sender.
  EXPECT_EQ(emetteurs, (std::vector<TObject*>{&l, &l, &l}));
  EXPECT_EQ(l.LigneSelectionnee(1), 3u);
}

// A press that only validates the open entry goes no further: not to the mouse-down event, and
// not to a list that the end of the entry freed.
TEST(OvSkinListe, UnePressionQuiValideLaSaisieNeVaPasPlusLoin) {
  struct TSaisieFinissante : IControleDynamiqueSaisie {
    HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
    Integer _AddRef() override { return -1; }
    Integer _Release() override { return -1; }
    std::function<void()> AuTerme;
    void Terminer(bool) override {
      SaisieEnCours::DefinirControleCourant(nullptr);
      if (AuTerme) AuTerme();
    }
    bool EstVisible() override { return true; }
  } saisie;
  auto* t = new TListeSkin;
  Integer pressions = 0;
  t->Liste.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { ++pressions; };
  QWidget* surface = t->Liste.Liste()->Surface();
  const TRect r = t->Liste.CellRect(1, 3);
  const auto presser = [&] {
    const QPointF p(r.Left + 2, r.Top + 2);
    QMouseEvent presse(QEvent::MouseButtonPress, p, surface->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(surface, &presse);
  };
  SaisieEnCours::DefinirControleCourant(&saisie);
  presser();
  EXPECT_EQ(pressions, 0);
  presser();
  EXPECT_EQ(pressions, 1);
  saisie.AuTerme = [&] {
    delete t;
    t = nullptr;
  };
  SaisieEnCours::DefinirControleCourant(&saisie);
  presser();
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(pressions, 1);
  SaisieEnCours::DefinirControleCourant(nullptr);
}

TEST(OvSkinListe, BullesSeulementQuandLeTexteDeborde) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  String texte = u"court";
  l.SurAccederHint = [&](TObject*, Integer, Integer, String&, Integer&) { return texte; };
  const TRect r = l.CellRect(1, 2);
  l.GererBulle(r.Left + 2, r.Top + 2);
  EXPECT_EQ(l.Liste()->Hint(), u"");
  texte = u"un texte bien trop long pour cette colonne étroite";
  l.GererBulle(r.Left + 3, r.Top + 2);
  EXPECT_EQ(l.Liste()->Hint(), texte);
  // Allowed whatever its width.
  texte = u"court";
  l.SurAutoriserHint = [](TObject*, Integer, const String&) { return true; };
  l.GererBulle(r.Left + 2, l.CellRect(1, 3).Top + 2);
  EXPECT_EQ(l.Liste()->Hint(), u"court");
}

TEST(OvSkinListe, CouleursDuSkin) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  // Before any skin: the colour helpers answer their fallbacks.
  EXPECT_EQ(TOvSkinListe::CouleurMoyenListe(l.Liste()), clGray);
  EXPECT_EQ(TOvSkinListe::CouleurLegereListe(l.Liste()), clGray);
  TTymStringList seule(nullptr);
  EXPECT_EQ(TOvSkinListe::CouleurLegereListe(&seule), clWhite);
  TOvbsSkinData donnees(nullptr);
  const TJeuxCouleurs& jeu = OvConstantes::JeuCouleurs(5);
  donnees.SetSkinJeuxCouleurs(jeu);
  l.SetOvSkinData(&donnees);
  EXPECT_EQ(l.Liste()->FixedColor(), jeu.CouleurLight);
  EXPECT_EQ(l.Liste()->CouleurLignesDonnees(), jeu.CouleurMoyen1);
  EXPECT_EQ(l.Liste()->CreateColor(), clWhite);
  EXPECT_EQ(TOvSkinListe::CouleurMoyenListe(l.Liste()), jeu.CouleurMoyen1);
  EXPECT_EQ(TOvSkinListe::CouleurSkinListe(l.Liste(), true), jeu.CouleurMoyen2);
  EXPECT_EQ(TOvSkinListe::CouleurPoliceListe(l.Liste(), true), clWhite);
  l.SetNombreNiveaux(3);
  EXPECT_EQ(TOvSkinListe::CouleurFondNiveau(l.Liste(), 2, -1), jeu.CouleurClaire);
  EXPECT_EQ(TOvSkinListe::CouleurFondNiveau(l.Liste(), 3, -1), jeu.CouleurLight);
  EXPECT_EQ(TOvSkinListe::CouleurFondNiveau(l.Liste(), -5, -1), clWhite);
  l.SetOvSkinData(nullptr);
}

// Side-button pictures, drawn in the fourth built-in set, take the skin's colours: at every skin
// change (from the resource each time, so a second skin starts from the drawn colours) and at once
// when a button is switched on after the list joined its skin.
TEST(OvSkinListe, ImagesDesBoutonsAuxCouleursDuSkin) {
  const TJeuxCouleurs& origine = OvConstantes::JeuCouleurs(JeuCouleursParDefaut);
  const TColor dessin = origine.CouleurFoncee;
  const std::string dossier = ::testing::TempDir() + "boutonsliste/";
  std::filesystem::create_directories(dossier);
  QImage strip(6 * 8, 8, QImage::Format_ARGB32);
  strip.fill(QColor(dessin & 0xFF, (dessin >> 8) & 0xFF, (dessin >> 16) & 0xFF));
  for (const char* nom : {"ClefPourListe", "PoubellePourListe", "CumulLight", "TriCurseur"})
    ASSERT_TRUE(strip.save(QString::fromStdString(dossier + nom + ".png")));
  Ressources::ViderCache();
  Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(Utf8ToString(dossier)));
  TOvbsSkinData cinq(nullptr), six(nullptr);
  cinq.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(5));
  six.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(6));
  auto attendu = [&](TOvbsSkinData& d) {
    TBitmap b;
    b.SetSize(1, 1);
    b.SetPixel(0, 0, dessin);
    d.ChangerCouleursImages(b, origine, false);
    return b.Pixel(0, 0);
  };
  ASSERT_NE(attendu(cinq), dessin);
  ASSERT_NE(attendu(six), attendu(cinq));
  {
    TListeSkin t;
    TOvSkinListe& l = t.Liste;
    l.SetAvecBoutonCle(true);
    l.SetNombreNiveaux(1);
    l.SetNombreTris(1);
    TOvAscenseurVListe& v = *l.AscenseurV();
    auto couleurTri = [&] { return l.CurseurTri(1)->Image().Pixel(1, 1); };
    auto couleur = [](TOvFlatBoutonImage* b) { return b->ImageEtat()->Pixel(1, 1); };
    EXPECT_EQ(couleur(v.BoutonCle), dessin);
    l.SetOvSkinData(&cinq);
    EXPECT_EQ(couleur(v.BoutonCle), attendu(cinq));
    EXPECT_EQ(couleur(v.BoutonsNiveaux[0]), attendu(cinq));
    EXPECT_EQ(v.BoutonsNiveaux[0]->Caption(), u"1");
    EXPECT_EQ(couleurTri(), attendu(cinq));
    l.SetAvecBoutonPoubelle(true);
    EXPECT_EQ(couleur(v.BoutonPoubelle), attendu(cinq));
    l.SetOvSkinData(&six);
    EXPECT_EQ(couleur(v.BoutonCle), attendu(six));
    EXPECT_EQ(couleur(v.BoutonPoubelle), attendu(six));
    EXPECT_EQ(couleurTri(), attendu(six));  // read again, not recoloured from the fifth set
    // Laid out again as squares of the panel's width.
    EXPECT_EQ(v.BoutonCle->Width(), v.Width() - 2);
    l.SetOvSkinData(nullptr);
  }
  Ressources::DefinirModuleProgramme(nullptr);
  Ressources::ViderCache();
}

// Counts the paints a widget receives.
class TCompteurPeintures : public QObject {
 public:
  int Nombre = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Nombre;
    return false;
  }
};

TEST(OvSkinListe, ProprietesTransmisesALaListe) {
  TListeSkin t;
  TOvSkinListe& l = t.Liste;
  EXPECT_EQ(l.DragCursor(), crDrag);
  EXPECT_EQ(l.Liste()->DragCursor, crDrag);
  EXPECT_EQ(l.DragMode(), TDragMode::dmManual);
  l.SetDragCursor(crNone);
  EXPECT_EQ(l.DragCursor(), crNone);
  EXPECT_EQ(l.Liste()->DragCursor, crNone);
  l.SetDragMode(TDragMode::dmAutomatic);
  EXPECT_EQ(l.Liste()->DragMode, TDragMode::dmAutomatic);
  EXPECT_EQ(l.DragMode(), TDragMode::dmAutomatic);
  // The 3-D look is the panel's: the inner list keeps its own and is only repainted.
  l.Widget()->show();
  QApplication::processEvents();
  TCompteurPeintures compteur;
  l.Liste()->Surface()->installEventFilter(&compteur);
  l.SetCtl3D(false);
  QApplication::processEvents();
  EXPECT_FALSE(l.Ctl3D());
  EXPECT_TRUE(l.Liste()->Ctl3D);
  EXPECT_GT(compteur.Nombre, 0);
  compteur.Nombre = 0;
  l.SetCtl3D(false);
  QApplication::processEvents();
  EXPECT_EQ(compteur.Nombre, 0);
  l.Liste()->Surface()->removeEventFilter(&compteur);
}

TEST(OvSkinListe, Capture) {
  TListeSkin t(3);
  TOvSkinListe& l = t.Liste;
  l.SetNombreTris(1);
  l.SetColonneTri(1, u"Prenom");
  l.SetAvecBoutonCle(true);
  l.SetAvecBoutonPoubelle(true);
  l.LibelleZoneLibre()->SetCaption(u"Aucun autre élève");
  l.LibelleZoneLibre()->SetVisible(true);
  l.SelectionnerLigne(2);
  l.Widget()->show();
  l.Disposer();
  essais::EnregistrerCapture(l, "liste_skinnee");
  EXPECT_TRUE(l.LibelleZoneLibre()->Panneau()->isVisible());
}

}  // namespace
}  // namespace ql
