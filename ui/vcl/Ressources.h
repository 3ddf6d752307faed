// The resource bundle: the program's pictures and data resources by name, read from a resource
// module (a folder or a zip file) with the attached language module searched first, and a
// process-wide picture cache. A missing picture gives the 2 x 2 transparent placeholder, so that
// no screen fails for a missing file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

class QImage;

namespace ql {

// A resource the program asked for is in no module ("Ressource %s non trouvée").
class EResNotFound : public Exception {
  QL_EXCEPTION(EResNotFound, Exception)
};

// One module of resources: a data resource by name (the bytes), or nothing.
class TModuleRessources {
 public:
  virtual ~TModuleRessources() = default;
  virtual std::optional<std::string> Donnees(StringView nom) const = 0;
  virtual String Description() const = 0;
};

// The files of a folder: resource "X" is the file "X" (pictures "X.png").
class TModuleRessourcesDossier : public TModuleRessources {
 public:
  explicit TModuleRessourcesDossier(String dossier) : FDossier(std::move(dossier)) {}
  std::optional<std::string> Donnees(StringView nom) const override;
  String Description() const override { return FDossier; }

 private:
  String FDossier;
};

// The entries of a zip file, read once at opening.
class TModuleRessourcesZip : public TModuleRessources {
 public:
  // Raises the zip layer's error when the file cannot be read.
  explicit TModuleRessourcesZip(const String& fichier);
  ~TModuleRessourcesZip() override;
  std::optional<std::string> Donnees(StringView nom) const override;
  String Description() const override { return FFichier; }

 private:
  struct TContenu;
  String FFichier;
  std::unique_ptr<TContenu> FContenu;
};

namespace Ressources {

// The program's own module (nil: none) and the attached language module (nil: none). Both are
// owned by the bundle; changing either empties the picture cache.
void DefinirModuleProgramme(std::unique_ptr<TModuleRessources> module);
void DefinirModuleLangue(std::unique_ptr<TModuleRessources> module);
const TModuleRessources* ModuleProgramme();
const TModuleRessources* ModuleLangue();
// A data resource: from the language module when it has it, else from the program's.
std::optional<std::string> Donnees(StringView nom);
// The data resource of the program's own module only.
std::optional<std::string> DonneesProgramme(StringView nom);
// The PNG picture "nom" (resource "nom.png"), decoded once and cached; the placeholder when it
// is missing or unreadable.
QImage Image(StringView nom);
bool ImageExiste(StringView nom);
QImage ImageDeRemplacement();
void ViderCache();

}  // namespace Ressources
}  // namespace ql
