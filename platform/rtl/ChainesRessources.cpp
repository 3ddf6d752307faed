#include "platform/rtl/ChainesRessources.h"

#include <atomic>

namespace ql {

namespace ChainesRessources {
namespace {
String TexteDuProgramme(const TResStringRec& ARessource) { return ARessource.Texte ? String(ARessource.Texte) : String(); }
String AucuneChaine(Integer) { return {}; }
Cardinal AucunModule(const String&) { return 0; }

// Installed once at start-up, read from any thread: each entry point is read atomically.
struct TRoutinesAtomiques {
  std::atomic<String (*)(const TResStringRec&)> ChaineRessource{&TexteDuProgramme};
  std::atomic<String (*)(Integer)> ChaineNumero{&AucuneChaine};
  std::atomic<Cardinal (*)(const String&)> ModuleRessources{&AucunModule};
};
TRoutinesAtomiques& Installees() {
  static TRoutinesAtomiques r;
  return r;
}
}  // namespace

TRoutinesRessources Remplacer(const TRoutinesRessources& ARoutines) {
  auto& r = Installees();
  TRoutinesRessources avant;
  avant.LoadResString = r.ChaineRessource.exchange(ARoutines.LoadResString ? ARoutines.LoadResString : &TexteDuProgramme);
  avant.LoadStr = r.ChaineNumero.exchange(ARoutines.LoadStr ? ARoutines.LoadStr : &AucuneChaine);
  avant.LoadResourceModule =
      r.ModuleRessources.exchange(ARoutines.LoadResourceModule ? ARoutines.LoadResourceModule : &AucunModule);
  return avant;
}

}  // namespace ChainesRessources

String LoadResString(const TResStringRec& ARessource) {
  return ChainesRessources::Installees().ChaineRessource.load()(ARessource);
}

String LoadStr(Integer AIdent) { return ChainesRessources::Installees().ChaineNumero.load()(AIdent); }

String FmtLoadStr(Integer AIdent, std::initializer_list<FormatArg> AArgs) {
  return Format(LoadStr(AIdent), AArgs);
}

Cardinal LoadResourceModule(const String& AModuleName) {
  return ChainesRessources::Installees().ModuleRessources.load()(AModuleName);
}

}  // namespace ql
