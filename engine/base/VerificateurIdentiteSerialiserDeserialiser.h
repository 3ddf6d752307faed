// The serialisation self-check of the maintenance menu: every record of every table of a base
// goes to its stored form and back, and every record whose forms differ is reported in a text
// file beside the program, which is then opened.
//
// The memory of table record counts lives for the process, so that a table reported as empty
// is one that had no record in any check since the memory was last reset.
#pragma once

#include <functional>

#include "foundation/core/ClasseNonInstanciable.h"

namespace ql {

class TNetBase;

class TIdentiteSerialiserDeserialiser : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TIdentiteSerialiserDeserialiser, TClasseNonInstanciable)

 public:
  // Checks the base's tables, saves the report and opens it.
  static void Verifier(TNetBase* ABase);
};

namespace VerificateurIdentiteSerialiserDeserialiser {

// The report file: a setting, by default the program's path with the extension
// ".verificateurDeserialiserSerialiser.txt".
String FichierRapport();
// An empty name puts the default back.
void DefinirFichierRapport(const String& AFichier);

// Opens the saved report. The default opens it with the desktop's application when a display is
// there and does nothing otherwise; tests install their own.
using TProcedureOuverture = std::function<void(const String& AFichier)>;
// Returns the previous procedure; an empty one puts the default back.
TProcedureOuverture DefinirProcedureOuverture(TProcedureOuverture AProcedure);

// Starts "xdg-open" with the file's absolute path as its one argument (no shell). Raises when
// the program cannot be started.
void OuvrirAvecApplicationParDefaut(const String& AFichier);

}  // namespace VerificateurIdentiteSerialiserDeserialiser

}  // namespace ql
