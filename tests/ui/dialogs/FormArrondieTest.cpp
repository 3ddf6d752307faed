#include <gtest/gtest.h>

#include "ui/dialogs/OvFormArrondie.h"

namespace ql {
namespace {

using namespace OvFormArrondie;

TEST(FormArrondie, BorderWidthAuMoinsBordurePlusTroisDixiemesDuRayon) {
  struct TCas {
    Integer Demande, Bordure, Rayon, Attendu;
  };
  const TCas cas[] = {
      {1, 2, 8, 4},    // 2 + 2.4 → 4: the defaults' minimum
      {4, 2, 8, 4},    {9, 2, 8, 9},
      {0, 0, 5, 2},    // 1.5 → 2 (even)
      {0, 0, 15, 4},   // 4.5 → 4 (even)
      {0, 0, 25, 8},   // 7.5 → 8 (even)
      {1, 2, 20, 8},   // 2 + 6
      {0, 0, 0, 0},    {0, 1, 7, 3},  // 2.1 → 2
  };
  for (const TCas& c : cas)
    EXPECT_EQ(BorderWidthMinimal(c.Demande, c.Bordure, c.Rayon), c.Attendu)
        << c.Demande << " " << c.Bordure << " " << c.Rayon;
}

TEST(FormArrondie, ClientSousLeBandeauEtHauteurDeFenetre) {
  // A band 22 high with border width 4: the band lies at top −22 − 4 of the client area.
  EXPECT_EQ(PlaceBandeau(4, 22, 424), Bounds(0, -26, 416, 22));
  EXPECT_EQ(RectangleTitre(4, 416, 22), Rect(0, -26, 416, -4));
  EXPECT_EQ(HauteurTitre(true, 22), 26);
  EXPECT_EQ(HauteurTitre(false, 22), 0);
  // 211 high with the title: client 211 − 8 − 26; without it the window is 26 shorter.
  EXPECT_EQ(HauteurFenetre(177, 4, true, 22), 211);
  EXPECT_EQ(HauteurFenetre(177, 4, false, 22), 211 - 26);
  EXPECT_EQ(PlaceBandeau(2, 30, 500), Bounds(2, -32, 492, 30));
}

TEST(FormArrondie, CodesDeZone) {
  TEtatTestZone e;
  e.HauteurBandeau = 22;
  e.RectTitre = RectangleTitre(4, 416, 22);
  e.LargeurForme = 424;
  e.HauteurForme = 211;
  e.Poignee = RectanglePoignee(Rect(0, 0, 416, 177), 4, false, false, 17, 17);
  EXPECT_EQ(e.Poignee, Rect(407, 168, 424, 185));
  const TPoint dansTitre{100, -10}, dansClient{200, 80};
  // Without resizing the band still answers: title button 18, anywhere else in it 19.
  EXPECT_EQ(CodeZone(e, dansTitre, HTCLIENT), HTOBJECT);
  e.SurBoutonTitre = true;
  EXPECT_EQ(CodeZone(e, dansTitre, HTCLIENT), HTBORDER);
  e.SurBoutonTitre = false;
  EXPECT_EQ(CodeZone(e, dansClient, HTCLIENT), HTCLIENT);
  EXPECT_EQ(CodeZone(e, {424 - 5, 60}, HTCLIENT), HTCLIENT);
  e.Conception = true;
  EXPECT_EQ(CodeZone(e, dansTitre, HTCLIENT), HTCLIENT);
  e.Conception = false;

  e.Resizeable = true;
  struct TCas {
    TPoint P;
    Integer Code;
  };
  const TCas cas[] = {
      {{424 - 5, 60}, HTRIGHT},        // 5 pixels inside the right edge
      {{410, 170}, HTBOTTOMRIGHT},     // the size grip
      {{200, 211 - 26 - 3}, HTBOTTOM},  // T + y − height within 7
      {{200, -30 + 1}, HTTOP},          // band height + 8 + y below 8
      {{3, 80}, HTLEFT},
      {dansClient, HTCLIENT},
      {dansTitre, HTOBJECT},  // resizing overrides only near the edges
  };
  for (const TCas& c : cas) EXPECT_EQ(CodeZone(e, c.P, HTCLIENT), c.Code) << c.P.X << "," << c.P.Y;
}

TEST(FormArrondie, EchellePourTenirDansLaZoneDeTravail) {
  EXPECT_EQ(PourcentageEchelle(800, 600, 1000, 500), 80);
  EXPECT_EQ(PourcentageEchelle(1920, 1040, 424, 211), 100);
  EXPECT_EQ(PourcentageEchelle(800, 300, 1000, 500), 60);
  EXPECT_EQ(PourcentageEchelle(800, 600, 0, 0), 100);
}

}  // namespace
}  // namespace ql

#include <QDialog>
#include <QMouseEvent>
#include <QApplication>

#include "../CaptureControle.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {
namespace {

TEST(FormArrondie, FormeSousSonBandeau) {
  Possede<TOvCustomFormArrondie> possede(Construire<TOvCustomFormArrondie>(nullptr));
  TOvCustomFormArrondie& forme = *possede;
  forme.SetCaption(u"Appréciations");
  TOvCustomPanelTitre* bande = forme.PanelTitre();
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->Name(), u"_BarreDeTitre");
  const Integer h = bande->Height();
  EXPECT_GE(h, 22);
  EXPECT_EQ(forme.Width(), 424);
  EXPECT_EQ(forme.Height(), 211);
  EXPECT_EQ(forme.BorderWidth(), 4);
  EXPECT_EQ(bande->BoundsRect(), Bounds(4, 4, 416, h));
  EXPECT_EQ(forme.ClientWidth(), 416);
  EXPECT_EQ(forme.ClientHeight(), 211 - 8 - (h + 4));
  EXPECT_EQ(forme.Dialogue()->contentsMargins().top(), 4 + h + 4);

  // Without title the client keeps its height and the window is shorter by band + 4.
  const Integer client = forme.ClientHeight();
  forme.SetAvecTitre(false);
  EXPECT_EQ(forme.ClientHeight(), client);
  EXPECT_EQ(forme.Height(), 211 - (h + 4));
  forme.SetAvecTitre(true);
  EXPECT_EQ(forme.Height(), 211);
  forme.SetClientHeight(300);
  EXPECT_EQ(forme.Height(), 300 + 8 + h + 4);

  forme.SetBorderWidth(1);
  EXPECT_EQ(forme.BorderWidth(), 4);
  forme.SetRayonCourbure(20);
  forme.SetBorderWidth(2);
  EXPECT_EQ(forme.BorderWidth(), 8);
  forme.SetRayonCourbure(8);
  forme.SetBorderWidth(4);

  // The outline is the window's shape: the corner pixel is cut off.
  EXPECT_FALSE(forme.Dialogue()->mask().isEmpty());
  EXPECT_FALSE(forme.Dialogue()->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(forme.Dialogue()->mask().contains(QPoint(200, 100)));
  essais::EnregistrerCapture(forme, "forme_arrondie");
}

TEST(FormArrondie, ZonesDuBandeauEtDesBords) {
  Possede<TOvCustomFormArrondie> possede(Construire<TOvCustomFormArrondie>(nullptr));
  TOvCustomFormArrondie& forme = *possede;
  const Integer h = forme.PanelTitre()->Height();
  TOvFlatBoutonImage* fermer = forme.PanelTitre()->Bouton(TOvCustomPanelTitre::btFermer);
  ASSERT_NE(fermer, nullptr);
  // The close button's centre, in client coordinates (band at (4, 4) of the window).
  const TRect b = fermer->BoundsRect();
  const TPoint surFermer{b.Left + 9 + 4 - 4, b.Top + 9 + 4 - 4 - h - 4};
  EXPECT_EQ(b.Left, 416 - 26);
  EXPECT_EQ(forme.CodeZone(surFermer), OvFormArrondie::HTBORDER);
  EXPECT_EQ(forme.CodeZone({50, -h / 2 - 4}), OvFormArrondie::HTOBJECT);
  EXPECT_EQ(forme.CodeZone({50, 50}), OvFormArrondie::HTCLIENT);
  EXPECT_EQ(forme.CodeZone({424 - 5, 50}), OvFormArrondie::HTCLIENT);
  forme.Resizeable = true;
  EXPECT_EQ(forme.CodeZone({424 - 5, 50}), OvFormArrondie::HTRIGHT);
  EXPECT_EQ(forme.CodeZone({forme.ClientWidth() + 4, forme.ClientHeight() + 4}),
            OvFormArrondie::HTBOTTOMRIGHT);
}

TEST(FormArrondie, BoutonsEtDoubleClicDuBandeau) {
  Possede<TOvCustomFormArrondie> possede(Construire<TOvCustomFormArrondie>(nullptr));
  TOvCustomFormArrondie& forme = *possede;
  forme.SetMaximiser(true);
  forme.SetDblClickTitreMaximiser(true);
  TOvCustomPanelTitre* bande = forme.PanelTitre();
  forme.Show();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(30, 10), QPointF(30, 10), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bande->Widget(), &dbl);
  EXPECT_TRUE(forme.Maximise());
  EXPECT_TRUE(bande->BoutonRestaurer()->Visible());
  QApplication::sendEvent(bande->Widget(), &dbl);
  EXPECT_FALSE(forme.Maximise());
  EXPECT_TRUE(bande->Bouton(TOvCustomPanelTitre::btMaximiser)->Visible());

  int fermetures = 0;
  forme.OnBoutonFermerTitreClick = [&](TObject*) { ++fermetures; };
  bande->Bouton(TOvCustomPanelTitre::btFermer)->Click();
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(forme.Dialogue()->isVisible());
}

}  // namespace
}  // namespace ql

namespace ql {
namespace {

TEST(FormArrondie, BordsRedimensionnesParCode) {
  using namespace OvFormArrondie;
  EXPECT_EQ(BordsDuCode(HTLEFT), 1);
  EXPECT_EQ(BordsDuCode(HTTOP), 2);
  EXPECT_EQ(BordsDuCode(HTRIGHT), 4);
  EXPECT_EQ(BordsDuCode(HTBOTTOM), 8);
  EXPECT_EQ(BordsDuCode(HTBOTTOMRIGHT), 12);
  for (Integer code : {HTCLIENT, HTBORDER, HTOBJECT}) EXPECT_EQ(BordsDuCode(code), 0);
}

}  // namespace
}  // namespace ql

#include <QCoreApplication>
#include <QKeyEvent>

#include <filesystem>
#include <fstream>

#include "platform/rtl/FileUtils.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvCadreTraductionEditeur.h"
#include "ui/dialogs/OvFrame.h"
#include "ui/dialogs/OvSkinFormArrondie.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"
#include "ui/vcl/RechercheComposants.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace FormArrondieRessourcesTests {

// Forms whose values come from their form resource.
class TFicheReleveNotes : public TOvCustomFormArrondie {
  QL_CLASS(TFicheReleveNotes, TOvCustomFormArrondie)

 public:
  using TOvCustomFormArrondie::TOvCustomFormArrondie;

 protected:
  bool AvecRessourceForme() const override { return true; }
};
class TFicheSansRessource : public TOvCustomFormArrondie {
  QL_CLASS(TFicheSansRessource, TOvCustomFormArrondie)

 public:
  using TOvCustomFormArrondie::TOvCustomFormArrondie;

 protected:
  bool AvecRessourceForme() const override { return true; }
};

// A language module holding the given form texts, taken away at the end.
class TRessourcesFiches {
 public:
  explicit TRessourcesFiches(std::initializer_list<std::pair<std::string, std::string>> AFiches) {
    const char* racine = std::getenv("QL_TEST_TMP");
    FDossier = std::filesystem::path(racine ? racine : testing::TempDir()) / "fiches_arrondies";
    std::filesystem::create_directories(FDossier);
    for (const auto& [nom, texte] : AFiches) std::ofstream(FDossier / nom, std::ios::binary) << texte;
    Ressources::DefinirModuleLangue(std::make_unique<TModuleRessourcesDossier>(CheminDepuisSysteme(FDossier.string())));
  }
  ~TRessourcesFiches() {
    Ressources::DefinirModuleLangue(nullptr);
    std::filesystem::remove_all(FDossier);
  }

 private:
  std::filesystem::path FDossier;
};

TEST(FormArrondie, RessourceDeFicheLueApresLaMiseEnPlace) {
  TRessourcesFiches ressources({{"TFicheReleveNotes.dfm",
                                 "object FicheReleveNotes: TFicheReleveNotes\n"
                                 "  Left = 10\n"
                                 "  Top = 20\n"
                                 "  Caption = 'Relev'#233' de notes'\n"
                                 "  ClientWidth = 300\n"
                                 "  ClientHeight = 150\n"
                                 "  Aide = True\n"
                                 "  Resizeable = True\n"
                                 "  PixelsPerInch = 96\n"
                                 "  Font.Name = 'Arial'\n"
                                 "  object Bouton: TButton\n"
                                 "    Caption = 'OK'\n"
                                 "  end\n"
                                 "end\n"}});
  Possede<TFicheReleveNotes> fiche(Construire<TFicheReleveNotes>(nullptr));
  EXPECT_EQ(fiche->Caption(), u"Relevé de notes");
  EXPECT_EQ(fiche->PanelTitre()->Caption(), u"Relevé de notes");
  EXPECT_EQ(fiche->BoundsRect().Left, 10);
  EXPECT_EQ(fiche->BoundsRect().Top, 20);
  EXPECT_EQ(fiche->ClientWidth(), 300);
  EXPECT_EQ(fiche->ClientHeight(), 150);
  EXPECT_TRUE(fiche->Aide());
  EXPECT_TRUE(fiche->Resizeable);
  EXPECT_TRUE(fiche->Fermer());  // the set-up's value, not in the resource
  // A form built in code reads none.
  Possede<TOvCustomFormArrondie> simple(Construire<TOvCustomFormArrondie>(nullptr));
  EXPECT_EQ(simple->Width(), OvFormArrondie::LargeurInitiale);
}

TEST(FormArrondie, RessourceDeFicheAbsenteOuInvalide) {
  const auto existantes = [] {
    std::size_t n = 0;
    for (TFiche* f : TFiche::Fiches()) n += dynamic_cast<TFicheSansRessource*>(f) || dynamic_cast<TFicheReleveNotes*>(f);
    return n;
  };
  {
    TRessourcesFiches aucune({});
    try {
      Construire<TFicheSansRessource>(nullptr);
      ADD_FAILURE() << "no error for a missing form resource";
    } catch (const EResNotFound& e) {
      EXPECT_EQ(e.Message(), u"Ressource TFicheSansRessource non trouvée");
    }
  }
  struct TCas {
    std::string Texte;
    const char16_t* Message;
  };
  const TCas cas[] = {
      {"object F: TFicheReleveNotes\n  Couleur = 3\nend\n",
       u"Propriété inconnue de la fiche TFicheReleveNotes : Couleur"},
      {"object F: TFicheReleveNotes\n  Aide = 3\nend\n", u"Valeur invalide pour la propriété Aide de la fiche."},
      {"object F: TFicheReleveNotes\n  Width = 'large'\nend\n",
       u"Valeur invalide pour la propriété Width de la fiche."},
      {"object F: TFicheReleveNotes\n  Caption = 'sans fin'\n", nullptr},
      // A number beyond the integers is refused, not cut to its low 32 bits (here 100).
      {"object F: TFicheReleveNotes\n  Width = 4294967396\nend\n",
       u"Valeur invalide pour la propriété Width de la fiche."},
  };
  for (const TCas& c : cas) {
    TRessourcesFiches ressources({{"TFicheReleveNotes.dfm", c.Texte}});
    try {
      Construire<TFicheReleveNotes>(nullptr);
      ADD_FAILURE() << c.Texte;
    } catch (const EFormeTexteInvalide& e) {
      if (c.Message) {
        EXPECT_EQ(e.Message(), c.Message);
      }
    }
  }
  // The forms that failed go from the loop.
  EXPECT_EQ(existantes(), 6u);
  BoucleQt::TraiterMessagesEnAttente();
  EXPECT_EQ(existantes(), 0u);
}

// Frames whose resource gives their size, and one without resource.
class TCadreReleveNotes : public TOvFrame {
  QL_CLASS(TCadreReleveNotes, TOvFrame)

 public:
  using TOvFrame::TOvFrame;
};
class TCadreSansRessource : public TOvFrame {
  QL_CLASS(TCadreSansRessource, TOvFrame)

 public:
  using TOvFrame::TOvFrame;
};

TEST(FormArrondie, CadresEtLeurRessource) {
  {
    TRessourcesFiches ressources({{"TCadreReleveNotes.dfm",
                                   "object CadreReleveNotes: TCadreReleveNotes\n"
                                   "  Left = 0\n"
                                   "  Top = 0\n"
                                   "  Width = 500\n"
                                   "  Height = 260\n"
                                   "  Hint = 'Relev'#233\n"
                                   "  TabOrder = 0\n"
                                   "  ExplicitWidth = 451\n"
                                   "end\n"}});
    Possede<TOvFrame> cadre(Construire<TCadreReleveNotes>(nullptr));
    EXPECT_EQ(cadre->BoundsRect(), Bounds(0, 0, 500, 260));
    EXPECT_EQ(cadre->Hint(), u"Relevé");
    Possede<TOvFrame> sans(Construire<TCadreSansRessource>(nullptr));
    EXPECT_EQ(sans->BoundsRect(), Bounds(0, 0, 320, 240));
    // A dialog takes its frame's size from the resource.
    Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(nullptr));
    boite->SetClassOfCadre(ClasseDeCadre<TCadreReleveNotes>());
    EXPECT_EQ(boite->ClientWidth(), 500);
    EXPECT_EQ(boite->ClientHeight(), 260);
  }
  TRessourcesFiches ressources({{"TCadreReleveNotes.dfm", "object C: TCadreReleveNotes\n  Titre = 'x'\nend\n"}});
  try {
    Construire<TCadreReleveNotes>(nullptr);
    ADD_FAILURE() << "no error for an unknown property";
  } catch (const EFormeTexteInvalide& e) {
    EXPECT_EQ(e.Message(), u"Propriété inconnue de la fiche TCadreReleveNotes : Titre");
  }
  BoucleQt::TraiterMessagesEnAttente();
}

class TFicheHabillee : public TOvSkinFormArrondie {
  QL_CLASS(TFicheHabillee, TOvSkinFormArrondie)

 public:
  using TOvSkinFormArrondie::TOvSkinFormArrondie;

 protected:
  bool AvecRessourceForme() const override { return true; }
};

TEST(FormArrondie, FormeHabilleeFaiteSansRessource) {
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(10));
  TOvPngImage image;
  image.SetSize(18, 18);
  TRessourcesFiches aucune({});
  // Made with its caption, picture and skin data: no resource asked for.
  Possede<TFicheHabillee> f(Construire<TFicheHabillee>(nullptr, &image, &skin, u"Absences du jour"));
  EXPECT_EQ(f->Caption(), u"Absences du jour");
  ASSERT_NE(f->Image(), nullptr);
  EXPECT_EQ(f->Image()->Width(), 18);
  EXPECT_EQ(f->Color, OvConstantes::JeuCouleurs(10).CouleurLight);
  // Made by the owner alone, it needs its resource.
  EXPECT_THROW(Construire<TFicheHabillee>(nullptr), EResNotFound);
  BoucleQt::TraiterMessagesEnAttente();
}

TEST(FormArrondie, EchapFermeLaForme) {
  Possede<TOvCustomFormArrondie> fiche(Construire<TOvCustomFormArrondie>(nullptr));
  int demandes = 0;
  bool accepter = false;
  fiche->OnCloseQuery = [&](TFiche*) {
    ++demandes;
    return accepter;
  };
  fiche->Show();
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(fiche->Dialogue(), &echap);
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(fiche->Dialogue()->isVisible());  // refused
  accepter = true;
  QApplication::sendEvent(fiche->Dialogue(), &echap);
  EXPECT_EQ(demandes, 2);
  EXPECT_FALSE(fiche->Dialogue()->isVisible());
}

TEST(FormArrondie, FicheTrouveeParSonNom) {
  Possede<TOvCustomFormArrondie> a(Construire<TOvCustomFormArrondie>(nullptr));
  Possede<TOvCustomFormArrondie> b(Construire<TOvCustomFormArrondie>(nullptr));
  a->SetName(u"FicheCahierDeTextes");
  b->SetName(u"FicheCahierDeTextes");
  EXPECT_EQ(RechercheComposants::FindGlobalComponent(u"fichecahierdetextes"), a.get());
  a.reset();
  EXPECT_EQ(RechercheComposants::FindGlobalComponent(u"FICHECAHIERDETEXTES"), b.get());
  EXPECT_EQ(RechercheComposants::FindGlobalComponent(u"FicheAbsente"), nullptr);
  b.reset();
  EXPECT_EQ(RechercheComposants::FindGlobalComponent(u"FicheCahierDeTextes"), nullptr);
}

// Counts the paintings of a widget.
struct TCompteurPeintures : QObject {
  int Nombre = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Nombre;
    return QObject::eventFilter(o, e);
  }
};

TEST(FormArrondie, MessageDeDessinDuTitre) {
  Possede<TOvCustomFormArrondie> fiche(Construire<TOvCustomFormArrondie>(nullptr));
  fiche->SetMaximiser(true);
  fiche->Show();
  BoucleQt::TraiterMessagesEnAttente();
  TOvCustomPanelTitre* bande = fiche->PanelTitre();
  TCompteurPeintures compteur;
  bande->Widget()->installEventFilter(&compteur);
  // The window system maximised the window: the posted message draws the band and shows the
  // restore button, once the loop turns.
  fiche->Dialogue()->setWindowState(Qt::WindowMaximized);
  EXPECT_TRUE(Messages::PostMessage(fiche.get(), OvFormArrondie::WM_REDESSINERTITRE));
  EXPECT_EQ(compteur.Nombre, 0);
  EXPECT_FALSE(bande->BoutonRestaurer()->Visible());
  BoucleQt::TraiterMessagesEnAttente();
  EXPECT_GE(compteur.Nombre, 1);
  EXPECT_TRUE(bande->BoutonRestaurer()->Visible());
  // Sent: handled at once.
  fiche->Dialogue()->setWindowState(Qt::WindowNoState);
  const int avant = compteur.Nombre;
  Messages::SendMessage(fiche.get(), OvFormArrondie::WM_REDESSINERTITRE);
  EXPECT_EQ(compteur.Nombre, avant + 1);
  EXPECT_TRUE(bande->Bouton(TOvCustomPanelTitre::btMaximiser)->Visible());
  EXPECT_FALSE(bande->BoutonRestaurer()->Visible());
  bande->Widget()->removeEventFilter(&compteur);
  // A message posted to a form freed before the loop turns is dropped.
  EXPECT_TRUE(Messages::PostMessage(fiche.get(), OvFormArrondie::WM_REDESSINERTITRE));
  fiche.reset();
  BoucleQt::TraiterMessagesEnAttente();
  EXPECT_FALSE(Messages::PostMessage(nullptr, OvFormArrondie::WM_REDESSINERTITRE));
}

TEST(FormArrondie, ImageTransparenteDansLeBandeau) {
  // The program's own pictures, for the band's buttons in the captures.
  Ressources::DefinirModuleProgramme(
      std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
  Possede<TOvCustomFormArrondie> fiche(Construire<TOvCustomFormArrondie>(nullptr));
  fiche->SetCaption(u"Appréciations du conseil de classe");
  fiche->SetAide(true);
  fiche->PanelTitre()->Degrade = false;
  // A round badge on clear pixels.
  TOvPngImage pastille;
  pastille.SetSize(18, 18);
  for (Integer y = 0; y < 18; ++y)
    for (Integer x = 0; x < 18; ++x) {
      Byte* p = pastille.ScanLine(y) + 4 * x;
      const bool dedans = (x - 9) * (x - 9) + (y - 9) * (y - 9) <= 49;
      p[0] = 40, p[1] = 160, p[2] = 240, p[3] = dedans ? 255 : 0;
    }
  fiche->SetImage(&pastille);
  ASSERT_NE(fiche->Image(), nullptr);
  fiche->Show();
  BoucleQt::TraiterMessagesEnAttente();
  const QImage bande = fiche->PanelTitre()->Widget()->grab().toImage();
  const Integer haut = fiche->PanelTitre()->Bouton(TOvCustomPanelTitre::btFermer)->BoundsRect().Top;
  EXPECT_EQ(PontQt::DepuisQColor(bande.pixelColor(8 + 1, haut + 1)), fiche->PanelTitre()->Color);
  EXPECT_EQ(PontQt::DepuisQColor(bande.pixelColor(8 + 9, haut + 9)), TColor(0x0028A0F0));
  essais::EnregistrerCapture(*fiche, "forme_arrondie_image_transparente");
  // The information boxes' icon, read as a picture with an alpha.
  Possede<TGraphic> icone(Construire<TOvPngImage>());
  const std::optional<std::string> octets = Ressources::Donnees(u"MessageInformationIcone.png");
  ASSERT_TRUE(octets.has_value());
  ASSERT_TRUE(icone->ChargerDepuisDonnees(*octets));
  fiche->SetImage(icone.get());
  fiche->PanelTitre()->Degrade = true;
  fiche->SetCaption(u"Information");
  BoucleQt::TraiterMessagesEnAttente();
  essais::EnregistrerCapture(*fiche, "forme_arrondie_icone_information");
  fiche.reset();
  Ressources::DefinirModuleProgramme(nullptr);
}

}  // namespace FormArrondieRessourcesTests
}  // namespace ql
