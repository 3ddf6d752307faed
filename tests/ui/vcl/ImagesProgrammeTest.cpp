// The program's own pictures, as committed beside its sources: every picture the program asks for
// by name is read through the real resource bundle, decodes, has its size and marks its
// transparent pixels as the control showing it expects; the cursor set installs all of its
// cursors; flat image buttons take their size from their strips; the application takes its icon;
// the boxes, the gauge, a list and a title band show them (pictures for a person under the build
// folder, with a sheet of every picture).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "../CaptureControle.h"
#include "TaillesImagesProgramme.h"
#include "platform/rtl/FileUtils.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvGaugeInfinie.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/dialogs/OvMrFiche.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/lists/CurseurTri.h"
#include "ui/lists/Fantome.h"
#include "ui/lists/OvSkinListe.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Curseurs.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace {

// The committed folder as the program's own module, as the program sets it at start-up.
class ImagesProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    Ressources::DefinirModuleProgramme(
        std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
  }
  void TearDown() override { Ressources::DefinirModuleProgramme(nullptr); }

  static void VerifierImage(StringView ANom, int ALargeur, int AHauteur) {
    const std::string nom = StringToUtf8(ANom);
    ASSERT_TRUE(Ressources::ImageExiste(ANom)) << nom;
    // Decoded from the file itself, not the bundle's placeholder.
    const auto octets = Ressources::DonneesProgramme(String(ANom) + u".png");
    ASSERT_TRUE(octets) << nom;
    QImage brute;
    ASSERT_TRUE(brute.loadFromData(reinterpret_cast<const uchar*>(octets->data()), static_cast<int>(octets->size()), "PNG"))
        << nom;
    const QImage image = Ressources::Image(ANom);
    EXPECT_EQ(image.width(), ALargeur) << nom;
    EXPECT_EQ(image.height(), AHauteur) << nom;
    EXPECT_EQ(brute.size(), image.size()) << nom;
    // Something is drawn: not a fully transparent picture.
    bool dessine = false;
    for (int y = 0; y < image.height() && !dessine; ++y)
      for (int x = 0; x < image.width() && !dessine; ++x) dessine = qAlpha(image.pixel(x, y)) > 0;
    EXPECT_TRUE(dessine) << nom;
  }
};

TEST_F(ImagesProgramme, ImagesNommeesEtLeursTailles) {
  struct TCas {
    const char16_t* Nom;
    int Largeur, Hauteur;
  };
  const TCas cas[] = {
      {u"TriCurseur", 11, 11},                // in the lists' 13-pixel sort band
      {u"MessageInformationIcone", 18, 18},   // title band icon
      {u"MessageConfirmationIcone", 18, 18},  // title band icon
      {u"ImageJaugeInfinie", 12, 12},         // gauge of height 16 = picture + 4
      {u"LogoOrvaneFairePatienter", 80, 80},  // square of the wait window's client height
  };
  for (const TCas& c : cas) VerifierImage(c.Nom, c.Largeur, c.Hauteur);
  for (Integer i = 1; i <= CurseursProgramme::NombreCurseurs; ++i) VerifierImage(CurseursProgramme::NomRessource(i), 32, 32);
  std::set<std::u16string> vus;
  for (const essais::TTailleImage& c : essais::TaillesImages) {
    EXPECT_TRUE(vus.insert(c.Nom).second) << StringToUtf8(c.Nom);
    VerifierImage(c.Nom, c.Largeur, c.Hauteur);
  }
}

// Bitmaps keep no alpha: a picture shown through one has no partly transparent pixel, and its
// transparent pixels carry the colour the control takes as transparent.
TEST_F(ImagesProgramme, PixelsTransparentsMarques) {
  for (const essais::TTailleImage& c : essais::TaillesImages) {
    if (c.Transparence == essais::TTransparence::Alpha) continue;
    const std::string nom = StringToUtf8(c.Nom);
    const QRgb cle = c.Transparence == essais::TTransparence::Magenta ? qRgb(255, 0, 255) : qRgb(192, 192, 192);
    const QImage image = Ressources::Image(c.Nom);
    Integer transparents = 0, fautes = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) == 0) {
          ++transparents;
          if ((p & 0xFFFFFF) != (cle & 0xFFFFFF)) ++fautes;
        } else if (qAlpha(p) != 255) {
          ++fautes;
        }
      }
    EXPECT_EQ(fautes, 0) << nom;
    // A button's normal state leaves its background around its glyph.
    if (c.Largeur == essais::SixEtats * c.Hauteur) {
      EXPECT_GT(transparents, 0) << nom;
    }
  }
}

// A flat image button is as wide as a sixth of its strip: the title bands' buttons 18 x 18, the
// lists' side buttons 15 x 15; each state shows its own image.
TEST_F(ImagesProgramme, BoutonsALaTailleDeLeurBande) {
  for (const essais::TTailleImage& c : essais::TaillesImages) {
    if (c.Largeur != essais::SixEtats * c.Hauteur) continue;
    const std::string nom = StringToUtf8(c.Nom);
    TOvFlatBoutonImage bouton(nullptr);
    bouton.SetImageParNom(c.Nom);
    EXPECT_EQ(bouton.Width(), c.Hauteur) << nom;
    EXPECT_EQ(bouton.Height(), c.Hauteur) << nom;
    const TBitmap* normal = bouton.ImageEtat();
    ASSERT_NE(normal, nullptr) << nom;
    const QImage imageNormale = normal->VersImage();
    bouton.SetEnabled(false);
    const TBitmap* inactif = bouton.ImageEtat();
    ASSERT_NE(inactif, nullptr) << nom;
    EXPECT_NE(inactif->VersImage(), imageNormale) << nom;
    bouton.SetEnabled(true);
    bouton.GroupIndex = 1;
    bouton.SetEnfonce(true);
    EXPECT_NE(bouton.ImageEtat()->VersImage(), imageNormale) << nom;
  }
}

// The title band's own buttons, each with its picture: all 18 x 18.
TEST_F(ImagesProgramme, BandeauTitreEtSesBoutons) {
  TOvPanelTitre bandeau(nullptr);
  bandeau.SetBounds(0, 0, 360, 26);
  bandeau.SetCaption(u"Quillary");
  bandeau.SetBoutonFermer(true);
  bandeau.SetBoutonPleinEcran(true);
  bandeau.SetBoutonMaximiser(true);
  bandeau.SetBoutonConfiguration(true);
  bandeau.SetBoutonAide(true);
  bandeau.SetBoutonPunaise(true);
  bandeau.SetBoutonContact(true);
  bandeau.SetBoutonPhoto(true);
  bandeau.SetBoutonAssistant(true);
  for (auto b : {TOvCustomPanelTitre::btFermer, TOvCustomPanelTitre::btPleinEcran, TOvCustomPanelTitre::btMaximiser,
                 TOvCustomPanelTitre::btConfiguration, TOvCustomPanelTitre::btAide, TOvCustomPanelTitre::btPunaise,
                 TOvCustomPanelTitre::btContact, TOvCustomPanelTitre::btPhoto, TOvCustomPanelTitre::btAssistant}) {
    ASSERT_NE(bandeau.Bouton(b), nullptr) << b;
    EXPECT_EQ(bandeau.Bouton(b)->Width(), 18) << b;
    EXPECT_EQ(bandeau.Bouton(b)->Height(), 18) << b;
  }
  ASSERT_NE(bandeau.BoutonRestaurer(), nullptr);
  EXPECT_EQ(bandeau.BoutonRestaurer()->Width(), 18);
  bandeau.Widget()->show();
  essais::EnregistrerCapture(bandeau, "images_bandeau_titre");
}

TEST_F(ImagesProgramme, IconeDeLApplication) {
  QApplication::setWindowIcon(QIcon());
  TApplicationQt application;
  application.ChargerIcone(u"QUILLARY");
  const QIcon icone = QApplication::windowIcon();
  ASSERT_FALSE(icone.isNull());
  EXPECT_EQ(icone.pixmap(64, 64).size(), QSize(64, 64));
  QApplication::setWindowIcon(QIcon());
}

// Every committed picture on one sheet, four times its size, over a title band's green, with
// the transparency colours left out: for a person to look at.
TEST_F(ImagesProgramme, PlancheDesImages) {
  const QDir dossier(QString::fromUtf8(QL_DOSSIER_IMAGES));
  const QStringList fichiers = dossier.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(fichiers.isEmpty());
  constexpr int Zoom = 3, LargeurCase = 6 * 18 * Zoom + 16, HauteurCase = 18 * Zoom + 24, Colonnes = 4;
  const int rangees = (static_cast<int>(fichiers.size()) + Colonnes - 1) / Colonnes;
  QImage planche(Colonnes * LargeurCase, rangees * HauteurCase, QImage::Format_RGB32);
  planche.fill(QColor(153, 204, 153));
  QPainter p(&planche);
  QFont police = p.font();
  police.setPixelSize(11);
  p.setFont(police);
  for (int i = 0; i < fichiers.size(); ++i) {
    QImage image = QImage(dossier.filePath(fichiers[i])).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << fichiers[i].toStdString();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        if ((c & 0xFFFFFF) == 0xFF00FF || ((c & 0xFFFFFF) == 0xC0C0C0 && fichiers[i].startsWith(u"CREATION")))
          image.setPixel(x, y, 0);
      }
    const QRect cas((i % Colonnes) * LargeurCase, (i / Colonnes) * HauteurCase, LargeurCase, HauteurCase);
    const double echelle = std::min({double(Zoom), double(HauteurCase - 20) / image.height(),
                                     double(LargeurCase - 8) / image.width()});
    p.drawImage(QRectF(cas.left() + 4, cas.top() + 2, image.width() * echelle, image.height() * echelle), image);
    p.setPen(Qt::black);
    p.drawText(QRect(cas.left() + 4, cas.bottom() - 16, LargeurCase - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
               fichiers[i].chopped(4));
  }
  p.end();
  const char* racine = std::getenv("QL_TEST_TMP");
  const std::filesystem::path sortie = std::filesystem::path(racine ? racine : testing::TempDir()) / "controles";
  std::filesystem::create_directories(sortie);
  EXPECT_TRUE(planche.save(QString::fromStdString((sortie / "images_planche.png").string())));
}

TEST_F(ImagesProgramme, LesCurseursDuProgrammeSInstallent) {
  Curseurs::Vider();
  EXPECT_EQ(CurseursProgramme::NombreCurseurs, 35);
  EXPECT_EQ(CurseursProgramme::Installer(), 35);
  for (Integer i = 1; i <= 35; ++i) {
    ASSERT_TRUE(Curseurs::Existe(i)) << i;
    const QCursor c = Curseurs::Curseur(i);
    EXPECT_EQ(c.pixmap().size(), QSize(32, 32)) << i;
    // The hot spot in the middle, where every cursor's point is drawn.
    EXPECT_EQ(c.hotSpot(), QPoint(16, 16)) << i;
  }
  Curseurs::Vider();
}

TEST_F(ImagesProgramme, IconesDesBoitesEtBandeDeLaJauge) {
  Possede<TOvInformation> information(Construire<TOvInformation>(nullptr));
  Possede<TOvConfirmation> confirmation(Construire<TOvConfirmation>(nullptr));
  Possede<TOvMrFiche> assistant(Construire<TOvMrFiche>(nullptr));
  const std::pair<TOvCustomBoiteDeDialogue*, std::string> boites[] = {
      {information.get(), "information"}, {confirmation.get(), "confirmation"}, {assistant.get(), "assistant"}};
  for (const auto& [boite, nom] : boites) {
    boite->SetCaption(u"Quillary");
    ASSERT_NE(boite->Image(), nullptr) << nom;
    EXPECT_EQ(boite->Image()->Width(), 18) << nom;
    EXPECT_EQ(boite->Image()->Height(), 18) << nom;
    essais::EnregistrerCapture(*boite, "images_message_" + nom);
  }
  // The gauge's strip: three pictures two pixels apart.
  TOvGaugeInfinie jauge(nullptr);
  ASSERT_NE(jauge.Bande(), nullptr);
  EXPECT_EQ(jauge.Picture()->Width(), 12);
  EXPECT_EQ(jauge.NbImage(), 3);
  EXPECT_EQ(jauge.Bande()->Width(), 3 * (12 + 2) - 2);
  EXPECT_EQ(jauge.Height(), 16);
}

TEST_F(ImagesProgramme, ListeAvecSesCurseursDeTri) {
  TOvSkinListe liste(nullptr);
  for (const char16_t* nom : {u"Nom", u"Prénom", u"Classe"}) liste.AjouterColonne(nom, 90, nullptr, nullptr, nullptr, nullptr);
  liste.InitialiserLignes(8, 0, 0);
  liste.SetBounds(0, 0, 320, 200);
  liste.SetNombreTris(2);
  liste.SetLibelleCurseurTri(1, u"1");
  liste.SetLibelleCurseurTri(2, u"2");
  liste.SetColonneTri(1, u"Nom");
  liste.SetColonneTri(2, u"Classe");
  liste.Widget()->show();
  liste.Disposer();
  TCurseurTri curseur(&liste, 1);
  EXPECT_EQ(curseur.LargeurImage(), 11);
  EXPECT_EQ(curseur.HauteurImage(), 11);
  essais::EnregistrerCapture(liste, "images_liste_tris");
}

}  // namespace
}  // namespace ql
