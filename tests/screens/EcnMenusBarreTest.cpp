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
  fenetre.show();
  ASSERT_NE(barre, nullptr);

  bool ouvert = false;
  QTimer::singleShot(0, [&] {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    ouvert = true;
    EnregistrerCapture(menu, "menus_fichier.png");
    menu->close();
  });
  fiche->MenuCharge->OuvrirMenuDeroulant(fiche->FileMenu);
  EXPECT_TRUE(ouvert);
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
