// The class library's application object: the message loop's turns, the terminate request, the
// main form and the forms it owns, the idle handler and the handler of exceptions that escape a
// turn. The program installs the Qt one; tests install a scripted one or none.
#pragma once

#include <exception>
#include <functional>

#include "ui/vcl/Controles.h"

namespace ql {

class TApplication : public TComposant {
  QL_CLASS(TApplication, TComposant)

 public:
  TApplication();
  ~TApplication() override;

  virtual void Initialize() {}
  // Handles one message, waiting for one when none is there.
  virtual void HandleMessage() = 0;
  // Asks the loop to stop; wakes it when it waits.
  virtual void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // The standard error display of an exception that escaped a turn of the loop.
  virtual void HandleException(const std::exception& AErreur);

  bool Running = false;
  bool ShowMainForm = true;
  String Title;
  // The application's icon: the picture resource of that name of the program's module; no
  // change when the module has none.
  virtual void ChargerIcone(StringView ANomRessource) { Icone = String(ANomRessource); }
  String Icone;
  // Closing the main form terminates the application.
  TFiche* MainForm() const { return FMainForm; }
  virtual void SetMainForm(TFiche* AFiche) { FMainForm = AFiche; }
  // Called whenever the loop is about to wait (sender, done flag).
  std::function<void(TObject*, bool&)> OnIdle;
  // Runs OnIdle once (re-entrancy guarded).
  void Inactivite();

 protected:
  bool FTerminated = false;

 private:
  TFiche* FMainForm = nullptr;
  bool FDansInactivite = false;
};

// The Qt application: needs the QApplication made by main.
class TApplicationQt : public TApplication {
  QL_CLASS(TApplicationQt, TApplication)

 public:
  TApplicationQt();
  ~TApplicationQt() override;
  void HandleMessage() override;
  void Terminate() override;
  void SetMainForm(TFiche* AFiche) override;
  void ChargerIcone(StringView ANomRessource) override;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

namespace ApplicationVcl {
// The installed application object (not owned), or nil.
TApplication* Application();
TApplication* Definir(TApplication* AApplication);
// No person in front of the screen (a run without display that closes itself): a modal window
// would wait for ever, so each one answers at once as if closed (Cancel) and says on the error
// output what it asked. Off by default; answers the previous state.
bool SansPersonne();
bool DefinirSansPersonne(bool AValeur);
// Whether a modal window opened now must answer Cancel at once: no one in front of the screen,
// or the application terminating (no one will answer it any more).
bool FenetreModaleSansReponse();
// Writes what a modal window answered without a person to the error output.
void SignalerSansReponse(StringView ANature, StringView ATexte);
// Closes every modal window on show as Cancel would (the application terminates).
void FermerFenetresModales();
// Loads the toolkit's own translations into that language ("fr": its file dialogs, standard
// buttons and edit menus speak French), from the toolkit's translations folder; false when the
// system has none for it (the toolkit then speaks English).
bool ChargerTraductionsToolkit(StringView ALangue);
}  // namespace ApplicationVcl

}  // namespace ql
