// The application with the screens' main forms: the window and the menus form made in that
// order at start, the window over the engine with the start menu, both freed at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/display/CollectionAffichage.h"
#include "app/display/I_MoteurAffichage.h"
#include "app/display/OvControleOngletsEtAffichages.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/frame/ApplicationQuillary.h"
#include "app/frame/InstanceUnique.h"
#include "app/frame/ObjRegistre.h"
#include "engine/base/ListeNetBases.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "qt/EnvironnementQt.h"
#include "screens/main/EcnMenus.h"
#include "screens/main/EcnPrincipal.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace FichesPrincipalesTests {

class TApplicationBibliotheque : public TApplication {
 public:
  void HandleMessage() override { Terminate(); }
};

TEST(FichesPrincipales, LaFenetrePuisLesMenusNaissentAuDemarrageEtPartentALaFin) {
  const std::string tmp = ::testing::TempDir() + "fiches_principales";
  std::filesystem::create_directories(tmp);
  setenv("XDG_DATA_HOME", tmp.c_str(), 1);
  InstanceUnique::DefinirDossierExecution(Utf8ToString(tmp));
  // The program's pictures give the toolbar's buttons their size.
  Ressources::DefinirModuleProgramme(
      std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
  TApplicationBibliotheque bibliotheque;
  ApplicationVcl::Definir(&bibliotheque);
  auto* application = Construire<TApplicationQuillary>();
  application->VerifierInstance = false;
  application->Initialiser();
  application->Demarrer();

  auto* ecran = dynamic_cast<TEcranPrincipal*>(application->EcranPrincipal());
  ASSERT_NE(ecran, nullptr);
  TFicheMenus* menus = EcnMenus::FicheMenus();
  ASSERT_NE(menus, nullptr);
  EXPECT_EQ(application->FicheMenus(), menus);
  EXPECT_EQ(bibliotheque.MainForm(), ecran);
  ASSERT_EQ(bibliotheque.ComponentCount(), 2);
  EXPECT_EQ(bibliotheque.Components(0), ecran);
  EXPECT_EQ(bibliotheque.Components(1), menus);
  // Shown, with the start menu, the title, and the engine's workspaces in its bar.
  EXPECT_TRUE(ecran->Dialogue()->isVisible());
  EXPECT_EQ(ecran->MenuPrincipal(), menus->MenuDebut);
  EXPECT_EQ(ecran->Caption(), u"Quillary");
  EXPECT_EQ(ecran->FControleGroupesDeTravail->CollectionAffichage(),
            static_cast<TCollectionAffichage*>(GetMoteurAffichage()->GetGroupesDeTravail()));
  EXPECT_EQ(ecran->RechercheBtn->BoundsRect().Left, 52);

  application->Terminer();
  EXPECT_EQ(EcnMenus::FicheMenus(), nullptr);
  EXPECT_EQ(bibliotheque.ComponentCount(), 0);
  EXPECT_EQ(application->EcranPrincipal(), nullptr);
  TObject::Free(application);
  ApplicationVcl::Definir(nullptr);
  InstanceUnique::LibererPlaces();
  InstanceUnique::DefinirDossierExecution(String());
  ObjRegistre::LibererRegistre();
  Ressources::DefinirModuleProgramme(nullptr);
}

}  // namespace FichesPrincipalesTests
}  // namespace ql
