// The command line as every subsystem reads it: the program's own arguments end at "--";
// switches are "-" or "/" followed by their name, compared exactly (only "svc" ignores case);
// a switch's value is the argument that follows it.
#pragma once

#include <vector>

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/String.h"

namespace ql {

class TCmdLine : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TCmdLine, TClasseNonInstanciable)

 public:
  // The arguments before the first "--" (all of them without one), the program's path left out.
  static Integer ParamCount();
  // Argument i (0 is the program's path); empty beyond ParamCount.
  static String ParamStr(Integer I);
  static bool IemeParametreEst(Integer I, StringView ASwitch);
  // At the first argument that is the switch: the next argument (empty when none) and true;
  // false when absent, the value left unchanged.
  static bool ValeurParam(StringView ASwitch, String& AValeur);
  // The arguments after "--".
  static std::vector<String> ParamsDbg();
};

namespace CmdLine {
// The process's arguments, the program's path first (main gives them at start; tests too).
void DefinirArguments(std::vector<String> AArguments);
const std::vector<String>& Arguments();
// Whether a switch is present ("-" or "/" and the exact name).
bool ParametrePresent(StringView ASwitch);
// The process runs as the system service: "svc" after "-" or "/", case ignored.
bool EstLanceCommeService();
// The base file named on the command line, as a full path; empty when none or under
// "UnitTests". Options are "-name" or "/name" without any other "/" (a full path begins with
// "/" here); the pieces of a path with blanks given without quotes are joined again.
String FichierBaseLigneDeCommande();
}  // namespace CmdLine

}  // namespace ql
