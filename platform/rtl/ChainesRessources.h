// The run-time library's resource routines: resource strings (named, with the program's own text
// built in), string-table strings by number and the resource module of a module. Each goes
// through a replaceable entry point, so that the translation layer can take them over for the
// whole process; the defaults answer the program's own text, nothing and no module.
#pragma once

#include <initializer_list>

#include "platform/rtl/String.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

// A resource string: its name (unit, "_RS_", text name) and the program's own text.
struct TResStringRec {
  const Char* Nom;
  const Char* Texte;
};

// Declares a resource string named after itself.
#define QL_RESOURCESTRING(Nom, Texte) inline constexpr ::ql::TResStringRec Nom{u## #Nom, Texte}

// The text of a resource string (its translation once the translation layer took over).
String LoadResString(const TResStringRec& ARessource);
// A string-table string by number; empty when no module has it.
String LoadStr(Integer AIdent);
// The same, formatted with the arguments.
String FmtLoadStr(Integer AIdent, std::initializer_list<FormatArg> AArgs);
// The resource module attached to the module of that file name; 0 when the module serves its
// own resources.
Cardinal LoadResourceModule(const String& AModuleName);

namespace ChainesRessources {

// The replaceable entry points. An unset routine keeps the default.
struct TRoutinesRessources {
  String (*LoadResString)(const TResStringRec& ARessource) = nullptr;
  String (*LoadStr)(Integer AIdent) = nullptr;
  Cardinal (*LoadResourceModule)(const String& AModuleName) = nullptr;
};

// Installs routines for the whole process; answers those that were in place.
TRoutinesRessources Remplacer(const TRoutinesRessources& ARoutines);

}  // namespace ChainesRessources
}  // namespace ql
