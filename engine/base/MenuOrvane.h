// The maintenance menus: whether the main window shows them (and the settings window its test
// buttons), and their commands that verify and correct the current base by hand.
#pragma once

#include <functional>

#include "engine/journal/Verifiable.h"
#include "foundation/core/ClasseNonInstanciable.h"

namespace ql {

struct IResultat;

// A menu item with a check mark, as the maintenance commands see it.
struct IElementMenuACocher : virtual IInterface {
  QL_INTERFACE(IElementMenuACocher, "{53D87F5D-79FA-41D6-BEC2-9F6B718094CA}")
  virtual bool GetCoche() = 0;
  virtual void SetCoche(bool ACoche) = 0;
};

class TMenuOrvane : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMenuOrvane, TClasseNonInstanciable)

 public:
  // Always when the option VerifRegistreMenuOrvane is off; otherwise only when the machine's
  // setting "MenuOrvane" holds exactly the enabling text.
  static bool EstVisible();
  // Verifies with {OV_AvecMessage, OV_InvocationManuelle} and shows the outcome with its time.
  static void VerifierBaseManuellement(IVerifiable* AVerifiable);
  // Verifies with {OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle} and shows the outcome.
  static void CorrigerBase(IVerifiable* AVerifiable);
  // Toggles the item's mark and switches the service of verifiable objects accordingly.
  static void ActiverDesactiverVerificateurBase(IElementMenuACocher* AElement, IVerifiable* AVerifiable);
  // Nothing in this program.
  static void ShowDebugLogger() {}
  static void AjouterIdentiteControleActif(TObject* AMenuPrincipal, TObject* AElement) {}
  static void AjouterTraceArborescenceMoteurAffichage(TObject* AMenuPrincipal, TObject* AElement) {}
};

namespace MenuOrvane {

// The text the setting "MenuOrvane" must hold exactly for the menus to show.
inline constexpr const Char* TexteActivation = u"1";
// Where the setting lies in the machine's settings file.
inline constexpr const Char* CheminReglage = u"Software.Orvalis.UsageInterne.MenuOrvane";

// The machine's settings file (a property tree in XML): a setting, by default "machine.xml" in
// the program's configuration folder ($XDG_CONFIG_HOME, else ~/.config, followed by "quillary").
String FichierReglagesMachine();
// An empty name puts the default back.
void DefinirFichierReglagesMachine(const String& AFichier);

// Shows an information message with a title and an optional detail text. The application
// installs its own display; the default goes through the message box procedure.
using TProcedureAfficherMessage = std::function<void(const String& ATitre, const String& ATexte)>;
void AfficherMessage(const String& ATitre, const String& ATexte);
// An empty procedure puts the default back.
void DefinirProcedureAfficherMessage(TProcedureAfficherMessage AProcedure);

// The text of a result: its own text, then, when it has sub-results, two line breaks, the line
// "Détail :" and one line per sub-result.
String TexteDuResultat(IResultat* AResultat);

}  // namespace MenuOrvane

}  // namespace ql
