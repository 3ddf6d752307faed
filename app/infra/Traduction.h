// The translation dictionary: every resource string of the program is read through it, by
// name, with the program's own French text as the default; a language module's "CHAINES"
// resource gives the translated texts, the program's "DRC" resource the resource-string numbers.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/String.h"

namespace ql {

class TTableTraductions;
class TTraduction;
class TModuleRessources;

// Module handles: the program's own module is 1; language modules get numbers from 2 on.
inline constexpr Cardinal ModuleProgramme = 1;

struct INotifiableChangementDeLangue : virtual IInterface {
  QL_INTERFACE(INotifiableChangementDeLangue, "{6A839580-0498-4E00-B216-1882F1485993}")
  // May refuse the change.
  virtual bool PreparerChangementDeLangue(Cardinal AModule) = 0;
  virtual void AppliquerChangementDeLangue(Cardinal AModule) = 0;
};

// Rewrites each text in place.
using TPersonnalisationTraductions = std::function<void(TTraduction& ATraduction)>;

struct IDictionnaireTraductions : virtual INotifiableChangementDeLangue {
  QL_INTERFACE(IDictionnaireTraductions, "{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}")
  virtual String TraductionParCle(const String& ACle) = 0;
  virtual String TraductionRessource(Integer AIdRessource, Cardinal AModule) = 0;
  virtual void PersonnaliserTraductions(const TPersonnalisationTraductions& APersonnalisation) = 0;
  virtual bool ModuleDeLangueCharge() = 0;
};

class TDictionnaireTraductions : public TObjetInterfacable, public virtual IDictionnaireTraductions {
  QL_CLASS(TDictionnaireTraductions, TObjetInterfacable)

 public:
  // Builds the current table from the module's "CHAINES", joined with the DRC texts (the file
  // when named, then the program module's "DRC" resource).
  TDictionnaireTraductions(Cardinal AModuleCourant, String AFichierDRC);
  ~TDictionnaireTraductions() override;

  bool PreparerChangementDeLangue(Cardinal AModule) override;
  void AppliquerChangementDeLangue(Cardinal AModule) override;
  String TraductionParCle(const String& ACle) override;
  String TraductionRessource(Integer AIdRessource, Cardinal AModule) override;
  void PersonnaliserTraductions(const TPersonnalisationTraductions& APersonnalisation) override;
  bool ModuleDeLangueCharge() override;

 private:
  std::unique_ptr<TTableTraductions> ConstruireTable(Cardinal AModule);
  std::mutex FVerrou;
  std::unique_ptr<TTableTraductions> FTable;
  std::unique_ptr<TTableTraductions> FTableEnAttente;
  Cardinal FModule;
  Cardinal FModuleEnAttente = 0;
  String FFichierDRC;
};

namespace Traduction {
// The entries of a "CHAINES" text (UTF-8): (name, text) in order; names keep their first text.
void LireChaines(const std::string& AChainesUtf8, TTableTraductions& ATable);
// Joins a DRC text (code page 1252) into the table for that module; Exception
// "Chaîne de ressource dupliquée NAME" when a name already has a number.
void JoindreDrc(const std::string& ADrc1252, Cardinal AModule, TTableTraductions& ATable);
// The modules known by handle (the program's is always 1, reading the bundle's program module).
void EnregistrerModule(Cardinal AModule, const TModuleRessources* ARessources);
void RetirerModule(Cardinal AModule);
const TModuleRessources* Module(Cardinal AModule);
// The handle of the attached language module, or the program's.
Cardinal ModuleCourant();
void DefinirModuleCourant(Cardinal AModule);

// A resource string: its translation when the dictionary has one, else the program's own text.
String ChaineRessource(const String& ACle, const String& ADefaut);
}  // namespace Traduction

class TSingletonDictionnaireTraductions {
 public:
  // The process-wide dictionary, created on first use on the main thread; nil from another
  // thread before it exists.
  static IPtr<IDictionnaireTraductions> GetDictionnaire();
  static void Finaliser();
};

}  // namespace ql
