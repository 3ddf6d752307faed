// The program's own pictures, as committed beside its sources: every picture the program asks for
// by name is read through the real resource bundle, decodes and has its size; the cursor set
// installs all of its cursors; the boxes, the gauge and a list show them (pictures for a person
// under the build folder).
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "../CaptureControle.h"
#include "platform/rtl/FileUtils.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvGaugeInfinie.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/dialogs/OvMrFiche.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/lists/CurseurTri.h"
#include "ui/lists/Fantome.h"
#include "ui/lists/OvSkinListe.h"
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
      {u"MonsieurFiche", 72, 18},             // four 18 x 18 images
      {u"MessageInformationIcone", 18, 18},   // title band icon
      {u"MessageConfirmationIcone", 18, 18},  // title band icon
      {u"ImageJaugeInfinie", 12, 12},         // gauge of height 16 = picture + 4
      {u"LogoOrvaneFairePatienter", 80, 80},  // square of the wait window's client height
  };
  for (const TCas& c : cas) VerifierImage(c.Nom, c.Largeur, c.Hauteur);
  for (Integer i = 1; i <= CurseursProgramme::NombreCurseurs; ++i) VerifierImage(CurseursProgramme::NomRessource(i), 32, 32);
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
