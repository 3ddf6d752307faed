// The redirection of the run-time library's resource routines to the translation layer, for the
// whole process: resource strings through the translation dictionary, string-table strings from
// the program's own module, resource modules through the language-module loading.
//
// The program's forms are built in code: there are no form resources to redirect.
#pragma once

#include "app/infra/ChangementDeLangue.h"
#include "platform/rtl/ChainesRessources.h"

namespace ql {

// One redirected routine: the run-time routine of that name takes the replacement of the other
// name. Unknown names are refused (EArgumentException).
class THookPointDEntree {
 public:
  THookPointDEntree(String ANomPointDEntree, String ANomPointDEntreeModifie);
  // Writes the replacement into the routines that are about to be installed.
  void Appliquer(ChainesRessources::TRoutinesRessources& ARoutines) const;
  const String& NomPointDEntree() const { return FNomPointDEntree; }

 private:
  String FNomPointDEntree;
  String FNomPointDEntreeModifie;
};

class THooksTraduction {
 public:
  // AExecutable: the program file whose resource module is asked for; ATraceur receives the
  // language module's loading trace; AModuleCourant asks for the running program's module.
  THooksTraduction(String AExecutable, TTraceurLangue ATraceur, bool AModuleCourant);
  // Installs the replacements for the whole process (the routines in place are kept for
  // Retirer).
  void Appliquer();
  // Puts the routines found by Appliquer back.
  void Retirer();

 private:
  String FExecutable;
  TTraceurLangue FTraceur;
  bool FModuleCourant;
  bool FApplique = false;
  ChainesRessources::TRoutinesRessources FPrecedentes;
};

namespace HooksTraduction {
// The program file carries the redirection from its start: the unit's initialisation applies it.
inline constexpr Byte UNatureExecutable = 1;

// The replacements.
String LoadResStringModifiee(const TResStringRec& ARessource);
String LoadStrModifiee(Integer AIdent);
Cardinal LoadResourceModuleModifiee(const String& AModuleName);

// Unit initialisation and finalisation.
void Initialiser();
void Finaliser();
}  // namespace HooksTraduction

}  // namespace ql
