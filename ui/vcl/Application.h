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
}  // namespace ApplicationVcl

}  // namespace ql
