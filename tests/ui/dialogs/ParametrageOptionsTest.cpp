#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <QTableWidget>

#include "../CaptureControle.h"
#include "../Contraste.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/dialogs/OvFicParametrageOrvane.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace {

struct TypeOptionsEssai {
  Boolean traces = false;
  Cardinal delai = 30;
};
TypeOptionsEssai GOptionsEssai;

TOptionsWrapper* CreerJeu(String ANom) {
  static const TypeOptionsEssai defauts;
  return Construire<TOptionsWrapperRTTI<TypeOptionsEssai>>(
      &GOptionsEssai, defauts, std::move(ANom),
      std::vector<TypeInfoOpt>{QL_INFO_OPTION(defauts, traces, "Écrire les traces"),
                               QL_INFO_OPTION(defauts, delai, "Délai en secondes")});
}

TEST(ParametrageOptions, RepartitionDeLaLargeur) {
  const std::array<Integer, 4> l{150, 250, 70, 120};
  EXPECT_EQ(OvFicParametrageOrvane::RepartirLargeur(l, 680), (std::array<Integer, 4>{180, 270, 90, 140}));
  EXPECT_EQ(OvFicParametrageOrvane::RepartirLargeur(l, 500), l);
  EXPECT_EQ(OvFicParametrageOrvane::LargeursColonnes()[0], 150);
}

TEST(ParametrageOptions, LignesGrasEtValeursParDefaut) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  TParametrageOptions p;
  p.Ajouter(jeu.get());
  EXPECT_FALSE(p.AfficherChoix());
  p.Selectionner(0);
  ASSERT_EQ(p.NombreLignes(), 2);
  // Options in name order: "delai", then "traces".
  EXPECT_EQ(p.TexteCellule(0, 1), u"delai");
  EXPECT_EQ(p.TexteCellule(1, 2), u"Écrire les traces");
  EXPECT_FALSE(p.EnGras(2));
  // A Boolean toggles with one edit and shows in bold while it differs from its default.
  EXPECT_TRUE(p.Editer(2, nullptr));
  EXPECT_TRUE(p.EnGras(2));
  EXPECT_FALSE(GOptionsEssai.traces);  // not immediate: the record waits for Valider
  // Another kind needs the value editor, which is absent here.
  EXPECT_FALSE(p.Editer(1, nullptr));
  p.ReinitialiserTout();
  EXPECT_FALSE(p.EnGras(2));
  EXPECT_EQ(p.LigneTapee(u"T"), 2);
  EXPECT_EQ(p.LigneTapee(u"a"), 1);
  EXPECT_EQ(p.LigneTapee(u"z"), 0);
  EXPECT_EQ(p.TexteCellule(0, 3), u"");
}

// The type and value columns in the user's words: no storage kind's name, no "TRUE"/"FALSE".
TEST(ParametrageOptions, TypesEtValeursEnFrancais) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  TParametrageOptions p;
  p.Ajouter(jeu.get());
  p.Selectionner(0);
  EXPECT_EQ(p.TexteCellule(2, 1), u"Entier");
  EXPECT_EQ(p.TexteCellule(3, 1), u"30");
  EXPECT_EQ(p.TexteCellule(2, 2), u"Oui/Non");
  EXPECT_EQ(p.TexteCellule(3, 2), u"Non");
  EXPECT_TRUE(p.Editer(2, nullptr));
  EXPECT_EQ(p.TexteCellule(3, 2), u"Oui");
  const std::pair<const Char*, const Char*> types[] = {
      {u"Integer", u"Entier"}, {u"Int64", u"Entier"},  {u"Extended", u"Nombre"}, {u"STRING", u"Texte"},
      {u"Set", u"Ensemble"},   {u"TDateTime", u"Date"}, {u"TypeModeAffichage", u"TypeModeAffichage"}};
  for (const auto& [type, texte] : types) EXPECT_EQ(OvFicParametrageOrvane::TexteType(type), texte) << StringToUtf8(type);
  GOptionsEssai = {};
}

TEST(ParametrageOptions, ModeImmediatEtPlusieursJeux) {
  GOptionsEssai = {};
  {
    TParametrageOptions p(true);  // owns its sets
    p.Ajouter(CreerJeu(u"Premier"));
    p.Ajouter(CreerJeu(u"Second"));
    EXPECT_TRUE(p.AfficherChoix());
    EXPECT_EQ(p.NomsJeux(), (std::vector<String>{u"Premier", u"Second"}));
    p.Selectionner(1);
    EXPECT_TRUE(p.Editer(2, nullptr));
    EXPECT_TRUE(GOptionsEssai.traces);  // applied at once
    p.ReinitialiserLignes({2});
    EXPECT_FALSE(GOptionsEssai.traces);
  }
  GOptionsEssai = {};
}

TEST(ParametrageOptions, FenetreAvecUnJeu) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  f->Parametrage().Ajouter(jeu.get());
  f->Preparer();
  EXPECT_EQ(f->Caption(), u"Configuration");
  EXPECT_FALSE(f->ComboOptions->Visible());
  ASSERT_EQ(f->ListeParam->rowCount(), 2);
  EXPECT_EQ(f->ListeParam->item(1, 0)->text(), "traces");
  f->Parametrage().Editer(2, f.get());
  f->Rafraichir();
  EXPECT_TRUE(f->ListeParam->item(1, 3)->font().bold());
  EXPECT_FALSE(f->ListeParam->item(0, 3)->font().bold());
  f->BtnValeursParDefaut->Click();
  EXPECT_FALSE(f->ListeParam->item(1, 3)->font().bold());
  f->Show();
  essais::EnregistrerCapture(*f, "parametrage_options");
  // The values read in the list as the user sees it.
  EXPECT_EQ(f->ListeParam->item(1, 3)->text(), "Non");
  EXPECT_EQ(f->ListeParam->item(1, 2)->text(), "Oui/Non");
  const QImage liste = f->ListeParam->grab().toImage();
  const QRect cellule = f->ListeParam->visualItemRect(f->ListeParam->item(1, 3));
  const QRect texte(cellule.left() + 2, cellule.top() + 2,
                    f->ListeParam->fontMetrics().horizontalAdvance("Non"), cellule.height() - 4);
  essais::AttendreLisible(liste, texte.translated(f->ListeParam->viewport()->pos()), "options value cell");
  f->Hide();
}

}  // namespace
}  // namespace ql

#include "../CaptureMenu.h"

namespace ql {
namespace {

TEST(ParametrageOptions, FrappeMenuEtLargeurDesColonnes) {
  GOptionsEssai = {};
  Possede<TOptionsWrapper> jeu(CreerJeu(u"Essai"));
  Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  f->Parametrage().Ajouter(jeu.get());
  f->Preparer();
  f->Taper(u"t");
  EXPECT_EQ(f->ListeParam->currentRow(), 1);
  // The selected row back to its default through the list's menu.
  f->Parametrage().Editer(2, f.get());
  f->Rafraichir();
  EXPECT_TRUE(f->ListeParam->item(1, 3)->font().bold());
  f->ListeParam->selectRow(1);
  essais::TMenusEnregistres menus;
  f->PopUpListe()->Popup(0, 0);
  ASSERT_EQ(menus.Items.size(), 1u);
  EXPECT_EQ(menus.Items[0].first, u"Valeur par défaut");
  f->PopUpListe()->Items()->Items(0)->Click();
  EXPECT_FALSE(f->ListeParam->item(1, 3)->font().bold());
  // A list wider than its columns shares the extra width.
  f->ListeParam->resize(900, 200);
  f->ElargirColonnes();
  Integer total = 0;
  for (int i = 0; i < 4; ++i) total += f->ListeParam->columnWidth(i);
  EXPECT_EQ(total, f->ListeParam->contentsRect().width());
}

}  // namespace
}  // namespace ql

#include <QApplication>
#include <QTimer>

#include "foundation/stores/OptionsWrapperJeuxDeTests.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {
namespace ParametrageOptionsPositionTests {

TEST(ParametrageOptions, PlaceSurLeMoniteur) {
  struct TCas {
    TRect Fiche, Moniteur, Attendu;
  };
  const TCas cas[] = {
      // Centre on the monitor: unchanged, even when an edge passes it.
      {Bounds(100, 100, 640, 420), Bounds(0, 0, 1920, 1040), Bounds(100, 100, 640, 420)},
      {Bounds(1500, 700, 640, 420), Bounds(0, 0, 1920, 1040), Bounds(1500, 700, 640, 420)},
      // Off it: centred on the monitor's work area, size kept.
      {Bounds(100, 100, 640, 420), Bounds(1920, 0, 1280, 1000), Bounds(1920 + 320, 290, 640, 420)},
      {Bounds(-3000, 50, 640, 420), Bounds(0, 0, 1920, 1040), Bounds(640, 310, 640, 420)},
  };
  for (const TCas& c : cas) EXPECT_EQ(OvFicParametrageOrvane::PlacerSurMoniteur(c.Fiche, c.Moniteur), c.Attendu);
}

// An application object with a main form, for the dialog's choice of monitor.
class TApplicationEssai : public TApplication {
  QL_CLASS(TApplicationEssai, TApplication)

 public:
  void HandleMessage() override { BoucleQt::TraiterMessagesEnAttente(); }
};

TEST(ParametrageOptions, PositionMemoriseeOuMoniteurDeLaFichePrincipale) {
  std::vector<std::string> appels;
  TRect restauree{};
  bool appliquer = true;
  const auto ancienne = OvFicParametrageOrvane::DefinirMemoirePosition(
      {[&](TFiche* f) {
         appels.push_back("restaurer " + StringToUtf8(f->ClassName()));
         if (appliquer) f->SetBounds(restauree.Left, restauree.Top, restauree.Width(), restauree.Height());
         return appliquer;
       },
       [&](TFiche* f) { appels.push_back("sauver " + StringToUtf8(f->ClassName())); }});
  Possede<TApplicationEssai> application(Construire<TApplicationEssai>());
  TApplication* avant = ApplicationVcl::Definir(application.get());
  Possede<TFiche> principale(Construire<TFiche>(nullptr));
  principale->SetBounds(0, 0, 300, 200);
  application->SetMainForm(principale.get());
  {
    // A stored position applies.
    restauree = Bounds(40, 30, 640, 420);
    Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
    f->Preparer();
    f->Show();
    EXPECT_EQ(f->BoundsRect().Left, 40);
    EXPECT_EQ(f->BoundsRect().Top, 30);
    f->Close();
    EXPECT_EQ(appels, (std::vector<std::string>{"restaurer TOvFicheParametrageOrvane",
                                                "sauver TOvFicheParametrageOrvane"}));
  }
  {
    // None: far off every screen, the dialog comes onto the main form's monitor.
    appliquer = false;
    Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
    f->Preparer();
    f->SetBounds(-5000, -5000, 640, 420);
    f->Show();
    const QRect travail = principale->Dialogue()->screen()->availableGeometry();
    EXPECT_TRUE(travail.contains(PontQt::VersQRect(f->BoundsRect()).center()));
    f->Hide();
  }
  application->SetMainForm(nullptr);
  ApplicationVcl::Definir(avant);
  OvFicParametrageOrvane::DefinirMemoirePosition(ancienne);
}

TEST(ParametrageOptions, ExempleDansUnSecondDialogue) {
  OptionsWrapperJeuxDeTests::Options = OptionsWrapperJeuxDeTests::OptionsParDefaut();
  TOptionsWrapperJeuxDeTests jeu;
  jeu.Initialiser();
  ASSERT_EQ(jeu.GetNbOptions(), 8);
  Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  f->Preparer();
  // The second dialog: its caption, the test set, no example of its own; the Boolean toggled,
  // then ended with OK or Cancel.
  struct TVu {
    String Caption;
    bool Exemple = true;
    int Lignes = 0;
    QString PremiereOption;
  } vu;
  auto repondre = [&](TModalResult AResultat) {
    BoucleQt::AppelDiffere([&, AResultat] {
      auto* d = dynamic_cast<TOvFicheParametrageOrvane*>(TControle::DeWidget(QApplication::activeModalWidget()));
      ASSERT_NE(d, nullptr);
      vu = {d->Caption(), d->BtnDemo->Visible(), d->ListeParam->rowCount(), d->ListeParam->item(0, 0)->text()};
      d->Parametrage().Editer(1, d);  // "Booleen", first in name order
      d->SetModalResult(AResultat);
    });
  };
  repondre(TModalResult::mrCancel);
  f->BtnDemo->Click();
  EXPECT_EQ(vu.Caption, u"Jeux de tests");
  EXPECT_FALSE(vu.Exemple);
  EXPECT_EQ(vu.Lignes, 8);
  EXPECT_EQ(vu.PremiereOption, "Booleen");
  EXPECT_TRUE(OptionsWrapperJeuxDeTests::Options.Booleen);  // cancelled: the record unchanged
  repondre(TModalResult::mrOk);
  f->BtnDemo->Click();
  EXPECT_FALSE(OptionsWrapperJeuxDeTests::Options.Booleen);  // validated
  OptionsWrapperJeuxDeTests::Options = OptionsWrapperJeuxDeTests::OptionsParDefaut();
}

TEST(ParametrageOptions, JeuDeTestsDeChaqueGenre) {
  OptionsWrapperJeuxDeTests::Options = OptionsWrapperJeuxDeTests::OptionsParDefaut();
  TOptionsWrapperJeuxDeTests jeu;
  jeu.Initialiser();
  TParametrageOptions p;
  p.Ajouter(&jeu);
  p.Selectionner(0);
  EXPECT_EQ(p.NomsJeux(), (std::vector<String>{u"Test"}));
  std::vector<std::array<String, 3>> lignes;
  for (Integer l = 1; l <= p.NombreLignes(); ++l)
    lignes.push_back({p.TexteCellule(0, l), p.TexteCellule(2, l), p.TexteCellule(3, l)});
  const std::vector<std::array<String, 3>> attendu{
      {u"Booleen", u"Oui/Non", u"Oui"},
      {u"Chaine", u"Texte", u"Quillary"},
      {u"Entier", u"Entier", u"-5"},
      {u"Groupe.Entier", u"Entier", u"12"},
      {u"Groupe.Texte", u"Texte", u"Texte du groupe"},
      {u"Jour", u"TypeJourJeuxDeTests", u"jtMercredi"},
      {u"Jours", u"set", u"[jtLundi, jtMardi, jtJeudi, jtVendredi]"},
      {u"NonSigne", u"Entier", u"1000"},
  };
  EXPECT_EQ(lignes, attendu);
}

}  // namespace ParametrageOptionsPositionTests
}  // namespace ql
