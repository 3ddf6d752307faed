// The program: starts the units, builds the application object of this edition and runs it
// over Qt, then shuts the units down in reverse order.
#include <QApplication>

#include <cstdlib>
#include <cstring>

#include "app/frame/ApplicationQuillary.h"
#include "app/frame/CmdLine.h"
#include "app/frame/I_FichesPrincipales.h"
#include "screens/Demarrage.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/Units.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoiteMessageQt.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/PontQt.h"
#include "ui/vcl/Ressources.h"

namespace {

// With no person in front of the screen (the offscreen platform), the program closes its main
// window as soon as the loop has started, and every modal window answers at once (the question
// whether to save the open base answers Cancel, so nothing is written), so that a run ends by
// itself: a closing refused that way still ends the run.
struct TFermetureAutomatique {
  ql::TApplicationQuillary* Application = nullptr;
  ql::TApplication* Bibliotheque = nullptr;
  void SurDemarree(ql::TObject*) {
    ql::BoucleQt::AppelDiffere([a = Application, b = Bibliotheque] {
      if (a->EcranPrincipal()) a->EcranPrincipal()->Fiche()->Close();
      if (b) b->Terminate();
    });
  }
};

bool SansEcran() {
  const char* p = std::getenv("QT_QPA_PLATFORM");
  return p && std::strcmp(p, "offscreen") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt(argc, argv);
  // The toolkit's own dialogs and buttons speak the program's language.
  ql::ApplicationVcl::ChargerTraductionsToolkit(u"fr");
  // The toolkit's controls (combo boxes, buttons, edits) write in the class layer's font, as
  // the labels beside them do.
  QApplication::setFont(ql::PontQt::VersQFont(ql::TFont{}));
  {
    std::vector<ql::String> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(ql::Utf8ToString(argv[i]));
    ql::CmdLine::DefinirArguments(std::move(arguments));
  }
  // The program's own resources (pictures, "DRC") are the files beside it.
  ql::Ressources::DefinirModuleProgramme(std::make_unique<ql::TModuleRessourcesDossier>(
      ql::ExtractFilePath(ql::ApplicationOrvane::CheminExecutable())));
  ql::screens::DeclarerUnites();
  ql::DemarrerUnites();
  {
    ql::TBoucleEvenementsQt boucle;
    ql::BoucleEvenements::Definir(&boucle);
    ql::BoiteMessageQt::Installer();
    ql::TApplicationQt bibliotheque;
    ql::ApplicationVcl::Definir(&bibliotheque);
    // Without a screen no one answers a box (another copy running, a file refused): each one
    // answers at once, so that the run still ends by itself.
    if (SansEcran()) ql::ApplicationVcl::DefinirSansPersonne(true);
    auto* application = static_cast<ql::TApplicationQuillary*>(ql::CreerApplication());
    TFermetureAutomatique fermeture{application, &bibliotheque};
    if (SansEcran())
      application->SurApplicationDemarree().Add(
          ql::TNotifyEvent(&fermeture, &TFermetureAutomatique::SurDemarree));
    application->Executer();
    ql::ApplicationOrvane::Finaliser();
    ql::ProcAfficherBoiteMessage = nullptr;
    ql::ApplicationVcl::Definir(nullptr);
    ql::MessageBox::DefinirProcedure({});
    ql::BoucleEvenements::Definir(nullptr);
  }
  ql::ArreterUnites();
  return 0;
}
