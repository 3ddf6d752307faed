#include "app/frame/CmdLine.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace CmdLine {

namespace {
std::vector<String>& Liste() {
  static std::vector<String> l;
  return l;
}

// A switch here, not a file: "-name" or "/name" with no other separator. A lone "-" is a piece
// of a name split at its blanks ("Classe4B - 2011.vqx" given without quotes), never a switch.
bool EstOption(StringView A) {
  return A.size() > 1 && (A[0] == u'-' || (A[0] == u'/' && A.find(u'/', 1) == StringView::npos));
}
}  // namespace

void DefinirArguments(std::vector<String> AArguments) { Liste() = std::move(AArguments); }
const std::vector<String>& Arguments() { return Liste(); }

bool ParametrePresent(StringView ASwitch) {
  for (Integer i = 0; i <= TCmdLine::ParamCount(); ++i)
    if (TCmdLine::IemeParametreEst(i, ASwitch)) return true;
  return false;
}

bool EstLanceCommeService() {
  for (Integer i = 1; i <= TCmdLine::ParamCount(); ++i) {
    const String a = TCmdLine::ParamStr(i);
    if (a.size() == 4 && (a[0] == u'-' || a[0] == u'/') && SameText(StringView(a).substr(1), u"svc")) return true;
  }
  return false;
}

String FichierBaseLigneDeCommande() {
  if (ParametrePresent(u"UnitTests")) return String();
  const Integer n = TCmdLine::ParamCount();
  for (Integer i = 1; i <= n; ++i) {
    const String a = TCmdLine::ParamStr(i);
    if (a.empty() || EstOption(a)) continue;
    String fichier = ExpandFileName(a);
    if (n > 1 && !FileExists(fichier)) {
      String joint = a;
      for (Integer j = i + 1; j <= n; ++j) {
        const String suite = TCmdLine::ParamStr(j);
        if (!suite.empty() && !EstOption(suite)) joint += u" " + suite;
      }
      fichier = ExpandFileName(joint);
    }
    // Only the first candidate is tried.
    return fichier;
  }
  return String();
}

}  // namespace CmdLine

Integer TCmdLine::ParamCount() {
  const std::vector<String>& a = CmdLine::Arguments();
  for (std::size_t i = 1; i < a.size(); ++i)
    if (a[i] == u"--") return static_cast<Integer>(i) - 1;
  return a.empty() ? 0 : static_cast<Integer>(a.size()) - 1;
}

String TCmdLine::ParamStr(Integer I) {
  const std::vector<String>& a = CmdLine::Arguments();
  if (I < 0 || I > ParamCount() || static_cast<std::size_t>(I) >= a.size()) return String();
  return a[static_cast<std::size_t>(I)];
}

bool TCmdLine::IemeParametreEst(Integer I, StringView ASwitch) {
  const String a = ParamStr(I);
  return a.size() == ASwitch.size() + 1 && (a[0] == u'-' || a[0] == u'/') && StringView(a).substr(1) == ASwitch;
}

bool TCmdLine::ValeurParam(StringView ASwitch, String& AValeur) {
  for (Integer i = 0; i <= ParamCount(); ++i) {
    if (!IemeParametreEst(i, ASwitch)) continue;
    AValeur = ParamStr(i + 1);
    return true;
  }
  return false;
}

std::vector<String> TCmdLine::ParamsDbg() {
  const std::vector<String>& a = CmdLine::Arguments();
  for (std::size_t i = 1; i < a.size(); ++i)
    if (a[i] == u"--") return std::vector<String>(a.begin() + static_cast<std::ptrdiff_t>(i) + 1, a.end());
  return {};
}

}  // namespace ql
