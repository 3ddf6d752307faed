#include "app/infra/HooksTraduction.h"

#include <memory>
#include <mutex>

#include "app/frame/ApplicationOrvane.h"
#include "app/infra/TableTraductions.h"
#include "app/infra/Traduction.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace HooksTraduction {
namespace {

struct TEtatHooks {
  std::mutex Verrou;
  String Executable;
  TTraceurLangue Traceur;
  // The program's string table (its DRC resource), read once.
  std::unique_ptr<TTableTraductions> TableProgramme;
  std::unique_ptr<THooksTraduction> HooksUnite;
};
TEtatHooks& Etat() {
  static TEtatHooks e;
  return e;
}

// The string-table strings are read into a buffer of 1,024 characters.
constexpr std::size_t LongueurMaxChaineNumero = 1023;

}  // namespace

String LoadResStringModifiee(const TResStringRec& ARessource) {
  return Traduction::ChaineRessource(ARessource.Nom, ARessource.Texte ? String(ARessource.Texte) : String());
}

String LoadStrModifiee(Integer AIdent) {
  auto& e = Etat();
  std::lock_guard verrou(e.Verrou);
  if (!e.TableProgramme) {
    auto table = std::make_unique<TTableTraductions>();
    if (const TModuleRessources* p = Traduction::Module(ModuleProgramme))
      if (const auto drc = p->Donnees(u"DRC")) Traduction::JoindreDrc(*drc, ModuleProgramme, *table);
    e.TableProgramme = std::move(table);
  }
  const TTraduction* t = e.TableProgramme->ChercherTraduction(AIdent, ModuleProgramme);
  return t ? t->FValeur.substr(0, LongueurMaxChaineNumero) : String();
}

Cardinal LoadResourceModuleModifiee(const String& AModuleName) {
  TTraceurLangue traceur;
  String executable;
  {
    auto& e = Etat();
    std::lock_guard verrou(e.Verrou);
    traceur = e.Traceur;
    executable = e.Executable;
  }
  // A missing or unusable language module is not an error: the program keeps its own texts.
  try {
    TChangementDeLangue::ChargerModuleDeRessources(Cardinal(0), traceur);
  } catch (const Exception& ex) {
    if (traceur) traceur(ex.Message());
  }
  if (AModuleName != executable) return 0;
  const Cardinal courant = Traduction::ModuleCourant();
  return courant == ModuleProgramme ? 0 : courant;
}

void Initialiser() {
  static_assert(UNatureExecutable == 1);
  auto& hooks = Etat().HooksUnite;
  if (hooks) return;
  hooks = std::make_unique<THooksTraduction>(ApplicationOrvane::CheminExecutable(), nullptr, true);
  hooks->Appliquer();
  // As the run-time does when it registers the program: its resource module is asked for, which
  // attaches the language module when "Config.lng" names one.
  LoadResourceModule(ApplicationOrvane::CheminExecutable());
}

void Finaliser() {
  if (auto hooks = std::move(Etat().HooksUnite)) hooks->Retirer();
}

}  // namespace HooksTraduction

// ---- THookPointDEntree ----

namespace HooksTraduction {
namespace {
bool EstRoutineConnue(const String& ANom) {
  return ANom == u"LoadResString" || ANom == u"LoadStr" || ANom == u"LoadResourceModule";
}
bool EstRemplacementConnu(const String& ANom) {
  return ANom == u"LoadResStringModifiee" || ANom == u"LoadStrModifiee" ||
         ANom == u"LoadResourceModuleModifiee";
}
}  // namespace
}  // namespace HooksTraduction

THookPointDEntree::THookPointDEntree(String ANomPointDEntree, String ANomPointDEntreeModifie)
    : FNomPointDEntree(std::move(ANomPointDEntree)), FNomPointDEntreeModifie(std::move(ANomPointDEntreeModifie)) {
  if (!HooksTraduction::EstRoutineConnue(FNomPointDEntree))
    throw EArgumentException(u"Point d'entrée inconnu : " + FNomPointDEntree);
  if (!HooksTraduction::EstRemplacementConnu(FNomPointDEntreeModifie) ||
      FNomPointDEntreeModifie != FNomPointDEntree + u"Modifiee")
    throw EArgumentException(u"Remplacement inconnu : " + FNomPointDEntreeModifie);
}

void THookPointDEntree::Appliquer(ChainesRessources::TRoutinesRessources& ARoutines) const {
  if (FNomPointDEntree == u"LoadResString") ARoutines.LoadResString = &HooksTraduction::LoadResStringModifiee;
  else if (FNomPointDEntree == u"LoadStr") ARoutines.LoadStr = &HooksTraduction::LoadStrModifiee;
  else ARoutines.LoadResourceModule = &HooksTraduction::LoadResourceModuleModifiee;
}

// ---- THooksTraduction ----

THooksTraduction::THooksTraduction(String AExecutable, TTraceurLangue ATraceur, bool AModuleCourant)
    : FExecutable(std::move(AExecutable)), FTraceur(std::move(ATraceur)), FModuleCourant(AModuleCourant) {
  if (FModuleCourant && FExecutable.empty()) FExecutable = ApplicationOrvane::CheminExecutable();
}

void THooksTraduction::Appliquer() {
  if (FApplique) return;
  {
    auto& e = HooksTraduction::Etat();
    std::lock_guard verrou(e.Verrou);
    e.Executable = FExecutable;
    e.Traceur = FTraceur;
    e.TableProgramme.reset();
  }
  ChainesRessources::TRoutinesRessources routines;
  for (const auto& [routine, remplacement] :
       {std::pair{u"LoadResString", u"LoadResStringModifiee"}, std::pair{u"LoadStr", u"LoadStrModifiee"},
        std::pair{u"LoadResourceModule", u"LoadResourceModuleModifiee"}})
    THookPointDEntree(routine, remplacement).Appliquer(routines);
  FPrecedentes = ChainesRessources::Remplacer(routines);
  FApplique = true;
}

void THooksTraduction::Retirer() {
  if (!FApplique) return;
  ChainesRessources::Remplacer(FPrecedentes);
  FApplique = false;
}

}  // namespace ql
