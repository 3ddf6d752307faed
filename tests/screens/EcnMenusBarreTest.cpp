// The menus form's base menu shown as a real menu bar: the File drop-down opens with the
// commands brought up to date (those without handler greyed), and its picture is kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "screens/main/EcnMenus.h"
#include "tests/ui/Contraste.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"

namespace ql {
namespace EcnMenusBarreTests {

void EnregistrerCapture(QWidget* AWidget, const char* ANom) {
  const char* racine = std::getenv("QL_TEST_TMP");
  const std::filesystem::path dossier =
      std::filesystem::path(racine ? racine : ::testing::TempDir()) / "controles";
  std::filesystem::create_directories(dossier);
  EXPECT_TRUE(AWidget->grab().save(QString::fromStdString((dossier / ANom).string())));
}

TEST(FicheMenusBarre, MenuFichierOuvertSurLaBarre) {
  Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
  QWidget fenetre;
  fenetre.resize(640, 480);
  QWidget* barre = fiche->MenuCharge->CreerBarre(&fenetre);
  barre->resize(640, barre->height());
  fenetre.show();
  ASSERT_NE(barre, nullptr);

  bool ouvert = false;
  QImage image;
  QTimer::singleShot(0, [&] {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    ouvert = true;
    EnregistrerCapture(menu, "menus_fichier.png");
    image = menu->grab().toImage();
    menu->close();
  });
  fiche->MenuCharge->OuvrirMenuDeroulant(fiche->FileMenu);
  EXPECT_TRUE(ouvert);
  // Every caption of the picture reads, the greyed ones too.
  TOvMainMenu& m = *fiche->MenuCharge;
  TCanvas mesure(nullptr);
  Integer y = 0;
  for (Integer i = 0; i < fiche->FileMenu->Count(); ++i) {
    TMenuItem* item = fiche->FileMenu->Items(i);
    if (!item->Visible) continue;
    Integer w = 0, h = 0;
    m.MesurerItem(item, mesure, w, h);
    const Integer haut = i == 0 ? y + 4 : y;
    if (!item->EstSeparateur()) {
      const Integer gauche = m.BarWidth + 4;  // the menu's pictures are narrower than its bar
      essais::AttendreLisible(image, QRect(gauche, haut + 2, m.LargeurTexteItem(item, mesure, false), y + h - haut - 4),
                              StringToUtf8(item->Caption));
    }
    y += h;
  }
  // The bar's captions too.
  const QImage imageBarre = barre->grab().toImage();
  Integer x = 0;
  for (Integer i = 0; i < m.Items()->Count(); ++i) {
    TMenuItem* item = m.Items()->Items(i);
    if (!item->Visible) continue;
    Integer w = 0, h = 0;
    m.MesurerItem(item, mesure, w, h);
    essais::AttendreLisible(imageBarre, QRect(x + 6, 3, w, h - 6), "bar " + StringToUtf8(item->Caption));
    x += w + 12;
  }
  EXPECT_FALSE(fiche->MenuCharge->BoucleEnCours());
  // Opening brought every command up to date: those with a handler stay enabled, the others
  // (their screens are not there) are greyed.
  for (const char16_t* nom : {u"CmdChargerBase", u"CmdNouvelleBase", u"CmdEnregistrer", u"CmdEnregistrerSous",
                              u"CmdFermerBase", u"CmdQuitter"})
    EXPECT_TRUE(fiche->Item(nom)->Enabled) << StringToUtf8(nom);
  for (const char16_t* nom : {u"RecuprerUneBaseCompactee", u"AssistantDeConstructionDeBase",
                              u"ArchiverEtCompacterUneBase", u"CmdImpressionContexte"})
    EXPECT_FALSE(fiche->Item(nom)->Enabled) << StringToUtf8(nom);
}

}  // namespace EcnMenusBarreTests
}  // namespace ql
